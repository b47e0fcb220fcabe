// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "sectioneddocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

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

int headingOf(const QTextDocument *document, const QString &id)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.begin().atEnd())
            continue;
        if (block.begin().fragment().charFormat().anchorNames().contains(id))
            return block.position();
    }
    return -1;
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
    QStringList ids;
    for (const DocumentSection &section : sections)
        ids << section.id;
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (int i = shown.size() - 1; i > 0; --i) {
        if (!ids.contains(shown.at(i).id))
            remove(i);
    }
    for (int i = 1; i < sections.size(); ++i) {
        const DocumentSection &section = sections.at(i);
        if (i >= shown.size() || shown.at(i).id != section.id) {
            insert(i, section);
        } else if (shown.at(i).html != section.html) {
            replace(start(i), end(i), section.html);
            shown[i] = section;
        }
    }
    edit.endEditBlock();
}

void SectionedDocument::showWhole(const QVector<DocumentSection> &sections)
{
    QString html;
    for (const DocumentSection &section : sections)
        html += section.html;
    document->setHtml(html);
    shown = sections;
}

// A section after the first goes with the block break before it.
void SectionedDocument::remove(int index)
{
    QTextCursor cursor(document);
    cursor.setPosition(end(index - 1));
    const KeptBlock kept(cursor);
    cursor.setPosition(end(index), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    kept.restore(document);
    shown.remove(index);
}

void SectionedDocument::insert(int index, const DocumentSection &section)
{
    QTextCursor cursor(document);
    cursor.setPosition(end(index - 1));
    const KeptBlock kept(cursor);
    cursor.insertBlock();
    kept.restore(document);
    const int at = cursor.position();
    shown.insert(index, section);
    replace(at, at, section.html);
}

// Puts the section's text in place of [from, to); its first and last blocks
// take the formats that the text gives them, not those of the blocks that
// were there.
void SectionedDocument::replace(int from, int to, const QString &html)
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
}

// One pass over the blocks: the window asks this on every keystroke.
QHash<QString, std::pair<qreal, qreal>> SectionedDocument::extents() const
{
    QHash<QString, std::pair<qreal, qreal>> found;
    const QAbstractTextDocumentLayout *layout = document->documentLayout();
    int next = 0;
    QString previous;
    for (QTextBlock block = document->begin(); block.isValid() && next < shown.size();
         block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.begin().atEnd()
            || !block.begin().fragment().charFormat().anchorNames().contains(shown.at(next).id))
            continue;
        const qreal top = layout->blockBoundingRect(block).top();
        if (!previous.isEmpty())
            found[previous].second = top;
        previous = shown.at(next++).id;
        found.insert(previous, { top, top });
    }
    if (!previous.isEmpty())
        found[previous].second = layout->documentSize().height();
    return found;
}

int SectionedDocument::start(int index) const
{
    return headingOf(document, shown.at(index).id);
}

// The position after a section's last character: the block break before
// the next section, or the document's end.
int SectionedDocument::end(int index) const
{
    return index + 1 < shown.size() ? start(index + 1) - 1 : document->characterCount() - 1;
}
