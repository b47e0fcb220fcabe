// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "sectioneddocument.h"

#include <QAbstractTextDocumentLayout>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

// Cutting or inserting text at a block's end lets the block take the
// format of the block merged into it; these edits put it back.
class KeptBlock
{
public:
    explicit KeptBlock(const QTextCursor &cursor)
        : position(cursor.position()), format(cursor.blockFormat()),
          charFormat(cursor.blockCharFormat())
    {
    }

    void restore(QTextDocument *document) const
    {
        QTextCursor cursor(document);
        cursor.setPosition(position);
        cursor.setBlockFormat(format);
        cursor.setBlockCharFormat(charFormat);
    }

private:
    int position;
    QTextBlockFormat format;
    QTextCharFormat charFormat;
};

// Whether the block's first text carries that anchor.
bool opens(const QTextBlock &block, const QString &id)
{
    if (block.begin().atEnd())
        return false;
    const QTextCharFormat format = block.begin().fragment().charFormat();
    return format.hasProperty(QTextFormat::AnchorName) && format.anchorNames().contains(id);
}

} // namespace

SectionedDocument::SectionedDocument(QTextDocument *document) : document(document)
{
    // The edits are the program's, not the reader's: nothing to undo, and
    // a long session keeps no history of them.
    document->setUndoRedoEnabled(false);
}

void SectionedDocument::show(const QVector<DocumentSection> &sections)
{
    // The first section is where the edits below take their bearings;
    // when it changes, everything does.
    if (shown.isEmpty() || sections.isEmpty() || shown.first().id != sections.first().id
        || shown.first().html != sections.first().html) {
        showWhole(sections);
        return;
    }
    // A section that could not be found (a paragraph with no text to carry
    // its anchor) leaves the whole text to read anew.
    if (starts.size() != shown.size()) {
        showWhole(sections);
        return;
    }
    QSet<QString> ids;
    for (const DocumentSection &section : sections)
        ids.insert(section.id);
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (int i = shown.size() - 1; i > 0; --i) {
        if (!ids.contains(shown.at(i).id))
            remove(i);
    }
    const auto changed = [this, &sections](int i) {
        return i < sections.size() && i < shown.size() && shown.at(i).id == sections.at(i).id
                && shown.at(i).html != sections.at(i).html;
    };
    for (int i = 1; i < sections.size(); ++i) {
        if (i >= shown.size() || shown.at(i).id != sections.at(i).id) {
            insert(i, sections.at(i));
            continue;
        }
        if (!changed(i))
            continue;
        // Sections changed one after another are read in as one text:
        // each reading costs a document of its own.
        int last = i;
        QString html = sections.at(i).html;
        while (changed(last + 1))
            html += sections.at(++last).html;
        const int to = end(last);
        shift(last, replace(starts.at(i), to, html) - to);
        for (int k = i; k <= last; ++k)
            shown[k] = sections.at(k);
        const QVector<int> within = findStarts(i + 1, last - i);
        if (within.size() != last - i) {
            edit.endEditBlock();
            showWhole(sections);
            return;
        }
        std::copy(within.begin(), within.end(), starts.begin() + i + 1);
        i = last;
    }
    edit.endEditBlock();
}

QVector<DocumentSection> SectionedDocument::split(const QString &id, const QString &heading,
                                                  const QStringList &blocks)
{
    QVector<DocumentSection> sections = { { id, heading } };
    const QLatin1String paragraph("<p>");
    for (const QString &block : blocks) {
        if (!block.startsWith(paragraph)) {
            sections.last().html += block;
            continue;
        }
        const QString part = QStringLiteral("%1.%2").arg(id).arg(sections.size());
        sections.append({ part,
                          QStringLiteral("<p><a name=\"%1\"></a>").arg(part)
                                  + block.mid(paragraph.size()) });
    }
    return sections;
}

void SectionedDocument::showWhole(const QVector<DocumentSection> &sections)
{
    QString html;
    for (const DocumentSection &section : sections)
        html += section.html;
    document->setHtml(html);
    shown = sections;
    starts = findStarts(0, shown.size());
}

// A section after the first goes with the block break before it.
void SectionedDocument::remove(int index)
{
    const int from = end(index - 1);
    const int to = end(index);
    QTextCursor cursor(document);
    cursor.setPosition(from);
    const KeptBlock kept(cursor);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    kept.restore(document);
    shown.remove(index);
    starts.remove(index);
    shift(index - 1, from - to);
}

void SectionedDocument::insert(int index, const DocumentSection &section)
{
    const int after = end(index - 1);
    QTextCursor cursor(document);
    cursor.setPosition(after);
    const KeptBlock kept(cursor);
    cursor.insertBlock();
    kept.restore(document);
    const int at = cursor.position();
    shown.insert(index, section);
    starts.insert(index, at);
    shift(index, replace(at, at, section.html) - after);
}

// Puts the section's text in place of [from, to); its first and last blocks
// take the formats that the text gives them, not those of the blocks that
// were there. Returns the position after the text.
int SectionedDocument::replace(int from, int to, const QString &html)
{
    QTextDocument parsed;
    parsed.setHtml(html);
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertFragment(QTextDocumentFragment(&parsed));
    const int last = cursor.position();
    cursor.setPosition(from);
    cursor.setBlockFormat(parsed.begin().blockFormat());
    cursor.setBlockCharFormat(parsed.begin().charFormat());
    cursor.setPosition(last);
    cursor.setBlockFormat(parsed.lastBlock().blockFormat());
    cursor.setBlockCharFormat(parsed.lastBlock().charFormat());
    return last;
}

// The sections after that one moved by so many characters.
void SectionedDocument::shift(int after, int by)
{
    for (int i = after + 1; i < starts.size(); ++i)
        starts[i] += by;
}

// Where count sections from that index begin, found by their anchors in
// one pass from the section before; the first section starts the document.
QVector<int> SectionedDocument::findStarts(int from, int count) const
{
    QVector<int> found;
    QTextBlock block = document->begin();
    if (from == 0 && count > 0) {
        found.append(0);
    } else if (from > 0) {
        block = document->findBlock(starts.at(from - 1));
    }
    for (block = block.next(); block.isValid() && found.size() < count; block = block.next()) {
        if (opens(block, shown.at(from + found.size()).id))
            found.append(block.position());
    }
    return found;
}

qreal SectionedDocument::top(int index) const
{
    const QAbstractTextDocumentLayout *layout = document->documentLayout();
    if (index >= starts.size())
        return layout->documentSize().height();
    return layout->blockBoundingRect(document->findBlock(starts.at(index))).top();
}

std::optional<std::pair<qreal, qreal>> SectionedDocument::extent(const QString &id) const
{
    for (int i = 0; i < starts.size(); ++i) {
        if (shown.at(i).id == id)
            return std::make_pair(top(i), top(i + 1));
    }
    return std::nullopt;
}

QString SectionedDocument::sectionAt(qreal y) const
{
    const int position = document->documentLayout()->hitTest(QPointF(0, y), Qt::FuzzyHit);
    const auto after = std::upper_bound(starts.begin(), starts.end(), position);
    return after == starts.begin() ? QString() : shown.at(int(after - starts.begin()) - 1).id;
}

// The position after a section's last character: the block break before
// the next section, or the document's end.
int SectionedDocument::end(int index) const
{
    return index + 1 < shown.size() ? starts.at(index + 1) - 1 : document->characterCount() - 1;
}
