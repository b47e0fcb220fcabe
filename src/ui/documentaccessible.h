// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef DOCUMENTACCESSIBLE_H
#define DOCUMENTACCESSIBLE_H

#include <QAccessibleWidget>
#include <QString>
#include <QVector>

QT_BEGIN_NAMESPACE
class QTextEdit;
class QTextTable;
QT_END_NAMESPACE

// A read-only text shown as a document that a screen reader reads line by
// line as the arrow keys move its caret. Qt exposes its text browser as a
// label, which a reader does not read by lines, and reads a table as one
// run of cells. Here every line of the text as laid out is a line, and each
// row of a table is one line that says its cells by their headings
// («Шаг 2: остаток 30, частное 2, коэффициент x −2»), the way one would read
// the row aloud. The caret and selections are the text's own, so what a
// reader reads is where the student is.
class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DocumentAccessible(QTextEdit *edit);

    // Gives the text this interface; before anything names it, since Qt
    // keeps the first interface that it makes for a widget.
    static void readAsDocument(QTextEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text t) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // The text as read, worked out from the document as it is laid out now.
    struct Reading
    {
        // A run of the text: copied from the document's characters from
        // position on, or words of the reading's own (a heading, a comma)
        // that stand at position.
        struct Run
        {
            int offset;
            int position;
            int length;
            bool copied;
        };
        QString text;
        QVector<Run> runs;
        // Where each line starts; a line ends where the next one starts.
        QVector<int> lines;

        int offsetOf(int position) const;
        int positionOf(int offset) const;
        // The line holding offset, as its first offset and the next's.
        int lineOf(int offset) const;
        int lineStart(int line) const;
        int lineEnd(int line) const;
    };
    Reading reading() const;

private:
    void readBlocks(Reading &out) const;
    void readTable(Reading &out, QTextTable *table) const;
    QTextEdit *edit() const;
};

#endif // DOCUMENTACCESSIBLE_H
