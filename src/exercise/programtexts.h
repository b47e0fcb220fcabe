// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef PROGRAMTEXTS_H
#define PROGRAMTEXTS_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// How the program writes what it shows, in one place, so that the main
// window, the working, the check and the report agree: numbers and their
// sign, the colours of right and wrong, and the tables of the working and
// the report.
namespace ProgramTexts {

// The minus of the formulas around a number, never a hyphen.
QChar minusSign();
// A hyphen or that minus, as a student may type either.
bool isMinus(QChar c);

// A number as every working writes it; as an operand (after an operator,
// or as a base) in parentheses when negative, as "7 · (−5)" and "(−5)²" are
// written by hand.
QString number(int64_t value);
QString operand(int64_t value);

// The receiver's p and q: accepted as a prime, or not.
extern const char acceptedStyle[];
extern const char rejectedStyle[];
// A check's entry takes the same two; the verdict beside it is longer text
// and gets darker shades, which stay readable on white, and a number the
// program showed is grey.
extern const char rightTextStyle[];
extern const char wrongTextStyle[];
extern const char shownTextStyle[];

// A table with a header row, which a page break repeats and never leaves
// alone at a page's foot; the cells are rich text already.
QString table(const QStringList &headings, const QVector<QStringList> &rows,
              const QString &cellAttributes = QString());

} // namespace ProgramTexts

#endif // PROGRAMTEXTS_H
