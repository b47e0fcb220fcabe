// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "report.h"

#include "drawseed.h"
#include "exercise.h"
#include "exerciseworking.h"
#include "version.h"

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <climits>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Report", text);
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString pairLine(int32_t p, int32_t q)
{
    return tr("p = %1, q = %2").arg(p).arg(q);
}

// The key on the page belongs to the pair it was made of; the window may
// hold another pair by now, and a teacher reading the report should see both.
QStringList primesLines(const Exercise &exercise)
{
    if (!exercise.pressed) {
        if (exercise.p != 0 && exercise.q != 0)
            return {
                tr("Простые числа: %1; ключ ещё не построен.").arg(pairLine(exercise.p, exercise.q))
            };
        return { tr("Простые числа p и q ещё не выбраны.") };
    }
    const KeyGeneration &generation = exercise.generation;
    QStringList lines { tr("Простые числа: %1.").arg(pairLine(generation.p, generation.q)) };
    if (exercise.p != generation.p || exercise.q != generation.q) {
        const QString typed = exercise.p != 0 && exercise.q != 0
                ? pairLine(exercise.p, exercise.q)
                : tr("пара, в которой не оба числа простые");
        lines << tr("В окне сейчас введена другая пара (%1); ход вычислений ниже — для пары "
                    "выше.")
                         .arg(typed);
    }
    return lines;
}

QString header(const Exercise &exercise, const QDateTime &made)
{
    QStringList lines {
        tr("Программа «Криптосистема Пэйе», версия %1").arg(QLatin1String(PAILLIER_VERSION)),
        tr("Отчёт составлен %1").arg(made.toString(QStringLiteral("dd.MM.yyyy HH:mm"))),
    };
    if (const std::optional<uint> seed = teacherSeed())
        lines << tr("Начальное число, заданное преподавателем: %1").arg(*seed);
    lines += primesLines(exercise);
    for (QString &line : lines)
        line = escaped(line);
    return QStringLiteral("<h2>%1</h2><p>%2</p>")
            .arg(escaped(tr("Криптосистема Пэйе — отчёт о лабораторной работе")),
                 lines.join(QLatin1String("<br>")));
}

// The steps as the working window shows them, with every expansion open:
// paper cannot be clicked.
QString steps(const Exercise &exercise)
{
    const QVector<WorkingSection> sections = exerciseSections(exercise);
    if (sections.isEmpty())
        return QStringLiteral("<p>%1</p>")
                .arg(escaped(tr("Вычислений пока нет: ключ ещё не построен.")));
    QString html;
    for (const WorkingSection &section : sections)
        html += QStringLiteral("<h3>%1</h3>").arg(WorkingText::inlineLine(section.title))
                + section.text.richText(section.id, INT_MAX, {});
    return html;
}

QString verdictText(CheckResult::Verdict verdict)
{
    switch (verdict) {
    case CheckResult::Right:
        return tr("верно");
    case CheckResult::Wrong:
        return tr("неверно");
    case CheckResult::Shown:
        return tr("показано программой до ответа");
    case CheckResult::Unchecked:
        break;
    }
    return QString();
}

QString cell(const QString &text)
{
    return QStringLiteral("<td>%1</td>").arg(escaped(text));
}

// The teacher sees what the student typed first, not what they corrected it
// to: a step that was right only at the second try counts as wrong.
QString selfCheck(const QVector<CheckResult> &checks)
{
    QString rows;
    int checked = 0;
    int right = 0;
    for (const CheckResult &check : checks) {
        if (check.first == CheckResult::Unchecked)
            continue;
        ++checked;
        right += check.first == CheckResult::Right ? 1 : 0;
        const QString expected =
                QString::number(check.expected).replace(QLatin1Char('-'), QChar(0x2212));
        rows += QStringLiteral("<tr>%1%2%3%4</tr>")
                        .arg(cell(check.label),
                             cell(check.firstEntry.isEmpty() ? tr("—") : check.firstEntry),
                             cell(verdictText(check.first)), cell(expected));
    }
    QString html = QStringLiteral("<h3>%1</h3>").arg(escaped(tr("Самопроверка")));
    if (checked == 0)
        return html
                + QStringLiteral("<p>%1</p>")
                          .arg(escaped(tr("В режиме «Проверить себя» ни одно число не "
                                          "проверено.")));
    return html
            + QStringLiteral("<p>%1</p>")
                      .arg(escaped(tr("Верно с первой попытки: %1 из %2 проверенных чисел.")
                                           .arg(right)
                                           .arg(checked)))
            + QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>"
                             "<th>%1</th><th>%2</th><th>%3</th><th>%4</th></tr>%5</table>")
                      .arg(escaped(tr("Число")), escaped(tr("Первый ответ")), escaped(tr("Итог")),
                           escaped(tr("Верное значение")), rows);
}

// What suits a screen but not a page. A line kept whole would run off the
// paper's edge and be cut, so lines wrap. PT Sans draws μ with the glyph of
// the micro sign µ, and a PDF names each glyph by one character: the reader
// would find and copy µ, so μ is drawn from Lato, which has a glyph of its
// own for it, as it has for λ.
QString onPaper(QString html)
{
    html.replace(QLatin1String("white-space:nowrap"), QLatin1String("white-space:normal"));
    html.replace(QChar(0x03bc), QStringLiteral("<span style=\"font-family:'Lato'\">μ</span>"));
    return html;
}

} // namespace

Report::Report(const Exercise &exercise, const QVector<CheckResult> &checks, const QDateTime &made)
{
    // The window's face, which has the Cyrillic, with Lato behind it for the
    // Greek letters: the PDF embeds what it draws with, so the report reads
    // the same on a machine without these fonts.
    QFont font = QApplication::font();
    font.setPointSize(10);
    text.setDefaultFont(font);
    text.setHtml(onPaper(header(exercise, made) + steps(exercise) + selfCheck(checks)));
}

bool Report::save(const QString &path, QString *error) const
{
    // A failed write must not leave half a report in place of an earlier one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(tr("Криптосистема Пэйе — отчёт о лабораторной работе"));
        writer.setCreator(tr("Криптосистема Пэйе %1").arg(QLatin1String(PAILLIER_VERSION)));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        text.print(&writer);
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void Report::print(QPrinter *printer) const
{
    text.print(printer);
}

QString Report::defaultPath(const QDate &date)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(
            tr("Отчёт Пэйе %1.pdf").arg(date.toString(QStringLiteral("yyyy-MM-dd"))));
}
