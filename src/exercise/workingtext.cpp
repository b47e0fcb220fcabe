// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "workingtext.h"

#include "programtexts.h"

#include <QCoreApplication>

namespace {

const QLatin1String powerStart("^{");

// How a power is set: raised in a tooltip, whose lines are kept whole, and
// on paper, whose lines wrap; written base^exponent in the working window,
// whose text a student copies and a screen reader reads; and so in plain
// text, without markup.
enum class Set { Tip, Paper, Inline, Plain };

// Appends the text, escaped as rich text unless it is plain. The working
// window sets thousands of characters of working on every keystroke, and
// hardly one of them needs escaping: the runs between are copied whole.
void appendEscaped(QString &to, QStringView text, Set set)
{
    int from = 0;
    for (int i = 0; set != Set::Plain && i < text.size(); ++i) {
        QLatin1String entity;
        switch (text.at(i).unicode()) {
        case '<':
            entity = QLatin1String("&lt;");
            break;
        case '>':
            entity = QLatin1String("&gt;");
            break;
        case '&':
            entity = QLatin1String("&amp;");
            break;
        case '"':
            entity = QLatin1String("&quot;");
            break;
        default:
            continue;
        }
        to.append(text.data() + from, i - from);
        to.append(entity);
        from = i + 1;
    }
    to.append(text.data() + from, int(text.size()) - from);
}

void appendPowers(QString &to, const QString &text, Set set)
{
    const QStringView view(text);
    int from = 0;
    for (int at = text.indexOf(powerStart); at >= 0; at = text.indexOf(powerStart, from)) {
        const int end = text.indexOf(QLatin1Char('}'), at);
        if (end < 0)
            break;
        appendEscaped(to, view.mid(from, at - from), set);
        const bool raised = set == Set::Tip || set == Set::Paper;
        to.append(raised ? QLatin1String("<sup>") : QLatin1String("^"));
        appendEscaped(to, view.mid(at + 2, end - at - 2), set);
        if (raised)
            to.append(QLatin1String("</sup>"));
        from = end + 1;
    }
    appendEscaped(to, view.mid(from), set);
}

QString powers(const QString &text, Set set)
{
    QString result;
    appendPowers(result, text, set);
    return result;
}

// Whether an operator starts the text, followed by a space or the text's
// end; "mod " and "div " carry their space.
bool startsWithOperator(QStringView text)
{
    static const QStringList operators = {
        QStringLiteral("="),      QStringLiteral("\u00b7"), QStringLiteral("+"),
        QStringLiteral("\u2212"), QStringLiteral("\u00d7"), QStringLiteral("\u2260"),
        QStringLiteral("\u2261"), QStringLiteral("/"),      QStringLiteral("mod "),
        QStringLiteral("div "),   QStringLiteral("&lt;"),   QStringLiteral("&gt;"),
    };
    for (const QString &op : operators) {
        if (text.startsWith(op)
            && (text.size() == op.size() || op.endsWith(QLatin1Char(' '))
                || text.at(op.size()) == QLatin1Char(' ')))
            return true;
    }
    return false;
}

// A long line of the working window wraps at the window's width, after an
// operator and never before one, so that no line starts with "= 5853" or
// "mod 5929"; a number has no space to break at. A tooltip keeps each
// line whole. The working of a large key runs to thousands of characters
// on every keystroke, so the text is copied in runs, not a character at a
// time.
QString breakingAfterOperators(const QString &html)
{
    QString result;
    result.reserve(html.size() + html.size() / 8);
    const QStringView text(html);
    int from = 0;
    for (int at = html.indexOf(QLatin1Char(' ')); at >= 0;
         at = html.indexOf(QLatin1Char(' '), at + 1)) {
        if (!startsWithOperator(text.mid(at + 1)))
            continue;
        result.append(html.constData() + from, at - from);
        result.append(QLatin1String("&nbsp;"));
        from = at + 1;
    }
    result.append(html.constData() + from, html.size() - from);
    return result;
}

QString paragraphOf(const QStringList &lines, Set set)
{
    QString joined;
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined.append(QLatin1String("<br>"));
        appendPowers(joined, lines.at(i), set);
    }
    if (set != Set::Tip)
        return QLatin1String("<p>") + breakingAfterOperators(joined) + QLatin1String("</p>");
    return QLatin1String("<p style=\"white-space:nowrap\">") + joined + QLatin1String("</p>");
}

} // namespace

QString WorkingText::inlineLine(const QString &line)
{
    return breakingAfterOperators(powers(line, Set::Inline));
}

WorkingText &WorkingText::paragraph(const QStringList &lines)
{
    blocks.append({ lines, {}, {}, {} });
    return *this;
}

WorkingText &WorkingText::table(const QStringList &headings, const QVector<QStringList> &rows)
{
    blocks.append({ {}, headings, rows, {} });
    return *this;
}

WorkingText &WorkingText::expansion(const QString &title, const QString &note,
                                    const QStringList &steps)
{
    blocks.append({ QStringList { title, note } + steps, {}, {}, title });
    return *this;
}

WorkingText &WorkingText::append(const WorkingText &other)
{
    blocks += other.blocks;
    return *this;
}

QString WorkingText::richText() const
{
    QString text;
    for (const Block &block : blocks)
        text += blockText(block, int(Set::Tip));
    return text;
}

QString WorkingText::paperText() const
{
    QString text;
    for (const Block &block : blocks)
        text += blockText(block, int(Set::Paper));
    return text;
}

QString WorkingText::paperLine(const QString &line)
{
    return breakingAfterOperators(powers(line, Set::Paper));
}

QString WorkingText::richText(const QString &anchor, int foldAfter,
                              const QList<int> &unfolded) const
{
    return richTextBlocks(anchor, foldAfter, unfolded).join(QString());
}

QStringList WorkingText::richTextBlocks(const QString &anchor, int foldAfter,
                                        const QList<int> &unfolded) const
{
    QStringList texts;
    int expansions = 0;
    for (const Block &block : blocks) {
        const int steps = block.lines.size() - 2;
        if (block.title.isEmpty() || steps <= foldAfter) {
            expansions += block.title.isEmpty() ? 0 : 1;
            texts << blockText(block, int(Set::Inline));
            continue;
        }
        const int number = expansions++;
        const bool open = unfolded.contains(number);
        QString text =
                QStringLiteral("<p>%1 <a href=\"%2/%3\">%4</a></p>")
                        .arg(breakingAfterOperators(powers(block.title, Set::Inline)), anchor)
                        .arg(number)
                        .arg(open ? QCoreApplication::translate("WorkingText", "свернуть")
                                  : QCoreApplication::translate("WorkingText",
                                                                "показать все шаги: %1")
                                             .arg(steps));
        if (open)
            text += blockText({ block.lines.mid(1), {}, {}, {} }, int(Set::Inline));
        texts << text;
    }
    return texts;
}

QString WorkingText::blockText(const Block &block, int style)
{
    const Set set = Set(style);
    QString text;
    if (!block.lines.isEmpty())
        text += paragraphOf(block.lines, set);
    if (block.headings.isEmpty())
        return text;
    QStringList headings;
    for (const QString &heading : block.headings)
        headings << powers(heading, set);
    QVector<QStringList> rows;
    for (const QStringList &row : block.rows) {
        QStringList cells;
        for (const QString &entry : row)
            cells << powers(entry, set);
        rows << cells;
    }
    return text + ProgramTexts::table(headings, rows, QStringLiteral("align=\"right\""));
}

// One line for each line and each table row, the cells of a row apart by a
// space; an empty cell leaves nothing.
QString WorkingText::plainText() const
{
    QStringList lines;
    for (const Block &block : blocks) {
        for (const QString &line : block.lines)
            lines << powers(line, Set::Plain);
        if (block.headings.isEmpty())
            continue;
        QVector<QStringList> rows = { block.headings };
        rows += block.rows;
        for (const QStringList &row : rows) {
            QStringList cells;
            for (const QString &entry : row) {
                if (!entry.isEmpty())
                    cells << powers(entry, Set::Plain);
            }
            lines << cells.join(QLatin1Char(' '));
        }
    }
    return lines.join(QLatin1Char('\n'));
}
