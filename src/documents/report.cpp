// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "report.h"

#include "drawseed.h"
#include "exercise.h"
#include "exerciseworking.h"
#include "onpaper.h"
#include "programtexts.h"
#include "version.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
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

// Which numbers the program drew and which the student typed, and which λ
// the key uses: a teacher compares them with the task.
QString originLine(const ExerciseResults &exercise)
{
    const KeyGeneration &generation = exercise.generation;
    const QString g = generation.origin == KeyGeneration::Typed
            ? tr("g = %1 задано вручную").arg(generation.key.g)
            : tr("g = %1 выбрано программой случайно").arg(generation.key.g);
    QString k;
    if (exercise.k != 0)
        k = exercise.kTyped ? tr(", k = %1 задано вручную").arg(exercise.k)
                            : tr(", k = %1 выбрано программой случайно").arg(exercise.k);
    const QString lambda = generation.working.form == LambdaForm::Totient
            ? tr("λ = φ(n) = (p − 1)(q − 1)")
            : tr("λ = НОК(p − 1, q − 1)");
    return tr("%1%2; %3.").arg(g, k, lambda);
}

// The key on the page belongs to the pair it was made of; the window may
// hold another pair by now, and a teacher reading the report should see both.
QStringList primesLines(const ExerciseResults &exercise)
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
    if (generation.key.exists())
        lines << originLine(exercise);
    return lines;
}

// Whose report it is, first on the page, where a teacher sorting a pile
// looks; what the student left empty is left out.
QString authorLines(const ReportAuthor &author)
{
    QStringList lines;
    if (!author.name.isEmpty())
        lines << tr("Фамилия, имя: %1").arg(author.name);
    if (!author.group.isEmpty())
        lines << tr("Группа: %1").arg(author.group);
    if (!author.variant.isEmpty())
        lines << tr("Вариант: %1").arg(author.variant);
    if (lines.isEmpty())
        return QString();
    for (QString &line : lines)
        line = escaped(line);
    return QStringLiteral("<p><b>%1</b></p>").arg(lines.join(QLatin1String("<br>")));
}

// Whether the numbers are still those of the task sheet opened by its
// code: the teacher finds the variant in the answer key by that code.
QString variantLine(const QString &variant)
{
    return variant.isEmpty() ? QString() : QStringLiteral("<p><b>%1</b></p>").arg(escaped(variant));
}

QString header(const ExerciseResults &exercise, const QDateTime &made, const ReportAuthor &author,
               const QString &variant)
{
    QStringList lines {
        tr("Программа «Криптосистема Пэйе», версия %1").arg(QLatin1String(PAILLIER_VERSION)),
        // Qt 5 writes a format in the system locale's digits, which the
        // program's faces may not even have: paper gets ASCII digits and ISO
        // order under every locale.
        tr("Отчёт составлен %1")
                .arg(QLocale::c().toString(made, QStringLiteral("yyyy-MM-dd HH:mm"))),
    };
    if (const std::optional<uint> seed = teacherSeed())
        lines << tr("Начальное число, заданное преподавателем: %1").arg(*seed);
    lines += primesLines(exercise);
    for (QString &line : lines)
        line = escaped(line);
    return QStringLiteral("<h2>%1</h2>%2%3<p>%4</p>")
            .arg(escaped(tr("Криптосистема Пэйе — отчёт о лабораторной работе")),
                 authorLines(author), variantLine(variant), lines.join(QLatin1String("<br>")));
}

QString shown(std::optional<int64_t> value)
{
    return value ? ProgramTexts::number(*value) : tr("—");
}

template <typename Working, typename Read>
QString shown(const std::optional<Working> &working, Read read)
{
    return working ? ProgramTexts::number(read(*working)) : tr("—");
}

// The self-check in one cell: how many of the numbers tried were right at
// the first try, by the check's own count (a number shown before any was
// typed was not tried).
QString score(const QVector<CheckResult> &checks)
{
    const CheckScore counted = checkScore(checks);
    if (counted.tried == 0)
        return tr("—");
    return tr("%1 из %2 верно с первой попытки").arg(counted.right).arg(counted.tried);
}

// The numbers of the answer key, in its order, on page 1: a teacher grades
// without turning a page and sees at once what the student has not reached.
QString summary(const ExerciseResults &exercise, const QVector<CheckResult> &checks)
{
    const bool keyed = exercise.pressed && exercise.generation.key.exists();
    const PaillierKey &key = exercise.generation.key;
    const auto whenKeyed = [keyed](int64_t value) {
        return keyed ? std::optional<int64_t>(value) : std::nullopt;
    };
    const QString pair = exercise.second
            ? tr("%1, %2").arg(ProgramTexts::number(exercise.second->pm1),
                               ProgramTexts::number(exercise.second->pm2))
            : tr("—");
    const QVector<QStringList> rows {
        { tr("p"), shown(whenKeyed(exercise.generation.p)) },
        { tr("q"), shown(whenKeyed(exercise.generation.q)) },
        { tr("g"), shown(whenKeyed(key.g)) },
        { tr("k"), shown(exercise.k != 0 ? std::optional<int64_t>(exercise.k) : std::nullopt) },
        { tr("λ"), shown(whenKeyed(key.lambda)) },
        { tr("μ"), shown(whenKeyed(key.mu)) },
        { tr("M"), shown(exercise.cipher, [](const CipherWorking &w) { return w.m; }) },
        { tr("P(M)"), shown(exercise.cipher, [](const CipherWorking &w) { return w.c; }) },
        { tr("Полученный шифртекст C"),
          shown(exercise.decryption, [](const DecryptionWorking &w) { return w.c; }) },
        { tr("D(C)"),
          shown(exercise.decryption, [](const DecryptionWorking &w) { return w.decrypted; }) },
        { tr("r"), shown(exercise.first, [](const FirstPropertyWorking &w) { return w.r; }) },
        { tr("P(m) первого свойства"),
          shown(exercise.first, [](const FirstPropertyWorking &w) { return w.pm; }) },
        { tr("D(P(m)<sup>r</sup> mod n²)"),
          shown(exercise.first, [](const FirstPropertyWorking &w) { return w.left.decrypted; }) },
        { tr("(r · m) mod n"),
          shown(exercise.first, [](const FirstPropertyWorking &w) { return w.right; }) },
        { tr("P(m1), P(m2) второго свойства"), pair },
        { tr("D(P(m1) · P(m2) mod n²)"),
          shown(exercise.second, [](const SecondPropertyWorking &w) { return w.left.decrypted; }) },
        { tr("(m1 + m2) mod n"),
          shown(exercise.second, [](const SecondPropertyWorking &w) { return w.right; }) },
        { tr("Самопроверка"), escaped(score(checks)) },
    };
    return QStringLiteral("<h3>%1</h3>").arg(escaped(tr("Итоги")))
            + ProgramTexts::table({ escaped(tr("Величина")), escaped(tr("Значение")) }, rows);
}

// The steps as the working window shows them, with every expansion open:
// paper cannot be clicked.
QString steps(const ExerciseResults &exercise)
{
    const QVector<WorkingSection> sections = exerciseSections(exercise);
    if (sections.isEmpty())
        return QStringLiteral("<p>%1</p>")
                .arg(escaped(tr("Вычислений пока нет: ключ ещё не построен.")));
    QString html;
    for (const WorkingSection &section : sections)
        html += QStringLiteral("<h3>%1</h3>").arg(WorkingText::paperLine(section.title))
                + section.text.paperText();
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

// "из" takes the genitive: of one number, of two numbers, and so on (21,
// 31 … as one, 11 as many).
QString firstTries(int right, int checked)
{
    const bool one = checked % 10 == 1 && checked % 100 != 11;
    return (one ? tr("Верно с первой попытки: %1 из %2 проверенного числа.")
                : tr("Верно с первой попытки: %1 из %2 проверенных чисел."))
            .arg(right)
            .arg(checked);
}

// The teacher sees what the student typed first, not what they corrected it
// to: a step that was right only at the second try counts as wrong, with
// the slip its first number came from where the check knew it.
QString selfCheck(const QVector<CheckResult> &checks)
{
    QVector<QStringList> rows;
    for (const CheckResult &check : checks) {
        if (check.first == CheckResult::Unchecked)
            continue;
        rows.append({ escaped(check.label),
                      escaped(check.firstEntry.isEmpty() ? tr("—") : check.firstEntry),
                      escaped(check.firstSlip.isEmpty() ? verdictText(check.first)
                                                        : tr("%1: %2").arg(verdictText(check.first),
                                                                           check.firstSlip)),
                      escaped(ProgramTexts::number(check.expected)) });
    }
    QString html = QStringLiteral("<h3>%1</h3>").arg(escaped(tr("Самопроверка")));
    if (rows.isEmpty())
        return html
                + QStringLiteral("<p>%1</p>")
                          .arg(escaped(tr("В режиме «Проверить себя» ни одно число не "
                                          "проверено.")));
    const CheckScore counted = checkScore(checks);
    return html
            + QStringLiteral("<p>%1 %2</p>")
                      .arg(escaped(firstTries(counted.right, counted.tried)),
                           escaped(tr("Показано программой: %1, осталось: %2.")
                                           .arg(counted.shown)
                                           .arg(counted.left)))
            + ProgramTexts::table({ escaped(tr("Число")), escaped(tr("Первый ответ")),
                                    escaped(tr("Итог")), escaped(tr("Верное значение")) },
                                  rows);
}

// Why a folder will not take a report, or nothing when it will.
QString folderFault(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return tr("это не полный путь");
    const QFileInfo folder(path);
    if (!folder.exists())
        return tr("её нет");
    if (!folder.isDir())
        return tr("это файл, а не папка");
    if (!folder.isWritable())
        return tr("в неё нельзя записывать");
    return QString();
}

// What a file name cannot hold on one system or another: a folder's
// separator, the characters Windows and FAT refuse, and anything unseen.
bool unfitForAFileName(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    return QStringLiteral("/\\:*?\"<>|").contains(c);
}

// A part of a file name as the student typed it, made safe: every character
// a file name cannot hold becomes a space, runs of spaces one, no dot or
// space at either end (a leading dot hides the file, a trailing one Windows
// drops), and at most maxBytes in UTF-8, cut between characters, so that
// the whole name stays within the 255 bytes file systems take.
QString fileNamePart(const QString &typed, int maxBytes)
{
    QString part;
    for (int i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        // A character beyond the first 65536 is a pair of halves, kept
        // together; a half alone is no character.
        if (c.isHighSurrogate() && i + 1 < typed.size() && typed.at(i + 1).isLowSurrogate()) {
            part += typed.mid(i, 2);
            ++i;
            continue;
        }
        part += unfitForAFileName(c) ? QChar(QLatin1Char(' ')) : c;
    }
    const auto trimmed = [](QString text) {
        text = text.simplified();
        while (text.startsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('.'))
               || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '))) {
            text = text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char(' '))
                    ? text.mid(1)
                    : text.chopped(1);
        }
        return text;
    };
    part = trimmed(part);
    int end = 0;
    int bytes = 0;
    while (end < part.size()) {
        const int length = part.at(end).isHighSurrogate() ? 2 : 1;
        bytes += part.mid(end, length).toUtf8().size();
        if (bytes > maxBytes)
            break;
        end += length;
    }
    return trimmed(part.left(end));
}

} // namespace

Report::Report(const Exercise &exercise)
    : Report(exercise.results(), exercise.check().results(), QDateTime::currentDateTime(),
             ReportAuthor(), exercise.variantStanding().text())
{
}

Report::Report(const Exercise &exercise, const QVector<CheckResult> &checks, const QDateTime &made)
    : Report(exercise.results(), checks, made, ReportAuthor(), exercise.variantStanding().text())
{
}

Report::Report(const Exercise &exercise, const ReportAuthor &author)
    : Report(exercise.results(), exercise.check().results(), QDateTime::currentDateTime(), author,
             exercise.variantStanding().text())
{
}

Report::Report(const ExerciseResults &exercise, const QVector<CheckResult> &checks,
               const QDateTime &made, const ReportAuthor &author, const QString &variant)
{
    // The window's face, which has the Cyrillic, with Lato behind it for the
    // Greek letters: the PDF embeds what it draws with, so the report reads
    // the same on a machine without these fonts.
    QFont font = QGuiApplication::font();
    font.setPointSize(10);
    text.setDefaultFont(font);
    text.setHtml(onPaper(header(exercise, made, author, variant) + summary(exercise, checks)
                         + steps(exercise) + selfCheck(checks)));
}

QPageLayout Report::a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QByteArray Report::pdf(const QPageLayout &page) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(tr("Криптосистема Пэйе — отчёт о лабораторной работе"));
        writer.setCreator(tr("Криптосистема Пэйе %1").arg(QLatin1String(PAILLIER_VERSION)));
        writer.setPageLayout(page);
        text.print(&writer);
    }
    return bytes;
}

// Rendered first and written after, so that a failed write is a failed
// write of the whole file, never half a report in place of an earlier one.
FileFault Report::write(const QString &path, const QPageLayout &page) const
{
    return writeWholeFile(path, pdf(page));
}

bool Report::save(const QString &path, QString *error) const
{
    const FileFault fault = write(path);
    if (error)
        *error = fault.reason();
    return !fault.failed();
}

Report::Folder Report::defaultFolder()
{
    const QString reported = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString documents = reported.isEmpty() ? QString() : QDir::cleanPath(reported);
    const QString documentsFault = documents.isEmpty() ? QString() : folderFault(documents);
    if (!documents.isEmpty() && documentsFault.isEmpty())
        return { documents, QString() };
    // HOME itself: Qt takes an unset one for the root folder.
    const QString home = qEnvironmentVariable("HOME");
    const QString homeFault = home.isEmpty() ? QString() : folderFault(home);
    if (!home.isEmpty() && homeFault.isEmpty())
        return { QDir::cleanPath(home), QString() };
    QStringList why;
    if (!documents.isEmpty())
        why << tr("папка документов «%1» — %2").arg(documents, documentsFault);
    why << (home.isEmpty() ? tr("домашняя папка не задана (переменная HOME пуста)")
                           : tr("домашняя папка «%1» — %2").arg(home, homeFault));
    return { documents,
             tr("Отчёт некуда сохранить без вашего выбора: %1. Выберите папку и введите имя "
                "файла, например «%2».")
                     .arg(why.join(QLatin1String("; ")), fileName()) };
}

QString Report::fileName(const QDate &date)
{
    return tr("Отчёт Пэйе %1.pdf").arg(QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd")));
}

QString Report::fileName(const ReportAuthor &author, const QDate &date)
{
    // Room enough for a long double-barrelled name in Cyrillic, with the
    // rest of the name still under 255 bytes.
    const QString name = fileNamePart(author.name, 120);
    const QString variant = fileNamePart(author.variant, 40);
    if (name.isEmpty() && variant.isEmpty())
        return fileName(date);
    QStringList parts { tr("Отчёт Пэйе") };
    if (!name.isEmpty())
        parts << name;
    if (!variant.isEmpty())
        parts << tr("вариант %1").arg(variant);
    parts << QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"));
    return parts.join(QStringLiteral(" — ")) + QStringLiteral(".pdf");
}

QString Report::defaultPath(const QDate &date)
{
    return defaultPath(ReportAuthor(), date);
}

QString Report::defaultPath(const ReportAuthor &author, const QDate &date)
{
    const QString folder = defaultFolder().path;
    const QString name = fileName(author, date);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}
