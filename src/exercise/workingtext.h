// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WORKINGTEXT_H
#define WORKINGTEXT_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// The working behind a result, laid out once as paragraphs of lines and
// tables of rows, and set from there as rich text for a tooltip or as plain
// text for a screen reader. A power is written base^{exponent} in a line or
// a cell: raised in rich text, base^exponent in plain text.
class WorkingText
{
public:
    // A paragraph; its lines are kept whole, as a student reads each as one
    // equation.
    WorkingText &paragraph(const QStringList &lines);
    WorkingText &table(const QStringList &headings, const QVector<QStringList> &rows);
    // The steps of one computation, a line each, which a long working may
    // show folded behind its title; the note explains them.
    WorkingText &expansion(const QString &title, const QString &note, const QStringList &steps);
    WorkingText &append(const WorkingText &other);

    // One line of such text as the working window sets it.
    static QString inlineLine(const QString &line);

    bool isEmpty() const { return blocks.isEmpty(); }
    QString richText() const;
    QString plainText() const;

    // Rich text for the working window, powers written base^exponent so
    // that a copy and a screen reader keep them, in which every expansion
    // longer than foldAfter steps shows its title and a link "anchor/N"
    // instead of its steps, unless N, the expansion's number within this
    // text, is in unfolded; an unfolded one gets a link back.
    QString richText(const QString &anchor, int foldAfter, const QList<int> &unfolded) const;
    // The same, a string for each paragraph, table or expansion, in order:
    // the window sets anew only those that changed.
    QStringList richTextBlocks(const QString &anchor, int foldAfter,
                               const QList<int> &unfolded) const;
    // The whole text for paper: every expansion open, powers raised as
    // print sets them (2³⁰, g with a raised λ), lines wrapping after an
    // operator.
    QString paperText() const;
    // One line of such text as paper sets it.
    static QString paperLine(const QString &line);

private:
    struct Block
    {
        QStringList lines;
        QStringList headings;
        QVector<QStringList> rows;
        QString title;
    };

    static QString blockText(const Block &block, int style);

    QVector<Block> blocks;
};

#endif // WORKINGTEXT_H
