// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classdialog.h"
#include "classpack.h"
#include "drawseed.h"
#include "exercise.h"
#include "filesizelimit.h"
#include "packfolder.h"
#include "programfont.h"
#include "report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString pdfText(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return QString();
    // A no-break space keeps «n = 143» on one line; read it as a space.
    return QString::fromUtf8(reader.readAllStandardOutput()).replace(QChar(0xA0), QLatin1Char(' '));
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Every file under folder by its relative path, with its bytes and
// permissions, and every link with where it leads: what a failure must
// leave exactly as it was.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString key = QDir(folder).relativeFilePath(path);
        const QByteArray mode = QByteArray::number(int(info.permissions()), 16);
        if (info.isSymLink())
            files.insert(key, "link to " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isDir())
            files.insert(key, "folder " + mode);
        else
            files.insert(key, mode + ' ' + contents(path));
    }
    return files;
}

// Fails the step of the given kind the given time it comes, with EIO.
class InjectedFault
{
public:
    InjectedFault(PackFolder::Step step, int time)
    {
        PackFolder::injectFaults([=, count = 0](PackFolder::Step at) mutable {
            return at == step && ++count == time ? EIO : 0;
        });
    }
    ~InjectedFault() { PackFolder::injectFaults(PackFolder::Fault()); }
    InjectedFault(const InjectedFault &) = delete;
    InjectedFault &operator=(const InjectedFault &) = delete;
};

const QStringList group = { QStringLiteral("Иванов Иван"), QStringLiteral("Петрова Анна"),
                            QStringLiteral("Сидоров Пётр") };

} // namespace

// The four files of a class as the teacher gets them: read back, and never
// left half written.
class tst_classpack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheFourFiles();
    void answerKeyHoldsEveryNumber();
    void answerKeyMatchesTheReport();
    void refusalsLeaveNothing_data();
    void refusalsLeaveNothing();
    void fullDiskLeavesNothing();
    void failureAtEachStepLeavesOnePack_data();
    void failureAtEachStepLeavesOnePack();
    void withoutExchange_data();
    void withoutExchange();
    void linksAreWrittenThrough();
    void oneRunAtATime();
    void leftoverThatStays();
    void writeProtectedFileIsKept();
    void dialogEndToEnd();
    void dialogAsksBeforeReplacing_data();
    void dialogAsksBeforeReplacing();
    void dialogRefusesANamesFile_data();
    void dialogRefusesANamesFile();

private:
    QTemporaryDir folder;
};

void tst_classpack::initTestCase()
{
    QVERIFY(folder.isValid());
    // As the program sets its faces before it writes a pack, with or without
    // a window.
    useProgramFont();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils, installed by scripts/setup-deps --tests) is missing; "
              "the PDF cannot be read back");
}

void tst_classpack::writesTheFourFiles()
{
    const QString out = folder.filePath(QStringLiteral("группа/2026"));
    const ClassPack pack(42, classVariants(42, group));
    QStringList paths;
    QVector<int> steps;
    QVERIFY(!pack.write(out, &paths, [&](int step) { steps.append(step); }).failed());
    QCOMPARE(paths.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(paths.at(i), QDir(out).absoluteFilePath(ClassPack::fileNames().at(i)));
    // No temporary file is left beside them.
    QCOMPARE(entries(out).size(), 4);
    QCOMPARE(steps.first(), 0);
    QCOMPARE(steps.last(), ClassPack::steps);
    QFile csv(paths.at(0));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), variantsCsv(classVariants(42, group)));

    // One page a student, each with its number and name.
    const QStringList pages = pdfText(paths.at(1)).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), group.size());
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(pages.at(i).contains(QStringLiteral("Криптосистема Пэйе — вариант %1").arg(i + 1)),
                 qPrintable(pages.at(i)));
        QVERIFY(pages.at(i).contains(group.at(i)));
        const ClassVariant &variant = pack.variants().at(i);
        QVERIFY(pages.at(i).contains(QStringLiteral("C = %1").arg(variant.hidden.c)));
        // Its code at the top, and again where the sheet says how to open it.
        QVERIFY2(pages.at(i).contains(QStringLiteral("Код варианта: %1").arg(variant.code)),
                 qPrintable(pages.at(i)));
        QCOMPARE(pages.at(i).count(variant.code), 2);
        // Greek copies as Greek: μ, not the micro sign µ that PT Sans
        // draws with the same glyph.
        QVERIFY2(pages.at(i).contains(QStringLiteral("\nμ =")), qPrintable(pages.at(i)));
        QVERIFY(pages.at(i).contains(QStringLiteral("\nλ =")));
        QVERIFY(!pages.at(i).contains(QChar(0xB5)));
        QVERIFY(pages.at(i).contains(QStringLiteral("C — шифртекст, полученный от отправителя")));
        QVERIFY(pages.at(i).contains(QStringLiteral("(r · M) mod n =")));
        // The answers are not on the student's sheet.
        QVERIFY(!pages.at(i).contains(QStringLiteral("%1").arg(variant.cipher.c)));
    }

    // Written again only when asked: the earlier files are named.
    const FileFault unasked = pack.write(out);
    QCOMPARE(unasked.earlierPack, ClassPack::fileNames());
    QVERIFY2(unasked.reason().contains(QStringLiteral("уже лежит набор вариантов")),
             qPrintable(unasked.reason()));
    QCOMPARE(ClassPack::earlierSeed(out), QStringLiteral("42"));
    QVERIFY(!pack.write(out, nullptr, ClassPack::Progress(), true).failed());
    QCOMPARE(entries(out).size(), 4);
    QCOMPARE(entries(folder.path()), QStringList { QStringLiteral("группа") });
}

// Several variants a page, and every number of each under its title.
void tst_classpack::answerKeyHoldsEveryNumber()
{
    const int count = 12;
    const ClassPack pack(7, classVariants(7, count));
    const QString path = folder.filePath(QStringLiteral("answers.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pack.answersPdf());
    file.close();
    const QString text = pdfText(path);
    // Once under «Ключи», once in the line of the report's «Итоги».
    QCOMPARE(text.count(QStringLiteral("μ = ")), 2 * count);
    QCOMPARE(text.count(QStringLiteral("λ = ")), 2 * count);
    QVERIFY(!text.contains(QChar(0xB5)));
    const int pages = text.count(QLatin1Char('\f'));
    QVERIFY2(pages >= 1 && pages <= count / 3, qPrintable(QString::number(pages)));
    // Each block found by its title and code, as a teacher finds a report's.
    const auto title = [&pack](int i) {
        return QStringLiteral("Вариант %1 Код варианта: %2")
                .arg(i + 1)
                .arg(pack.variants().at(i).code);
    };
    for (int i = 0; i < count; ++i) {
        const int start = text.indexOf(title(i));
        const int end = i + 1 < count ? text.indexOf(title(i + 1)) : text.size();
        QVERIFY2(start >= 0 && end > start, qPrintable(QString::number(i + 1)));
        const QStringList words =
                text.mid(start, end - start).split(QRegularExpression(QStringLiteral("[\\s;,]+")));
        for (const VariantColumn &column : variantColumns()) {
            const QString value = QString::number(column.value(pack.variants().at(i)));
            QVERIFY2(words.contains(value),
                     qPrintable(QStringLiteral("%1 = %2 in variant %3")
                                        .arg(QLatin1String(column.csvName), value)
                                        .arg(i + 1)));
        }
    }
}

// The numbers of a text in their order, the 1 and 2 of m1 and m2 left out.
static QStringList numbersIn(QString text)
{
    text.remove(QStringLiteral("m1")).remove(QStringLiteral("m2"));
    QStringList numbers;
    QRegularExpressionMatchIterator found =
            QRegularExpression(QStringLiteral("\\d+")).globalMatch(text);
    while (found.hasNext())
        numbers.append(found.next().captured());
    return numbers;
}

// A report of the variant opened by its code and the variant's block in
// the key: the block has the code, and the report's «Итоги» in their order.
void tst_classpack::answerKeyMatchesTheReport()
{
    const QVector<ClassVariant> variants = classVariants(99, 2);
    Exercise exercise;
    exercise.openVariant(variants.at(1));
    const QString report = Report(exercise).document().toPlainText();
    QVERIFY(report.contains(variants.at(1).code));
    const int from = report.indexOf(QStringLiteral("Итоги"));
    const int to = report.indexOf(QStringLiteral("Самопроверка"), from);
    QVERIFY(from >= 0 && to > from);
    const QStringList summary = numbersIn(report.mid(from, to - from));
    QCOMPARE(summary.size(), 18);

    const QString path = folder.filePath(QStringLiteral("answers.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ClassPack(99, variants).answersPdf());
    file.close();
    const QString key = pdfText(path);
    const int block = key.indexOf(QStringLiteral("Код варианта: %1").arg(variants.at(1).code));
    QVERIFY(block >= 0);
    const int line = key.indexOf(QStringLiteral("Итоги отчёта:"), block);
    const int end = key.indexOf(QStringLiteral("Скрыто"), line);
    QVERIFY(line >= 0 && end > line);
    QCOMPARE(numbersIn(key.mid(line, end - line)), summary);
}

void tst_classpack::refusalsLeaveNothing_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the folder is a file") << QStringLiteral("file") << QStringLiteral("file")
                                          << QStringLiteral("вместо папки стоит файл");
    QTest::newRow("a file under a file") << QStringLiteral("file/sub") << QStringLiteral("file")
                                         << QStringLiteral("вместо папки стоит файл");
    QTest::newRow("tasks.pdf is a folder")
            << QStringLiteral("here") << QStringLiteral("here/tasks.pdf/")
            << QStringLiteral("уже есть папка");
}

void tst_classpack::refusalsLeaveNothing()
{
    QFETCH(QString, in);
    QFETCH(QString, blocker);
    QFETCH(QString, reason);
    QTemporaryDir root;
    if (blocker.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(root.path()).mkpath(blocker));
    } else {
        QFile file(root.filePath(blocker));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList before = entries(root.path());
    QStringList paths;
    const FileFault fault = ClassPack(1, classVariants(1, 2)).write(root.filePath(in), &paths);
    QVERIFY(fault.failed());
    QVERIFY2(fault.reason().contains(reason), qPrintable(fault.reason()));
    QVERIFY(paths.isEmpty());
    QCOMPARE(entries(root.path()), before);
    if (QFileInfo(root.filePath(in)).isDir())
        QCOMPARE(entries(root.filePath(in)), QStringList { QStringLiteral("tasks.pdf") });
}

// The CSV fits under the limit and the task sheets do not: neither is left,
// nor the folder made for them.
void tst_classpack::fullDiskLeavesNothing()
{
    QTemporaryDir root;
    const QString out = root.filePath(QStringLiteral("new/class"));
    FileFault fault;
    {
        FileSizeLimit limit(8000);
        QVERIFY(limit.isSet());
        fault = ClassPack(3, classVariants(3, 30)).write(out);
    }
    QVERIFY(fault.failed());
    QVERIFY2(fault.reason().contains(QStringLiteral("больше, чем разрешено")),
             qPrintable(fault.reason()));
    QVERIFY(entries(root.path()).isEmpty());
}

void tst_classpack::failureAtEachStepLeavesOnePack_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("placed");
    QTest::newRow("making the folder") << int(PackFolder::MakeFolder) << 1 << false;
    QTest::newRow("locking it") << int(PackFolder::Lock) << 1 << false;
    QTest::newRow("making the staging folder") << int(PackFolder::Stage) << 1 << false;
    QTest::newRow("linking the other files") << int(PackFolder::CarryOver) << 1 << false;
    for (int file = 1; file <= 4; ++file)
        QTest::addRow("writing file %d", file) << int(PackFolder::WriteFile) << file << false;
    QTest::newRow("the exchange") << int(PackFolder::Exchange) << 1 << false;
    QTest::newRow("writing through a link") << int(PackFolder::WriteThrough) << 1 << false;
    // The new pack is in place; what is left of the earlier one goes with
    // the next run.
    QTest::newRow("removing the earlier pack") << int(PackFolder::Clear) << 1 << true;
}

// A folder with an earlier pack and a teacher's own files beside it, one of
// the pack's files a link to a file elsewhere: a failure at any step leaves
// every byte, permission and link as it was, and says why; a success
// replaces the whole pack and keeps the rest.
void tst_classpack::failureAtEachStepLeavesOnePack()
{
    QFETCH(int, step);
    QFETCH(int, time);
    QFETCH(bool, placed);
    QTemporaryDir root;
    const QString out = root.filePath(QStringLiteral("class"));
    QVERIFY(!ClassPack(5, classVariants(5, group)).write(out).failed());
    QVERIFY(QDir(out).mkpath(QStringLiteral("marked/week 1")));
    QFile names(QDir(out).filePath(QStringLiteral("names.txt")));
    QVERIFY(names.open(QIODevice::WriteOnly) && names.write("Иванов Иван\n") > 0);
    names.close();
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("shared")));
    const QString shared = root.filePath(QStringLiteral("shared/answers.pdf"));
    QVERIFY(QFile::rename(QDir(out).filePath(QStringLiteral("answers.pdf")), shared));
    QVERIFY(QFile::link(shared, QDir(out).filePath(QStringLiteral("answers.pdf"))));
    QVERIFY(::chmod(QFile::encodeName(QDir(out).filePath(QStringLiteral("variants.csv"))), 0600)
            == 0);
    QVERIFY(::chmod(QFile::encodeName(out), 0750) == 0);
    // Root writes a teacher's folder: it stays the teacher's.
    const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    QVERIFY(::chown(QFile::encodeName(out), owner, gid_t(-1)) == 0);
    const QMap<QString, QByteArray> before = snapshot(root.path());

    const QVector<ClassVariant> variants = classVariants(6, group);
    FileFault fault;
    {
        const InjectedFault injected(PackFolder::Step(step), time);
        fault = ClassPack(6, variants).write(out, nullptr, ClassPack::Progress(), true);
    }
    if (!placed) {
        QVERIFY(fault.failed());
        QVERIFY2(fault.reason().contains(QStringLiteral("сообщил об ошибке записи")),
                 qPrintable(fault.reason()));
        QCOMPARE(snapshot(root.path()), before);
        return;
    }
    QVERIFY2(!fault.failed(), qPrintable(fault.reason()));
    const auto mode = [](const QString &path) {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0
                ? int(status.st_mode & 07777)
                : -1;
    };
    QCOMPARE(contents(out + QStringLiteral("/variants.csv")), variantsCsv(variants));
    QCOMPARE(mode(out + QStringLiteral("/variants.csv")), 0600);
    QCOMPARE(mode(out), 0750);
    struct stat folderStatus = {};
    QCOMPARE(::stat(QFile::encodeName(out).constData(), &folderStatus), 0);
    QCOMPARE(folderStatus.st_uid, owner);
    QCOMPARE(contents(out + QStringLiteral("/moodle.xml")), moodleXml(6, variants));
    const QMap<QString, QByteArray> after = snapshot(root.path());
    for (const QString &pdf :
         { QStringLiteral("class/tasks.pdf"), QStringLiteral("shared/answers.pdf") }) {
        QVERIFY(after.value(pdf) != before.value(pdf));
        QVERIFY(contents(root.filePath(pdf)).startsWith("%PDF"));
    }
    for (const char *kept : { "class/answers.pdf", "class/names.txt", "class/marked/week 1" })
        QCOMPARE(after.value(QLatin1String(kept)), before.value(QLatin1String(kept)));
    QCOMPARE(entries(root.path()).size(), 3);

    // The next run clears what was left.
    QVERIFY(!ClassPack(7, classVariants(7, 1))
                     .write(out, nullptr, ClassPack::Progress(), true)
                     .failed());
    QCOMPARE(entries(root.path()),
             QStringList({ QStringLiteral("class"), QStringLiteral("shared") }));
}

void tst_classpack::withoutExchange_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<bool>("lastFails");
    QTest::addColumn<QString>("reason");
    const int exchange = PackFolder::Exchange;
    const int stage = PackFolder::Stage;
    QTest::newRow("no exchange, into an empty folder")
            << exchange << int(EINVAL) << false << false << QString();
    QTest::newRow("no exchange, the last file fails") << exchange << int(EINVAL) << false << true
                                                      << QStringLiteral("сообщил об ошибке записи");
    QTest::newRow("a mount point, into an empty folder")
            << exchange << int(EBUSY) << false << false << QString();
    QTest::newRow("no exchange, over an earlier pack")
            << exchange << int(EINVAL) << true << false
            << QStringLiteral("нельзя заменить другой одним шагом");
    QTest::newRow("no room beside, into an empty folder")
            << stage << int(EACCES) << false << false << QString();
    QTest::newRow("no room beside, the last file fails")
            << stage << int(EACCES) << false << true << QStringLiteral("сообщил об ошибке записи");
    QTest::newRow("no room beside, over an earlier pack")
            << stage << int(EACCES) << true << false << QStringLiteral("нет права записывать");
}

// Where folders cannot be exchanged, or nothing made beside the folder, a
// folder with no earlier pack takes the files one by one, and a failure at
// the last takes the others out again; over an earlier pack, nothing is
// written.
void tst_classpack::withoutExchange()
{
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(bool, earlier);
    QFETCH(bool, lastFails);
    QFETCH(QString, reason);
    QTemporaryDir root;
    const QString out = root.filePath(QStringLiteral("class"));
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("class")));
    QFile names(QDir(out).filePath(QStringLiteral("names.txt")));
    QVERIFY(names.open(QIODevice::WriteOnly) && names.write("Иванов Иван\n") > 0);
    names.close();
    if (earlier)
        QVERIFY(!ClassPack(5, classVariants(5, 1)).write(out).failed());
    const QMap<QString, QByteArray> before = snapshot(root.path());

    // The fourth file's rename fails, after three are in.
    PackFolder::injectFaults([=, renames = 0](PackFolder::Step at) mutable {
        if (at == PackFolder::Step(step))
            return error;
        return at == PackFolder::WriteThrough && ++renames == 4 && lastFails ? EIO : 0;
    });
    const FileFault fault =
            ClassPack(6, classVariants(6, 1)).write(out, nullptr, ClassPack::Progress(), true);
    PackFolder::injectFaults(PackFolder::Fault());
    if (!reason.isEmpty()) {
        QVERIFY2(fault.reason().contains(reason), qPrintable(fault.reason()));
        QCOMPARE(snapshot(root.path()), before);
        return;
    }
    QVERIFY2(!fault.failed(), qPrintable(fault.reason()));
    QCOMPARE(entries(out).size(), 5);
    QCOMPARE(contents(QDir(out).filePath(QStringLiteral("variants.csv"))),
             variantsCsv(classVariants(6, 1)));
    QCOMPARE(entries(root.path()), QStringList { QStringLiteral("class") });
}

// The folder of --out a link, a file of the pack a link into the folder:
// both links stay links, and the files they lead to get the pack.
void tst_classpack::linksAreWrittenThrough()
{
    QTemporaryDir root;
    const QString real = root.filePath(QStringLiteral("2026"));
    const QString link = root.filePath(QStringLiteral("current"));
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("2026")));
    QVERIFY(QFile::link(QStringLiteral("2026"), link));
    QFile kept(QDir(real).filePath(QStringLiteral("variants-autumn.csv")));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    QVERIFY(QFile::link(QStringLiteral("variants-autumn.csv"),
                        QDir(real).filePath(QStringLiteral("variants.csv"))));

    const QVector<ClassVariant> variants = classVariants(9, 2);
    QVERIFY(!ClassPack(9, variants).write(link, nullptr, ClassPack::Progress(), true).failed());
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(QDir(real).filePath(QStringLiteral("variants.csv"))).isSymLink());
    QCOMPARE(contents(kept.fileName()), variantsCsv(variants));
    QCOMPARE(entries(root.path()),
             QStringList({ QStringLiteral("2026"), QStringLiteral("current") }));
    QCOMPARE(entries(real).size(), 5);
}

// A second writer into a folder that another holds is refused, and leaves
// the folder as it was.
void tst_classpack::oneRunAtATime()
{
    QTemporaryDir root;
    const int held = ::open(QFile::encodeName(root.path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    const FileFault fault = ClassPack(1, classVariants(1, 1)).write(root.path());
    ::close(held);
    QCOMPARE(fault.error, EWOULDBLOCK);
    QVERIFY2(fault.reason().contains(QStringLiteral("другой запуск")), qPrintable(fault.reason()));
    QVERIFY(entries(root.path()).isEmpty());
    QVERIFY(!ClassPack(1, classVariants(1, 1)).write(root.path()).failed());
}

// What an interrupted run left beside the folder and cannot be taken away
// (here a subfolder the folder holds too, which is never merged) stops the
// next run with a reason that names it, and the earlier pack stays.
void tst_classpack::leftoverThatStays()
{
    QTemporaryDir root;
    const QString out = root.filePath(QStringLiteral("class"));
    QVERIFY(!ClassPack(5, classVariants(5, 1)).write(out).failed());
    QVERIFY(QDir(out).mkpath(QStringLiteral("notes")));
    const QString leftover = root.filePath(
            QStringLiteral(".paillier-staged-")
            + QString::fromLatin1(QCryptographicHash::hash("class", QCryptographicHash::Sha256)
                                          .toHex()
                                          .left(16)));
    QVERIFY(QDir(leftover).mkpath(QStringLiteral("notes/kept")));
    const QMap<QString, QByteArray> before = snapshot(out);

    const FileFault fault =
            ClassPack(6, classVariants(6, 1)).write(out, nullptr, ClassPack::Progress(), true);
    QVERIFY(fault.failed());
    QCOMPARE(fault.leftover, leftover);
    QVERIFY2(fault.reason().contains(QStringLiteral("«%1»").arg(leftover)),
             qPrintable(fault.reason()));
    QCOMPARE(snapshot(out), before);

    QVERIFY(QDir(leftover).removeRecursively());
    QVERIFY(!ClassPack(6, classVariants(6, 1))
                     .write(out, nullptr, ClassPack::Progress(), true)
                     .failed());
}

// A write-protected file of an earlier pack is never replaced, --replace
// or not: for root, whom no permission stops, the write is made as the
// user nobody in a folder anyone may write to.
void tst_classpack::writeProtectedFileIsKept()
{
    QTemporaryDir root;
    const QString out = root.filePath(QStringLiteral("class"));
    QVERIFY(!ClassPack(5, classVariants(5, 1)).write(out).failed());
    // The others anyone may write to, nobody too.
    for (const QString &name : ClassPack::fileNames())
        QVERIFY(::chmod(QFile::encodeName(QDir(out).filePath(name)).constData(), 0666) == 0);
    const QString key = QDir(out).filePath(QStringLiteral("answers.pdf"));
    QVERIFY(::chmod(QFile::encodeName(key).constData(), 0444) == 0);
    for (const QString &folder : { root.path(), out })
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    const QMap<QString, QByteArray> before = snapshot(root.path());

    FileFault fault;
    if (::geteuid() == 0) {
        QVERIFY(::setegid(65534) == 0 && ::seteuid(65534) == 0);
        fault = ClassPack(6, classVariants(6, 1)).write(out, nullptr, ClassPack::Progress(), true);
        QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);
    } else {
        fault = ClassPack(6, classVariants(6, 1)).write(out, nullptr, ClassPack::Progress(), true);
    }
    QCOMPARE(fault.error, EACCES);
    QCOMPARE(fault.existing, key);
    QVERIFY2(fault.reason().contains(QStringLiteral("защищён от записи")),
             qPrintable(fault.reason()));
    QCOMPARE(snapshot(root.path()), before);
}

// A teacher types a seed, a count and a folder and presses «Создать»: the
// files are those of the command line, and the window's own draws go on as
// if nothing had been drawn.
void tst_classpack::dialogEndToEnd()
{
    const QByteArray expectedCsv = variantsCsv(classVariants(12345, 4));
    seedDraws(99);
    nextDraw();
    const int expectedDraw = nextDraw();
    seedDraws(99);
    nextDraw();

    ClassDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *seed = dialog.findChild<QLineEdit *>(QStringLiteral("seedLineEdit"));
    auto *count = dialog.findChild<QSpinBox *>(QStringLiteral("countSpinBox"));
    auto *out = dialog.findChild<QLineEdit *>(QStringLiteral("folderLineEdit"));
    auto *create = dialog.findChild<QPushButton *>(QStringLiteral("createPushButton"));
    auto *outcome = dialog.findChild<QLabel *>(QStringLiteral("outcomeLabel"));
    QVERIFY(seed && count && out && create && outcome);
    // A fresh seed is shown for the teacher to note.
    QVERIFY(!seed->text().isEmpty());

    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("12345x"));
    QCOMPARE(seed->text(), QStringLiteral("12345"));
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("4"));
    QTest::keyClick(count, Qt::Key_Tab);
    // Qt Test types only ASCII keys.
    const QString path = folder.filePath(QStringLiteral("from-the-window"));
    out->selectAll();
    QTest::keyClicks(out, path);
    QSignalSpy done(&dialog, &ClassDialog::filesDone);
    QTest::mouseClick(create, Qt::LeftButton);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), true);

    QCOMPARE(entries(path),
             QStringList({ QStringLiteral("answers.pdf"), QStringLiteral("moodle.xml"),
                           QStringLiteral("tasks.pdf"), QStringLiteral("variants.csv") }));
    QFile csv(QDir(path).filePath(QStringLiteral("variants.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), expectedCsv);
    QVERIFY2(outcome->text().contains(path), qPrintable(outcome->text()));
    QCOMPARE(nextDraw(), expectedDraw);
}

void tst_classpack::dialogAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("kept") << false;
    QTest::newRow("replaced") << true;
}

// «Создать» over a folder that holds an earlier pack asks first, in plain
// text, naming the folder and the earlier seed; only «Заменить» replaces it.
void tst_classpack::dialogAsksBeforeReplacing()
{
    QFETCH(bool, replace);
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("<b>class</b>"));
    QVERIFY(!ClassPack(5, classVariants(5, 2)).write(path).failed());
    const QByteArray earlier = contents(QDir(path).filePath(QStringLiteral("variants.csv")));

    ClassDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *seed = dialog.findChild<QLineEdit *>(QStringLiteral("seedLineEdit"));
    auto *out = dialog.findChild<QLineEdit *>(QStringLiteral("folderLineEdit"));
    auto *create = dialog.findChild<QPushButton *>(QStringLiteral("createPushButton"));
    auto *outcome = dialog.findChild<QLabel *>(QStringLiteral("outcomeLabel"));
    QVERIFY(seed && out && create && outcome);
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("6"));
    out->selectAll();
    QTest::keyClicks(out, path);

    QString asked;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, &dialog, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = box->text();
        format = box->textFormat();
        for (QAbstractButton *button : box->buttons()) {
            if ((box->buttonRole(button) == QMessageBox::AcceptRole) == replace)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    QSignalSpy done(&dialog, &ClassDialog::filesDone);
    QTest::mouseClick(create, Qt::LeftButton);
    QCOMPARE(done.count(), 1);
    QVERIFY2(asked.contains(QStringLiteral("«%1»").arg(path)), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("начальным числом 5")), qPrintable(asked));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(done.first().first().toBool(), replace);
    const QByteArray now = contents(QDir(path).filePath(QStringLiteral("variants.csv")));
    QCOMPARE(now == earlier, !replace);
    QCOMPARE(ClassPack::earlierSeed(path), replace ? QStringLiteral("6") : QStringLiteral("5"));
    QVERIFY2(outcome->text().contains(replace ? QStringLiteral("Готово")
                                              : QStringLiteral("прежний набор в папке остался")),
             qPrintable(outcome->text()));
}

void tst_classpack::dialogRefusesANamesFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    const char nul[] = "Иванов Иван\r\n\0\r\n";
    QTest::newRow("a NUL byte") << QByteArray(nul, sizeof nul - 1)
                                << QStringLiteral("в файле имён нулевой байт (строка 2)");
    QTest::newRow("a long name") << QByteArray(
            101, 'x') << QStringLiteral("в файле имён имя длиннее 100 знаков (строка 1)");
    // Read no further than shows it too large.
    if (QFileInfo::exists(QStringLiteral("/dev/zero")))
        QTest::newRow("endless") << QByteArray() << QStringLiteral("файл имён больше 1 МиБ");
}

// The teacher picks a names file that will not do: the dialog says why and
// where, and writes nothing.
void tst_classpack::dialogRefusesANamesFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    QString names = QStringLiteral("/dev/zero");
    if (!file.isEmpty()) {
        names = folder.filePath(QStringLiteral("names.txt"));
        QFile list(names);
        QVERIFY(list.open(QIODevice::WriteOnly));
        QCOMPARE(list.write(file), qint64(file.size()));
    }
    const QString path = folder.filePath(QStringLiteral("refused"));

    ClassDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *namesEntry = dialog.findChild<QLineEdit *>(QStringLiteral("namesLineEdit"));
    auto *out = dialog.findChild<QLineEdit *>(QStringLiteral("folderLineEdit"));
    auto *create = dialog.findChild<QPushButton *>(QStringLiteral("createPushButton"));
    auto *outcome = dialog.findChild<QLabel *>(QStringLiteral("outcomeLabel"));
    QVERIFY(namesEntry && out && create && outcome);
    QTest::keyClicks(namesEntry, names);
    out->selectAll();
    QTest::keyClicks(out, path);
    QTest::mouseClick(create, Qt::LeftButton);
    QTRY_VERIFY(!outcome->text().isEmpty());
    QCOMPARE(outcome->text(), QStringLiteral("Файл имён не подходит: %1.").arg(reason));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(tst_classpack)

#include "tst_classpack.moc"
