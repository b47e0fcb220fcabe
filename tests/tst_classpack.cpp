// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classdialog.h"
#include "classpack.h"
#include "drawseed.h"
#include "filesizelimit.h"
#include "programfont.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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
    void refusalsLeaveNothing_data();
    void refusalsLeaveNothing();
    void fullDiskLeavesNothing();
    void dialogEndToEnd();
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

    // Written again, the same bytes replace the old files.
    QVERIFY(!pack.write(out).failed());
    QCOMPARE(entries(out).size(), 4);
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
    QCOMPARE(text.count(QStringLiteral("μ = ")), count);
    QCOMPARE(text.count(QStringLiteral("λ = ")), count);
    QVERIFY(!text.contains(QChar(0xB5)));
    const int pages = text.count(QLatin1Char('\f'));
    QVERIFY2(pages >= 1 && pages <= count / 3, qPrintable(QString::number(pages)));
    for (int i = 0; i < count; ++i) {
        const int start = text.indexOf(QStringLiteral("Вариант %1\n").arg(i + 1));
        const int end = i + 1 < count ? text.indexOf(QStringLiteral("Вариант %1\n").arg(i + 2))
                                      : text.size();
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
