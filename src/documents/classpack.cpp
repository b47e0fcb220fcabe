// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classpack.h"

#include "onpaper.h"
#include "packfolder.h"
#include "report.h"
#include "version.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

QString tr(const char *text)
{
    // Free functions have no class to supply a translation context, so it is named here;
    // translations for this file have to be filed under "ClassPack".
    return QCoreApplication::translate("ClassPack", text);
}

// Columns of task 0 are the numbers given to the student. The non-breaking spaces hold a label and
// its number together, so a line breaks only between pairs. The result is HTML and must not be
// escaped again.
QString givenLine(const ClassVariant &variant)
{
    QStringList given;
    for (const VariantColumn &column : variantColumns()) {
        if (column.task == 0)
            given.append(QStringLiteral("%1&nbsp;=&nbsp;%2")
                                 .arg(column.labelText())
                                 .arg(column.value(variant)));
    }
    return given.join(QLatin1String(", &nbsp; "));
}

QString codeLine(const ClassVariant &variant)
{
    return tr("Код варианта: <b>%1</b>").arg(variant.code);
}

// A task with a line to write each number on.
QString taskWithRoom(int task)
{
    QString html = QStringLiteral("<p style=\"margin-top: 14px\"><b>%1. %2.</b></p>")
                           .arg(task)
                           .arg(variantTaskTitle(task));
    // Only the label is used: column.value() would print the answer on the student's sheet.
    for (const VariantColumn &column : variantColumns()) {
        if (column.task == task)
            html += QStringLiteral("<p style=\"margin-left: 20px; margin-top: 8px\">%1 = %2</p>")
                            .arg(column.labelText(), QString(28, QLatin1Char('_')));
    }
    return html;
}

QString taskPage(const ClassVariant &variant)
{
    QString html = QStringLiteral("<h2>%1</h2>")
                           .arg(tr("Криптосистема Пэйе — вариант %1").arg(variant.number));
    // Without a name the sheet gets a line to write one on. A given name is escaped, or a < in it
    // would be read as markup.
    html += variant.name.isEmpty()
            ? tr("<p>Фамилия, имя: %1</p>").arg(QString(40, QLatin1Char('_')))
            : QStringLiteral("<p><b>%1</b></p>").arg(variant.name.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(codeLine(variant));
    html += tr("<p>Даны: %1.</p>").arg(givenLine(variant));
    html += QStringLiteral("<p>%1</p>").arg(variantGivenFacts().toHtmlEscaped());
    // Task 0 is already covered by the line of given numbers. answerBlock() runs up to the same 5,
    // so a further task means changing both loops.
    for (int task = 1; task <= 5; ++task)
        html += taskWithRoom(task);
    // The code is filled in after translation, because the lookup needs the constant text with its
    // %1 still in place.
    html += tr("<p style=\"margin-top: 14px\"><i>Проверить себя: в программе «Криптосистема "
               "Пэйе» выберите «Файл» → «Открыть вариант…» и введите код %1 — программа "
               "задаст все числа этого листа; затем «Вычисления» → «Проверить себя».</i></p>")
                    .arg(variant.code);
    return html;
}

// The numbers of the report's «Итоги» in its order and with its labels,
// so that a teacher holds a report against its block line by line.
QString reportSummary(const ClassVariant &variant)
{
    // The variant's two cipher texts serve several rows: cipher.c is P(M), the P(m) of the first
    // property and the P(m1) of the second, while hidden.c is C and P(m2). Labels may hold markup
    // such as <sup>, so they are inserted unescaped.
    const QVector<QPair<QString, QString>> rows = {
        { QStringLiteral("p"), QString::number(variant.p) },
        { QStringLiteral("q"), QString::number(variant.q) },
        { QStringLiteral("g"), QString::number(variant.key.g) },
        { QStringLiteral("k"), QString::number(variant.k) },
        { QStringLiteral("λ"), QString::number(variant.key.lambda) },
        { QStringLiteral("μ"), QString::number(variant.key.mu.inverse) },
        { QStringLiteral("M"), QString::number(variant.m) },
        { QStringLiteral("P(M)"), QString::number(variant.cipher.c) },
        { QStringLiteral("C"), QString::number(variant.hidden.c) },
        { QStringLiteral("D(C)"), QString::number(variant.decryption.decrypted) },
        { QStringLiteral("r"), QString::number(variant.r) },
        { tr("P(m) первого свойства"), QString::number(variant.cipher.c) },
        { QStringLiteral("D(P(m)<sup>r</sup> mod n²)"),
          QString::number(variant.first.left.decrypted) },
        { QStringLiteral("(r · m) mod n"), QString::number(variant.first.right) },
        { tr("P(m1), P(m2) второго свойства"),
          QStringLiteral("%1, %2").arg(variant.cipher.c).arg(variant.hidden.c) },
        { QStringLiteral("D(P(m1) · P(m2) mod n²)"),
          QString::number(variant.second.left.decrypted) },
        { QStringLiteral("(m1 + m2) mod n"), QString::number(variant.second.right) },
    };
    QStringList numbers;
    for (const auto &[label, value] : rows)
        numbers.append(QStringLiteral("%1&nbsp;=&nbsp;<b>%2</b>").arg(label, value));
    return numbers.join(QLatin1String("; "));
}

// A line a task, its title first: a table of borders would look tidier but
// takes Qt several times longer to lay out, for five hundred variants.
QString answerBlock(const ClassVariant &variant)
{
    QString html = QStringLiteral("<p style=\"margin-top: 10px\"><b>%1</b> &nbsp; %2</p>")
                           .arg(variantTitle(variant).toHtmlEscaped(), codeLine(variant));
    // A template used for each line below: arg() returns a new string and leaves this one as it
    // is. Both texts go in with one arg() call, so a % followed by a digit in the first is not
    // taken for a placeholder.
    const QString line = QStringLiteral("<p style=\"margin-left: 12px; margin-top: 0px; "
                                        "margin-bottom: 0px\"><i>%1:</i> %2</p>");
    // Starts at 0, unlike the task sheet's loop, so that the given numbers stand in the block in
    // the same form as the answers.
    for (int task = 0; task <= 5; ++task) {
        QStringList numbers;
        for (const VariantColumn &column : variantColumns()) {
            if (column.task == task)
                numbers.append(QStringLiteral("%1&nbsp;=&nbsp;<b>%2</b>")
                                       .arg(column.labelText())
                                       .arg(column.value(variant)));
        }
        html += line.arg(task == 0 ? variantTaskTitle(0)
                                   : QStringLiteral("%1. %2").arg(task).arg(variantTaskTitle(task)),
                         numbers.join(QLatin1String("; ")));
    }
    html += line.arg(tr("Итоги отчёта"), reportSummary(variant));
    if (variant.hiddenM != 0)
        html += line.arg(tr("Скрыто"),
                         tr("C зашифрован с k′&nbsp;=&nbsp;%1, m′&nbsp;=&nbsp;%2")
                                 .arg(variant.hiddenK)
                                 .arg(variant.hiddenM));
    return html;
}

// Each block laid out on its own and set on the page, a new page when it
// would not fit or when every block has a page: a single document of five
// hundred pages takes Qt many times longer to lay out.
QByteArray pdfOf(const QStringList &blocks, const QString &title, qreal pointSize,
                 bool pagePerBlock)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter and then the writer before bytes is returned; the PDF
        // is complete only once painting has ended.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(tr("Криптосистема Пэйе %1").arg(QLatin1String(PAILLIER_VERSION)));
        // Page layout and resolution are set before the painter starts on the first page, and
        // before width() and height() are read, which depend on both.
        writer.setPageLayout(Report::a4());
        writer.setResolution(300);
        QPainter painter(&writer);
        // Two centimetres all round, as the report's pages have.
        const qreal margin = 2 / 2.54 * writer.resolution();
        // At 300 dots per inch two centimetres are about 236 dots, taken off on both sides.
        const qreal width = writer.width() - 2 * margin;
        const qreal height = writer.height() - 2 * margin;
        qreal top = 0;
        // One document for every block: its fonts are looked up once.
        QTextDocument document;
        // The layout has to measure in the writer's resolution. By the screen's, a font size in
        // points would come out as far fewer dots, and the text would be tiny on the page.
        document.documentLayout()->setPaintDevice(&writer);
        QFont font = document.defaultFont();
        font.setPointSizeF(pointSize);
        document.setDefaultFont(font);
        // The page margins come from translate() below; the document's own default margin would be
        // added around each block.
        document.setDocumentMargin(0);
        document.setTextWidth(width);
        for (int i = 0; i < blocks.size(); ++i) {
            document.setHtml(onPaper(blocks.at(i)));
            // Read only after setHtml(), which replaces the block before, so that the height is
            // that of the present text at the width set above.
            const qreal blockHeight = document.size().height();
            // The writer opens with a page already there, so the first block never asks for one,
            // which would leave an empty sheet in front. With 3000 dots of height and 2500 used, a
            // block of 600 moves to a new page.
            if (i > 0 && (pagePerBlock || top + blockHeight > height)) {
                writer.newPage();
                top = 0;
            }
            // Saving and restoring undoes the shift, which would otherwise add up from block to
            // block.
            painter.save();
            painter.translate(margin, margin + top);
            document.drawContents(&painter);
            painter.restore();
            top += blockHeight;
        }
    }
    return bytes;
}

} // namespace

// The variants arrive ready made and nothing is drawn here: the seed only goes into the PDF titles
// and to moodleXml().
ClassPack::ClassPack(uint seed, const QVector<ClassVariant> &variants)
    : drawSeed(seed), students(variants)
{
}

QByteArray ClassPack::tasksPdf() const
{
    QStringList pages;
    for (const ClassVariant &variant : students)
        pages.append(taskPage(variant));
    return pdfOf(pages, tr("Криптосистема Пэйе — задания, seed %1").arg(drawSeed), 11, true);
}

QByteArray ClassPack::answersPdf() const
{
    const QString title = tr("Криптосистема Пэйе — ответы, seed %1").arg(drawSeed);
    // The title is a block of its own and shares the first page with the answers, since blocks
    // here follow one another without a page each.
    QStringList blocks = { QStringLiteral("<h3>%1</h3>").arg(title) };
    for (const ClassVariant &variant : students)
        blocks.append(answerBlock(variant));
    return pdfOf(blocks, title, 8, false);
}

QStringList ClassPack::fileNames()
{
    // The order is relied on elsewhere: write() chooses the contents by index, and earlierSeed()
    // takes the last name for the XML file.
    return { QStringLiteral("variants.csv"), QStringLiteral("tasks.pdf"),
             QStringLiteral("answers.pdf"), QStringLiteral("moodle.xml") };
}

// Opens the folder, builds and writes the files one by one, and places them only when all are
// written. The first fault ends the work and is returned; paths is filled only on success and may
// be null.
FileFault ClassPack::write(const QString &folder, QStringList *paths, const Progress &progress,
                           bool replace) const
{
    const auto step = [&](int done) {
        if (progress)
            progress(done);
    };
    step(0);
    PackFolder pack(folder, fileNames());
    FileFault fault = pack.open(replace);
    // The fault is tested before each file, so that after a failed open() or write() no further
    // document is laid out for nothing.
    for (int i = 0; i < fileNames().size() && !fault.failed(); ++i) {
        QByteArray bytes;
        if (i == 0)
            bytes = variantsCsv(students);
        else if (i == 1)
            bytes = tasksPdf();
        else if (i == 2)
            bytes = answersPdf();
        else
            bytes = moodleXml(drawSeed, students);
        fault = pack.write(i, bytes);
        // Files count as steps 1 to 4 once written; the final step is reported only after place()
        // has succeeded.
        step(i + 1);
    }
    if (!fault.failed())
        fault = pack.place();
    if (fault.failed())
        return fault;
    if (paths)
        *paths = pack.paths();
    step(steps);
    return {};
}

QString ClassPack::earlierSeed(const QString &folder)
{
    // An empty string is returned both when the file cannot be opened and when no seed is found in
    // it. Ten digits are enough for a 32-bit seed, whose largest value is 4294967295, and only the
    // first 4096 bytes are read, however large the class.
    QFile xml(QDir(folder).filePath(fileNames().last()));
    if (!xml.open(QIODevice::ReadOnly))
        return QString();
    // The category, which names the seed, comes first.
    const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("/seed (\\d{1,10})</text>"))
                    .match(QString::fromUtf8(xml.read(4096)));
    return match.captured(1);
}
