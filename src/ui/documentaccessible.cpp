// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "documentaccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace {

// Dynamic property that marks an edit for this interface. readAsDocument() sets it and
// createForDocument() tests it, so an unmarked QTextEdit keeps the interface Qt would give it
// anyway.
const char documentProperty[] = "readAsDocument";

// Called by Qt for whatever object needs an interface, so it must turn down the rest: a null
// result sends Qt on to its other factories. The cast goes by type rather than by className, which
// lets subclasses such as QTextBrowser through.
QAccessibleInterface *createForDocument(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    auto *edit = qobject_cast<QTextEdit *>(object);
    if (!edit || !edit->property(documentProperty).toBool())
        return nullptr;
    return new DocumentAccessible(edit);
}

// What a reader is given for a character of the document: the document's
// own separators of lines and paragraphs as new lines, a no-break space as
// a space.
QChar spoken(QChar c)
{
    switch (c.unicode()) {
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return QLatin1Char('\n');
    case QChar::Nbsp:
        return QLatin1Char(' ');
    default:
        return c;
    }
}

// Appends document characters and the run that maps them back. The run is recorded first because
// its offset is the length of the text before the append.
void copy(DocumentAccessible::Reading &out, int position, const QString &text)
{
    if (text.isEmpty())
        return;
    out.runs.append({ int(out.text.size()), position, int(text.size()), true });
    // One character goes in for each one read. Offsets inside a copied run are plain additions to
    // its position, so a replacement of another length would shift all that follows it.
    for (QChar c : text)
        out.text.append(spoken(c));
}

// Appends words that have no characters of their own in the document. The whole run stands at one
// position, whatever its length.
void say(DocumentAccessible::Reading &out, int position, const QString &words)
{
    if (words.isEmpty())
        return;
    out.runs.append({ int(out.text.size()), position, int(words.size()), false });
    out.text.append(words);
}

// The plain text of a cell, for headings and for telling whether a cell is empty; it records no
// runs. The iterator also stops at frames nested in the cell, where the block is invalid, and
// those are passed over.
QString cellText(const QTextTableCell &cell)
{
    QStringList parts;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (it.currentBlock().isValid())
            parts << it.currentBlock().text();
    }
    return parts.join(QLatin1Char(' ')).trimmed();
}

// A cell's text as the document has it, its blocks apart by a space.
void copyCell(DocumentAccessible::Reading &out, const QTextTableCell &cell)
{
    bool first = true;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid() || block.text().trimmed().isEmpty())
            continue;
        // The joining space belongs to the block after it: blocks "ab" and "cd" read as "ab cd",
        // and the space maps to the position where "cd" starts.
        if (!first)
            say(out, block.position(), QStringLiteral(" "));
        copy(out, block.position(), block.text());
        first = false;
    }
}

} // namespace

DocumentAccessible::DocumentAccessible(QTextEdit *edit)
    : QAccessibleWidget(edit, QAccessible::Document)
{
}

void DocumentAccessible::readAsDocument(QTextEdit *edit)
{
    // A static initialiser runs once, so the factory is installed a single time however many edits
    // are marked.
    static const bool installed = [] {
        QAccessible::installFactory(createForDocument);
        return true;
    }();
    Q_UNUSED(installed);
    edit->setProperty(documentProperty, true);
}

QTextEdit *DocumentAccessible::edit() const
{
    // The cast holds because the constructor accepts nothing but a QTextEdit.
    return static_cast<QTextEdit *>(widget());
}

void *DocumentAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the text interface is the second base class, so its address differs from
    // that of this object, and a void pointer can't be adjusted later.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State DocumentAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !edit()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = edit()->focusPolicy() != Qt::NoFocus;
    return state;
}

QString DocumentAccessible::text(QAccessible::Text t) const
{
    // The name says what the document is; its text is read through the
    // text interface, not as a value.
    if (t == QAccessible::Value)
        return QString();
    return QAccessibleWidget::text(t);
}

// Every question is answered from the document as it is now: the working
// changes as the student types in the other window, and is laid out anew as
// the window is resized.
DocumentAccessible::Reading DocumentAccessible::reading() const
{
    Reading out;
    readBlocks(out);
    // Keeps lines from ever being empty, so that lineOf() always names a line that exists.
    if (out.lines.isEmpty())
        out.lines.append(0);
    return out;
}

// Walks the blocks in document order, which keeps offsets rising and lets offsetOf() and
// positionOf() search the runs. A wrapped line adds an entry to lines but no character to the
// text; a new line is said once, at the end of the block.
void DocumentAccessible::readBlocks(Reading &out) const
{
    QTextDocument *document = edit()->document();
    // Lines exist only once laid out; the text laid out up to its end.
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    // The last position of the table just read. Its cells are blocks of the document too and would
    // otherwise be read a second time; -1 lets a block at position 0 through.
    int pastTable = -1;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.position() <= pastTable)
            continue;
        if (QTextTable *table = QTextCursor(block).currentTable()) {
            readTable(out, table);
            pastTable = table->lastPosition();
            continue;
        }
        const QString text = block.text();
        const QTextLayout *layout = block.layout();
        const int count = layout ? layout->lineCount() : 0;
        // A block with no laid-out lines still counts as one line, so its text isn't lost.
        if (count == 0) {
            out.lines.append(int(out.text.size()));
            copy(out, block.position(), text);
        }
        // textStart() counts from the start of the block. In a block at position 40, a second line
        // with textStart 12 and length 8 becomes a copied run at position 52.
        for (int i = 0; i < count; ++i) {
            const QTextLine line = layout->lineAt(i);
            out.lines.append(int(out.text.size()));
            copy(out, block.position() + line.textStart(),
                 text.mid(line.textStart(), line.textLength()));
        }
        say(out, block.position() + int(text.size()), QStringLiteral("\n"));
    }
}

// A row as one says it: the first cell after its heading and a colon, the
// others each after its heading, an empty cell left out. The heading row
// says the headings.
void DocumentAccessible::readTable(Reading &out, QTextTable *table) const
{
    // The format may ask for more header rows than the table has. Headings are taken from row 0
    // alone, even when several rows are headers.
    const int headed = std::min(table->format().headerRowCount(), table->rows());
    QStringList headings;
    for (int column = 0; column < table->columns(); ++column)
        headings << (headed > 0 ? cellText(table->cellAt(0, column)) : QString());
    for (int row = 0; row < table->rows(); ++row) {
        out.lines.append(int(out.text.size()));
        int said = 0;
        int last = table->cellAt(row, 0).firstPosition();
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // cellAt() returns a merged cell for each square it covers; it is read just at its own
            // top left square.
            if (cell.row() != row || cell.column() != column)
                continue;
            // Updated before the test for empty text, so the row's new line stands at the end of
            // its last cell even when that cell says nothing.
            last = cell.lastPosition();
            const QString text = cellText(cell);
            if (text.isEmpty())
                continue;
            const int at = cell.firstPosition();
            if (row < headed) {
                say(out, at, said > 0 ? QStringLiteral(", ") : QString());
            } else {
                QString heading = headings.value(column);
                // The heading that opens the line gets a capital. This depends on what has been
                // said, not on the column, so it still works when the first cells are empty.
                if (said == 0 && !heading.isEmpty())
                    heading[0] = heading[0].toUpper();
                QString before;
                if (said > 0)
                    before = said == 1 ? QStringLiteral(": ") : QStringLiteral(", ");
                // With headings "step" and "rest" over cells 2 and 30, the row becomes "Step 2:
                // rest 30": said "Step ", copied "2", said ": rest ", copied "30". A third cell
                // would follow a comma.
                say(out, at, heading.isEmpty() ? before : before + heading + QLatin1Char(' '));
            }
            copyCell(out, cell);
            ++said;
        }
        say(out, last, QStringLiteral("\n"));
    }
}

// Takes the first run that answers for the position. A cell's heading is said at the cell's first
// position and comes before its text, so a caret there gives the start of the heading.
int DocumentAccessible::Reading::offsetOf(int position) const
{
    int best = 0;
    for (const Run &run : runs) {
        if (run.position > position)
            break;
        if (run.copied && position < run.position + run.length)
            return run.offset + position - run.position;
        if (!run.copied && run.position == position)
            return run.offset;
        // Remembers the end of the runs passed so far, the answer for a position that falls in
        // none of them, such as the end of a table cell.
        best = run.offset + run.length;
    }
    return std::min(best, int(text.size()));
}

// Finds the last run starting at or before offset. In "Step 2: rest 30", offsets 6 to 12 are said
// words and all give the first position of the second cell, while 14 is one character into "30".
// An offset before the first run gives 0.
int DocumentAccessible::Reading::positionOf(int offset) const
{
    auto run = std::upper_bound(runs.cbegin(), runs.cend(), offset,
                                [](int at, const Run &r) { return at < r.offset; });
    if (run == runs.cbegin())
        return 0;
    --run;
    if (run->copied)
        return run->position + std::min(offset - run->offset, run->length);
    return run->position;
}

int DocumentAccessible::Reading::lineOf(int offset) const
{
    auto next = std::upper_bound(lines.cbegin(), lines.cend(), offset);
    return std::max(0, int(next - lines.cbegin()) - 1);
}

int DocumentAccessible::Reading::lineStart(int line) const
{
    return lines.value(line, int(text.size()));
}

int DocumentAccessible::Reading::lineEnd(int line) const
{
    return line + 1 < lines.size() ? lines[line + 1] : int(text.size());
}

void DocumentAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The offsets are already zero here, so both early returns leave them defined.
    const QTextCursor cursor = edit()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    const Reading read = reading();
    *startOffset = read.offsetOf(cursor.selectionStart());
    *endOffset = read.offsetOf(cursor.selectionEnd());
}

int DocumentAccessible::selectionCount() const
{
    return edit()->textCursor().hasSelection() ? 1 : 0;
}

// A text cursor holds one selection, so adding one replaces what was selected.
void DocumentAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void DocumentAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = edit()->textCursor();
    // textCursor() hands out a copy, so the change takes effect through setTextCursor(). The caret
    // stays where it was.
    cursor.clearSelection();
    edit()->setTextCursor(cursor);
}

void DocumentAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // One reading serves both ends, so they are measured against the same text. The anchor goes to
    // startOffset and the caret to endOffset.
    const Reading read = reading();
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(read.positionOf(startOffset));
    cursor.setPosition(read.positionOf(endOffset), QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
}

int DocumentAccessible::cursorPosition() const
{
    return reading().offsetOf(edit()->textCursor().position());
}

void DocumentAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(reading().positionOf(position));
    edit()->setTextCursor(cursor);
}

QString DocumentAccessible::text(int startOffset, int endOffset) const
{
    const QString text = reading().text;
    startOffset = std::clamp(startOffset, 0, int(text.size()));
    // A negative end means the end of the text. An end before the start is raised to the start,
    // which gives an empty string rather than a negative length.
    endOffset =
            endOffset < 0 ? int(text.size()) : std::clamp(endOffset, startOffset, int(text.size()));
    return text.mid(startOffset, endOffset - startOffset);
}

int DocumentAccessible::characterCount() const
{
    return int(reading().text.size());
}

QString DocumentAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    // Characters, words and the like can be found in the text itself, so Qt's own version serves.
    // Wrapped lines leave no mark in the text and have to come from the reading.
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    const Reading read = reading();
    const int line = read.lineOf(offset) - 1;
    // On the first line there is nothing before: offsets of -1 and an empty string say so.
    if (line < 0) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = read.lineStart(line);
    *endOffset = read.lineEnd(line);
    return read.text.mid(*startOffset, *endOffset - *startOffset);
}

QString DocumentAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    const Reading read = reading();
    const int line = read.lineOf(offset) + 1;
    if (line >= read.lines.size()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = read.lineStart(line);
    *endOffset = read.lineEnd(line);
    return read.text.mid(*startOffset, *endOffset - *startOffset);
}

QString DocumentAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    const Reading read = reading();
    // Needs no check of its own, since lineOf() holds any offset to an existing line. The new line
    // that ends a paragraph or row is part of the text returned.
    const int line = read.lineOf(offset);
    *startOffset = read.lineStart(line);
    *endOffset = read.lineEnd(line);
    return read.text.mid(*startOffset, *endOffset - *startOffset);
}

QRect DocumentAccessible::characterRect(int offset) const
{
    // A cursor of its own, so that measuring doesn't move the student's caret.
    QTextCursor cursor(edit()->document());
    cursor.setPosition(reading().positionOf(offset));
    QRect rect = edit()->cursorRect(cursor);
    // cursorRect() is as narrow as the caret, so it is widened to an average character. It is also
    // in viewport coordinates, while accessibility works in screen ones.
    rect.setWidth(std::max(rect.width(), edit()->fontMetrics().averageCharWidth()));
    return rect.translated(edit()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int DocumentAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = edit()->viewport()->mapFromGlobal(point);
    // cursorForPosition() picks the nearest character even for a point outside, so such points are
    // turned away first.
    if (!edit()->viewport()->rect().contains(inside))
        return -1;
    return reading().offsetOf(edit()->cursorForPosition(inside).position());
}

void DocumentAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Q_UNUSED(endIndex);
    QTextCursor cursor(edit()->document());
    cursor.setPosition(reading().positionOf(startIndex));
    const QRect at = edit()->cursorRect(cursor);
    const QRect view = edit()->viewport()->rect();
    QScrollBar *bar = edit()->verticalScrollBar();
    // Scrolls by the least that brings the start into view. With a view whose bottom is 299 and a
    // caret whose bottom is 335, the bar moves by 36; a caret already in view moves nothing.
    if (at.top() < view.top())
        bar->setValue(bar->value() + at.top() - view.top());
    else if (at.bottom() > view.bottom())
        bar->setValue(bar->value() + at.bottom() - view.bottom());
}

// Reports the whole text as a single stretch without attributes, whatever the offset.
QString DocumentAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
