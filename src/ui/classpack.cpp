// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classpack.h"

#include "programfont.h"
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
#include <QRandomGenerator>
#include <QTextDocument>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace {

// Free functions have no tr() of their own; this one looks texts up under the context "ClassPack",
// which the translation files must use too. A text without a translation comes back unchanged.
QString tr(const char *text)
{
    return QCoreApplication::translate("ClassPack", text);
}

// Columns of task 0 are the numbers given to the student; those of tasks 1 to 5 are to be worked
// out. The fixed spaces keep a name, its equals sign and its number on one line, so a break can
// fall only between pairs.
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

// A task with a line to write each number on.
QString taskWithRoom(int task)
{
    QString html = QStringLiteral("<p style=\"margin-top: 14px\"><b>%1. %2.</b></p>")
                           .arg(task)
                           .arg(variantTaskTitle(task));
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
    // A name is plain text set into HTML, so it is escaped: a «<» in it would otherwise start a
    // tag. Without a name the sheet gets forty underscores to write on.
    html += variant.name.isEmpty()
            ? tr("<p>Фамилия, имя: %1</p>").arg(QString(40, QLatin1Char('_')))
            : QStringLiteral("<p><b>%1</b></p>").arg(variant.name.toHtmlEscaped());
    // givenLine() returns ready HTML, so it goes in as it is, while the facts below are plain text
    // and are escaped.
    html += tr("<p>Даны: %1.</p>").arg(givenLine(variant));
    html += QStringLiteral("<p>%1</p>").arg(variantGivenFacts().toHtmlEscaped());
    for (int task = 1; task <= 5; ++task)
        html += taskWithRoom(task);
    html += tr("<p style=\"margin-top: 14px\"><i>Проверить себя: в программе «Криптосистема "
               "Пэйе» введите p и q, через «Свои g и k…» задайте g и k этого листа, затем M, "
               "C и r.</i></p>");
    return html;
}

// A line a task, its title first: a table of borders would look tidier but
// takes Qt several times longer to lay out, for five hundred variants.
QString answerBlock(const ClassVariant &variant)
{
    QString html = QStringLiteral("<p style=\"margin-top: 10px\"><b>%1</b></p>")
                           .arg(variantTitle(variant).toHtmlEscaped());
    const QString line = QStringLiteral("<p style=\"margin-left: 12px; margin-top: 0px; "
                                        "margin-bottom: 0px\"><i>%1:</i> %2</p>");
    // Starts at 0, unlike the task sheet's loop: the key repeats the given numbers first, under a
    // title without a number.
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
    // A hiddenM of 0 means there is nothing hidden to tell, and the line is left out.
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
        // The inner block ends the painter first and the writer after it, which completes the PDF.
        // Returning bytes before both are gone would give an unfinished document.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(tr("Криптосистема Пэйе %1").arg(QLatin1String(PAILLIER_VERSION)));
        writer.setPageLayout(Report::a4());
        // Set before the width and height are read below, as both are counted in dots of this
        // resolution. The margin comes to 2 / 2.54 * 300, about 236 dots.
        writer.setResolution(300);
        QPainter painter(&writer);
        // Two centimetres all round, as the report's pages have.
        const qreal margin = 2 / 2.54 * writer.resolution();
        const qreal width = writer.width() - 2 * margin;
        const qreal height = writer.height() - 2 * margin;
        qreal top = 0;
        // One document for every block: its fonts are looked up once.
        QTextDocument document;
        // Makes the layout measure text in the writer's dots instead of the screen's. At 300 dots
        // an inch, 11 points are about 46 dots; measured for a 96-dot screen they would be about
        // 15, and the print would come out tiny.
        document.documentLayout()->setPaintDevice(&writer);
        QFont font = document.defaultFont();
        font.setPointSizeF(pointSize);
        document.setDefaultFont(font);
        // The page margin is made by the painter's shift below; the document's own margin would
        // add to the height of every block.
        document.setDocumentMargin(0);
        document.setTextWidth(width);
        for (int i = 0; i < blocks.size(); ++i) {
            document.setHtml(onPaper(blocks.at(i)));
            const qreal blockHeight = document.size().height();
            // The writer opens with a page ready, so the first block must not ask for one, or the
            // file would begin with an empty sheet. With a height of 2000, a block of 300 at top
            // 1800 would end at 2100 and moves to a new page.
            if (i > 0 && (pagePerBlock || top + blockHeight > height)) {
                writer.newPage();
                top = 0;
            }
            // translate() adds to the shift already in force; without save and restore each block
            // would be moved by the sum of all the shifts before it.
            painter.save();
            painter.translate(margin, margin + top);
            document.drawContents(&painter);
            painter.restore();
            top += blockHeight;
        }
    }
    return bytes;
}

// Makes the folder and those above it that are missing, listing each made,
// deepest last; the system's error number when one cannot be.
int makeFolder(const QString &folder, QStringList *made)
{
    // Climbs from the wanted folder to the first path that exists, putting each missing one in
    // front. For /a/b/c where only /a exists, the list is /a/b, /a/b/c: parents first, the order
    // in which mkdir needs them.
    QStringList missing;
    for (QDir dir(QDir::cleanPath(QDir(folder).absolutePath())); !QFileInfo::exists(dir.path());
         dir.setPath(QFileInfo(dir.path()).path()))
        missing.prepend(dir.path());
    // The climb may have stopped at a file. Checked before anything is made, so this refusal
    // leaves nothing behind.
    if (!missing.isEmpty() && !QFileInfo(QFileInfo(missing.first()).path()).isDir())
        return ENOTDIR;
    if (missing.isEmpty() && !QFileInfo(folder).isDir())
        return ENOTDIR;
    for (const QString &path : missing) {
        // The first failure ends the loop, and errno is read at once, before another call can
        // change it.
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
            return errno;
        // Listed only after mkdir succeeded, so that removeFolders() touches no folder that was
        // there before.
        made->append(path);
    }
    return 0;
}

// Goes from the deepest folder up, since rmdir removes only empty folders: /a/b can go only after
// /a/b/c.
void removeFolders(const QStringList &made)
{
    for (auto path = made.crbegin(); path != made.crend(); ++path)
        QDir().rmdir(*path);
}

// Why the file already at path may not be replaced, if it may not.
FileFault replaceable(const QString &path, const QString &folder)
{
    const QFileInfo file(path);
    // exists() follows a link, so a link to a missing target counts as absent there. The second
    // test keeps such a link from passing as a free name; it is refused below as no regular file.
    if (!file.exists() && !file.isSymLink())
        return {};
    if (file.isDir())
        return { EISDIR, folder, QString() };
    if (!file.isFile())
        return { EEXIST, folder, path };
    // On Unix a rename needs write permission for the folder, not for the file it replaces, so
    // without this test a read-only file would be replaced all the same.
    if (!file.isWritable())
        return { EACCES, folder, path };
    return {};
}

} // namespace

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

// The title is a block like the variants, so it takes its room on the first page and the answers
// follow directly below it, in smaller type than the task sheets.
QByteArray ClassPack::answersPdf() const
{
    const QString title = tr("Криптосистема Пэйе — ответы, seed %1").arg(drawSeed);
    QStringList blocks = { QStringLiteral("<h3>%1</h3>").arg(title) };
    for (const ClassVariant &variant : students)
        blocks.append(answerBlock(variant));
    return pdfOf(blocks, title, 8, false);
}

// The order is part of the contract: write() chooses the contents by position in this list, so a
// name added or moved here needs the same change there.
QStringList ClassPack::fileNames()
{
    return { QStringLiteral("variants.csv"), QStringLiteral("tasks.pdf"),
             QStringLiteral("answers.pdf"), QStringLiteral("moodle.xml") };
}

// Works in stages: makes the folder, checks every target, writes all the contents under temporary
// names, then renames them. The slow and failure-prone work is thus over before the first final
// name is touched.
FileFault ClassPack::write(const QString &folder, QStringList *paths,
                           const Progress &progress) const
{
    const auto step = [&](int done) {
        if (progress)
            progress(done);
    };
    step(0);
    const QString shownFolder = QDir::toNativeSeparators(folder);
    QStringList made;
    if (const int error = makeFolder(folder, &made))
        return { error, shownFolder, QString() };

    const QDir dir(folder);
    QStringList finals;
    // All four targets are checked before any contents are made. A refusal takes away the folders
    // made above, and no file has been written yet.
    for (const QString &name : fileNames()) {
        finals.append(dir.absoluteFilePath(name));
        const FileFault fault = replaceable(finals.last(), shownFolder);
        if (fault.failed()) {
            removeFolders(made);
            return fault;
        }
    }

    // A random mark sets this run's temporary names apart from those of another run in the same
    // folder. With mark 1a2b the tasks go to .tasks.pdf.1a2b.part.
    const QString mark = QString::number(QRandomGenerator::global()->generate(), 16);
    QStringList temporary;
    FileFault fault;
    for (int i = 0; i < finals.size() && !fault.failed(); ++i) {
        QByteArray bytes;
        if (i == 0)
            bytes = variantsCsv(students);
        else if (i == 1)
            bytes = tasksPdf();
        else if (i == 2)
            bytes = answersPdf();
        else
            bytes = moodleXml(drawSeed, students);
        // Listed before the writing, so that a file left half written by a fault is removed as
        // well. It lies in the target folder itself, since a rename cannot cross file systems.
        temporary.append(
                dir.absoluteFilePath(QStringLiteral(".%1.%2.part").arg(fileNames().at(i), mark)));
        fault = writeWholeFile(temporary.last(), bytes);
        step(i + 1);
    }
    // std::rename replaces a file in one step, so an earlier set of files is
    // never half replaced by a failed write.
    for (int i = 0; i < finals.size() && !fault.failed(); ++i) {
        if (std::rename(QFile::encodeName(temporary.at(i)).constData(),
                        QFile::encodeName(finals.at(i)).constData())
            != 0)
            fault = { errno, shownFolder, QString() };
    }
    if (fault.failed()) {
        // The files go before the folders, as rmdir would refuse a folder that still holds one.
        for (const QString &path : temporary)
            QFile::remove(path);
        removeFolders(made);
        return fault;
    }
    // The list is handed out only on success, with absolute paths in the order of fileNames(); the
    // caller may pass null when it does not need them.
    if (paths)
        *paths = finals;
    step(steps);
    return {};
}
