/*
 * Collects paragraphs and tables as blocks in the order they are added, then sets the same blocks
 * either as HTML or as plain lines. paragraph() and table() return the object, so calls can be
 * chained, and neither output changes the blocks. Both outputs pass their text through powers(),
 * which turns ^{...} marks into raised or caret exponents; on the way to HTML it escapes the text
 * too.
 */
#include "workingtext.h"

namespace {

const QLatin1String powerStart("^{");

// Each power's exponent raised, or written after a caret.
QString powers(const QString &text, bool rich)
{
    QString result;
    int from = 0;
    // In "2^{10} mod 7" the mark is at 1 and the brace at 5: "2" goes before, "10" is raised, and
    // the search goes on from 6. An exponent ends at the first closing brace, so braces cannot
    // nest.
    for (int at = text.indexOf(powerStart); at >= 0; at = text.indexOf(powerStart, from)) {
        const int end = text.indexOf(QLatin1Char('}'), at);
        // A mark never closed stays in the text as it was written.
        if (end < 0)
            break;
        const QString before = text.mid(from, at - from);
        const QString exponent = text.mid(at + 2, end - at - 2);
        result += rich ? before.toHtmlEscaped() + QLatin1String("<sup>")
                        + exponent.toHtmlEscaped() + QLatin1String("</sup>")
                       : before + QLatin1Char('^') + exponent;
        from = end + 1;
    }
    const QString rest = text.mid(from);
    return result + (rich ? rest.toHtmlEscaped() : rest);
}

QString richCell(const QString &text, const char *tag)
{
    // Both values go in with one arg() call, so a percent mark in the text is not taken for a
    // place.
    return QStringLiteral("<%1 align=\"right\">%2</%1>")
            .arg(QLatin1String(tag), powers(text, true));
}

} // namespace

WorkingText &WorkingText::paragraph(const QStringList &lines)
{
    blocks.append({ lines, {}, {} });
    return *this;
}

WorkingText &WorkingText::table(const QStringList &headings, const QVector<QStringList> &rows)
{
    blocks.append({ {}, headings, rows });
    return *this;
}

QString WorkingText::richText() const
{
    QString text;
    for (const Block &block : blocks) {
        // Headings tell a table from a paragraph, so a table without them would show no rows.
        if (block.headings.isEmpty()) {
            QStringList lines;
            for (const QString &line : block.lines)
                lines << powers(line, true);
            text += QStringLiteral("<p style=\"white-space:nowrap\">%1</p>")
                            .arg(lines.join(QLatin1String("<br>")));
            continue;
        }
        text += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
        for (const QString &heading : block.headings)
            text += richCell(heading, "th");
        text += QLatin1String("</tr>");
        for (const QStringList &row : block.rows) {
            text += QLatin1String("<tr>");
            for (const QString &cell : row)
                text += richCell(cell, "td");
            text += QLatin1String("</tr>");
        }
        text += QLatin1String("</table>");
    }
    return text;
}

// One line for each line and each table row, the cells of a row apart by a
// space; an empty cell leaves nothing.
QString WorkingText::plainText() const
{
    QStringList lines;
    for (const Block &block : blocks) {
        for (const QString &line : block.lines)
            lines << powers(line, false);
        if (block.headings.isEmpty())
            continue;
        QVector<QStringList> rows = { block.headings };
        rows += block.rows;
        for (const QStringList &row : rows) {
            QStringList cells;
            for (const QString &cell : row) {
                if (!cell.isEmpty())
                    cells << powers(cell, false);
            }
            lines << cells.join(QLatin1Char(' '));
        }
    }
    return lines.join(QLatin1Char('\n'));
}
