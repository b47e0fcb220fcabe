// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "programtexts.h"

namespace ProgramTexts {

// The header's extern declarations give these const arrays external linkage; without them each
// would be local to this file.
const char acceptedStyle[] = "color: rgb(50, 205, 50)";
const char rejectedStyle[] = "color: rgb(250, 0, 0)";
const char rightTextStyle[] = "color: rgb(0, 120, 0)";
const char wrongTextStyle[] = "color: rgb(190, 0, 0)";
const char shownTextStyle[] = "color: rgb(90, 90, 90)";

QChar minusSign()
{
    return QChar(0x2212);
}

bool isMinus(QChar c)
{
    return c == QLatin1Char('-') || c == minusSign();
}

QString number(int64_t value)
{
    // Qt writes a hyphen first for a negative value, and only that character is exchanged. The
    // value itself is never negated, so even the smallest 64-bit number works.
    QString text = QString::number(value);
    if (value < 0)
        text[0] = minusSign();
    return text;
}

QString operand(int64_t value)
{
    // −5 becomes "(−5)", while 0 and 7 stay bare.
    return value < 0 ? QStringLiteral("(%1)").arg(number(value)) : number(value);
}

QString table(const QStringList &headings, const QVector<QStringList> &rows,
              const QString &cellAttributes)
{
    // The leading space separates the attributes from the tag name; without attributes the tag
    // stays a plain "<td>".
    const QString open = cellAttributes.isEmpty() ? QString() : QLatin1Char(' ') + cellAttributes;
    QString text =
            QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr>");
    for (const QString &heading : headings)
        text += QStringLiteral("<th%1>%2</th>").arg(open, heading);
    text += QLatin1String("</tr></thead>");
    for (const QStringList &row : rows) {
        text += QLatin1String("<tr>");
        // Both blanks are filled in one call, so a "%1" inside a cell's own text is not taken for
        // a blank.
        for (const QString &cell : row)
            text += QStringLiteral("<td%1>%2</td>").arg(open, cell);
        text += QLatin1String("</tr>");
    }
    return text + QLatin1String("</table>");
}

} // namespace ProgramTexts
