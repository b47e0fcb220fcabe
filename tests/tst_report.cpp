// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "drawseed.h"
#include "mainwindow.h"
#include "paillier.h"
#include "report.h"
#include "windowdriver.h"
#include "windowinvariants.h"
#include "working.h"
#include "workingwindow.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <memory>

// The lab report of the worked key p = 7, q = 11 with the draws g = 2 and
// k = 3, the message 5 and its cipher text 167 received back: saved as a PDF
// and read back as a teacher's PDF reader would, printed, and refused a
// place it cannot be written to.
class tst_report : public QObject, private WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void holdsEveryNumberOfTheWalk();
    void expandsTheKeysPowerBitByBit();
    void carriesItsFonts();
    void header_data();
    void header();
    void printsTheSavedText();
    void printAsksForAPrinter();
    void saveAsksWhereAndWritesThere();
    void cancelledSaveWritesNothing();
    void overwriteIsAsked();
    void unwritablePlaceIsRefused_data();
    void unwritablePlaceIsRefused();
    void failedSaveLosesNothingOnScreen();
    void listsTheFirstEntryOfEachCheckedStep();

private:
    // The text a PDF reader extracts, page layout kept when asked.
    QString pdfText(const QString &path, bool layout = false);
    QString saveWalk();
    QFileDialog *fileDialog() const;
    // The dialog's file name entry, once the keyboard is in it.
    static QLineEdit *fileNameEntry(QFileDialog *dialog);
    // Ctrl+S, the path typed into the dialog's file name, and Return.
    QLineEdit *typeSavePath(const QString &path);
    void saveAs(const QString &path);
    // Runs what, then answers the modal dialog it opens with answer.
    void answerModal(const std::function<void()> &what,
                     const std::function<void(QWidget *)> &answer);

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

void tst_report::initTestCase()
{
    QVERIFY(folder.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils, installed by scripts/setup-deps --tests) is missing; "
              "the PDF cannot be read back");
}

void tst_report::init()
{
    state = PaillierState();
    setDrawSeed(std::nullopt);
    window = std::make_unique<MainWindow>();
    setWindow(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_report::cleanup()
{
    window.reset();
    setDrawSeed(std::nullopt);
}

QString tst_report::pdfText(const QString &path, bool layout)
{
    QProcess reader;
    QStringList arguments;
    if (layout)
        arguments << QStringLiteral("-layout");
    reader.start(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return QString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

QString tst_report::saveWalk()
{
    walkGuideRoad();
    const QString path = folder.filePath(QStringLiteral("walk.pdf"));
    QString error;
    if (!Report(window->exercise()).save(path, &error))
        return QString();
    return path;
}

QFileDialog *tst_report::fileDialog() const
{
    for (QFileDialog *dialog : window->findChildren<QFileDialog *>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// A student types once the entry has the keyboard, which Qt 6 hands to a
// dialog a moment after it shows; keys sent before then miss the dialog's
// Return handling and never save.
QLineEdit *tst_report::fileNameEntry(QFileDialog *dialog)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name || !QTest::qWaitFor([name] { return name->hasFocus(); }))
        return nullptr;
    return name;
}

// Ctrl+S as the student presses it, and the path typed over the suggested
// name; the entry is left for the key that answers the dialog.
QLineEdit *tst_report::typeSavePath(const QString &path)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QFileDialog *dialog = fileDialog();
    QLineEdit *name = dialog ? fileNameEntry(dialog) : nullptr;
    if (name) {
        name->selectAll();
        QTest::keyClicks(name, path);
    }
    return name;
}

void tst_report::saveAs(const QString &path)
{
    QLineEdit *name = typeSavePath(path);
    QVERIFY(name);
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(!fileDialog());
}

void tst_report::answerModal(const std::function<void()> &what,
                             const std::function<void(QWidget *)> &answer)
{
    bool answered = false;
    // The modal dialog's own event loop runs the timer.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        answer(QApplication::activeModalWidget());
        answered = true;
    });
    what();
    QTRY_VERIFY(answered);
}

// Every number of the walk, each as a whole number in the extracted text.
void tst_report::holdsEveryNumberOfTheWalk()
{
    const QString path = saveWalk();
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QString::fromUtf8("Криптосистема Пэйе — отчёт о лабораторной работе")),
             qPrintable(text));
    for (const int number : { 7, 11, 77, 5929, 30, 2, 5853, 76, 3, 3155, 32, 167, 5545, 72, 5 }) {
        const QRegularExpression whole(QStringLiteral("(^|[^0-9])%1([^0-9]|$)").arg(number));
        QVERIFY2(text.contains(whole), qPrintable(QString::number(number) + "\n\nin:\n" + text));
    }
    QVERIFY(text.contains(QString::fromUtf8("ни одно число не проверено")));
    // The steps in the order of the exercise, the decryption last.
    int at = 0;
    for (const char *title : { "Шаги 1–2", "Шаги 3–4", "Шаг 5", "Шаги 6–7", "Шаги 8–9" }) {
        const int found = text.indexOf(QString::fromUtf8(title), at);
        QVERIFY2(found >= at, title);
        at = found;
    }
}

// Paper cannot be clicked: every modular power stands expanded, each bit's
// line as the core computes it, in order.
void tst_report::expandsTheKeysPowerBitByBit()
{
    const QString path = saveWalk();
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path, true).simplified();
    const QString title =
            QString::fromUtf8("2^30 mod 5929 по шагам: показатель 30 = 11110 в двоичной записи");
    int at = text.indexOf(title);
    QVERIFY2(at >= 0, qPrintable(text));
    const PowerWorking power = powerWorking(2, 30, 5929);
    QCOMPARE(power.result, 5853);
    qint64 result = 1;
    for (size_t i = 0; i < power.steps.size(); ++i) {
        const PowerStep &step = power.steps[i];
        QString row = QString::fromUtf8("бит %1 = %2: 2^%3 ≡ %4")
                              .arg(i)
                              .arg(step.multiplies ? 1 : 0)
                              .arg(qint64(1) << i)
                              .arg(step.power);
        if (step.multiplies) {
            row += QString::fromUtf8("; результат %1 · %2 ≡ %3")
                           .arg(result)
                           .arg(step.power)
                           .arg(step.result);
            result = step.result;
        }
        const int found = text.indexOf(row, at);
        QVERIFY2(found > at, qPrintable(row + "\n\nafter:\n" + text.mid(at, 1500)));
        at = found;
    }
    // 3^77 is the longest expansion of the walk; it is not folded away.
    QVERIFY(text.contains(QString::fromUtf8(
            "3^77 mod 5929 по шагам: показатель 77 = 1001101 в двоичной записи")));
    QVERIFY(text.contains(QString::fromUtf8("бит 6 = 1: 3^64")));
}

// Cyrillic and Greek are drawn from the program's faces, embedded in the
// file, so the report reads alike on a machine that has none of them.
void tst_report::carriesItsFonts()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        QSKIP("pdffonts (poppler-utils) is missing");
    const QString path = saveWalk();
    QVERIFY(!path.isEmpty());
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), { path });
    QVERIFY(fonts.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
    QVERIFY(!lines.isEmpty());
    bool ptSans = false;
    bool lato = false;
    for (const QString &line : lines) {
        ptSans = ptSans || line.contains(QLatin1String("PTSans"));
        lato = lato || line.contains(QLatin1String("Lato"));
        // The columns emb, sub and uni: embedded, and mapped to Unicode so
        // that the text can be searched and copied.
        QVERIFY2(line.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+yes\\b"))),
                 qPrintable(line));
    }
    QVERIFY(ptSans);
    QVERIFY(lato);
    const QString text = pdfText(path);
    for (const char *greek : { "λ = НОК(p − 1, q − 1) = НОК(6, 10) = 30", "μ" })
        QVERIFY2(text.contains(QString::fromUtf8(greek)), greek);
}

void tst_report::header_data()
{
    QTest::addColumn<bool>("seeded");
    QTest::newRow("teacher's seed") << true;
    QTest::newRow("clock") << false;
}

// The version, the moment the report was made, and the seed only when a
// teacher gave one: a seed of the clock would tell the teacher nothing.
void tst_report::header()
{
    QFETCH(bool, seeded);
    if (seeded)
        setDrawSeed(20894u);
    walkGuideRoad();
    const QDateTime made(QDate(2026, 12, 16), QTime(9, 5));
    const QString text = Report(window->exercise(), {}, made).document().toPlainText();
    QVERIFY2(text.contains(QStringLiteral("версия " PAILLIER_TEST_VERSION)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("16.12.2026 09:05")));
    QVERIFY(text.contains(QStringLiteral("p = 7, q = 11")));
    QCOMPARE(text.contains(QStringLiteral("20894")), seeded);
    QCOMPARE(text.contains(QString::fromUtf8("Начальное число")), seeded);
}

// «Печать…» sends the very document that «Сохранить отчёт…» writes.
void tst_report::printsTheSavedText()
{
    walkGuideRoad();
    const Report report(window->exercise());
    const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
    QVERIFY(report.save(saved));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    report.print(&printer);
    const QString text = pdfText(saved);
    QVERIFY(text.contains(QStringLiteral("5545")));
    const QString printedText = pdfText(printed);
    QCOMPARE(printedText.simplified(), text.simplified());
}

void tst_report::printAsksForAPrinter()
{
    walkGuideRoad();
    QString asked;
    answerModal([this] { QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier); },
                [&asked](QWidget *modal) {
                    asked = QLatin1String(modal->metaObject()->className());
                    qobject_cast<QDialog *>(modal)->reject();
                });
    QCOMPARE(asked, QStringLiteral("QPrintDialog"));
    QVERIFY(windowFault(window.get()).isEmpty());
}

// Ctrl+S offers a Russian, dated name in the documents folder; the student
// types another place into the dialog and the report is written there.
void tst_report::saveAsksWhereAndWritesThere()
{
    walkGuideRoad();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QFileDialog *dialog = fileDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    const QString suggested = Report::defaultPath();
    QCOMPARE(QFileInfo(suggested).fileName(),
             QString::fromUtf8("Отчёт Пэйе %1.pdf")
                     .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    QCOMPARE(dialog->selectedFiles(), QStringList { suggested });

    QLineEdit *name = fileNameEntry(dialog);
    QVERIFY(name);
    // Without a suffix: the dialog adds .pdf.
    const QString chosen = folder.filePath(QStringLiteral("lab"));
    name->selectAll();
    QTest::keyClicks(name, chosen);
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(pdfText(chosen + QStringLiteral(".pdf")).contains(QStringLiteral("167")));
    QVERIFY(!QFileInfo::exists(suggested));
}

// Nothing is saved without the student asking: Escape writes nothing.
void tst_report::cancelledSaveWritesNothing()
{
    walkGuideRoad();
    const QString suggested = Report::defaultPath();
    QVERIFY2(!QFileInfo::exists(suggested), qPrintable(suggested + " exists before the test"));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QFileDialog *dialog = fileDialog();
    QVERIFY(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!fileDialog());
    QVERIFY(!QFileInfo::exists(suggested));
    QVERIFY(window->findChildren<QMessageBox *>().isEmpty());
}

// An existing file is replaced only once the student says so.
void tst_report::overwriteIsAsked()
{
    walkGuideRoad();
    const QString path = folder.filePath(QStringLiteral("earlier.pdf"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier work");
    earlier.close();

    for (const bool replace : { false, true }) {
        QLineEdit *name = typeSavePath(path);
        QVERIFY(name);
        QFileDialog *dialog = fileDialog();
        QString question;
        answerModal([name] { QTest::keyClick(name, Qt::Key_Return); },
                    [&question, replace](QWidget *modal) {
                        auto *box = qobject_cast<QMessageBox *>(modal);
                        QVERIFY(box);
                        question = box->text();
                        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                    });
        QVERIFY2(question.contains(QLatin1String("earlier.pdf")), qPrintable(question));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        if (replace) {
            QTRY_VERIFY(!fileDialog());
            QVERIFY(content.startsWith("%PDF"));
        } else {
            QCOMPARE(content, QByteArray("earlier work"));
            QVERIFY(dialog->isVisible());
            dialog->reject();
            QTRY_VERIFY(!fileDialog());
        }
    }
}

void tst_report::unwritablePlaceIsRefused_data()
{
    // Places that stop root too, who writes into any folder.
    QTest::addColumn<QString>("place");
    QTest::newRow("inside a file") << QStringLiteral("file/report.pdf");
    QTest::newRow("missing folder") << QStringLiteral("missing/report.pdf");
}

void tst_report::unwritablePlaceIsRefused()
{
    QFETCH(QString, place);
    QFile file(folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    walkGuideRoad();
    const QString path = folder.filePath(place);
    QString error;
    QVERIFY(!Report(window->exercise()).save(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

// The refusal is said in Russian, with the path, and the window keeps every
// result as it was.
void tst_report::failedSaveLosesNothingOnScreen()
{
    walkGuideRoad();
    QFile file(folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = folder.filePath(QStringLiteral("file/report.pdf"));
    saveAs(path);

    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = window->findChild<QMessageBox *>()) && box->isVisible());
    QCOMPARE(box->windowTitle(), QString::fromUtf8("Отчёт не сохранён"));
    QVERIFY2(box->text().contains(path), qPrintable(box->text()));
    QVERIFY(box->informativeText().contains(QString::fromUtf8("вычисления в окне не затронуты")));
    QVERIFY(!QFileInfo::exists(path));
    box->button(QMessageBox::Ok)->click();

    QCOMPARE(entry("cryptedPLineEdit")->text(), QStringLiteral("167"));
    QCOMPARE(text("decryptedLabel"), QStringLiteral("5"));
    QCOMPARE(entry("resultCryptLineEdit")->text(), QStringLiteral("167"));
    QVERIFY(windowFault(window.get()).isEmpty());
    QVERIFY(window->exercise().decryption.has_value());
}

// The student's first number for each step checked by hand, as typed, and
// whether it was right; a step revealed before any number counts as shown.
void tst_report::listsTheFirstEntryOfEachCheckedStep()
{
    walkGuideRoad();
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    auto *working = window->findChild<WorkingWindow *>();
    QVERIFY(working && working->isChecking());
    const auto entry = [working](const char *id) {
        return working->findChild<QLineEdit *>(QLatin1String("check:") + QLatin1String(id));
    };
    QVERIFY(entry("lambda") && entry("u"));
    QTest::keyClicks(entry("lambda"), QStringLiteral("30"));
    QTest::keyClick(entry("lambda"), Qt::Key_Return);
    QTest::keyClicks(entry("u"), QStringLiteral("5852"));
    QTest::keyClick(entry("u"), Qt::Key_Return);
    entry("u")->clear();
    QTest::keyClicks(entry("u"), QStringLiteral("5853"));
    QTest::keyClick(entry("u"), Qt::Key_Return);
    auto *reveal = working->findChild<QPushButton *>(QStringLiteral("reveal:lu"));
    QVERIFY(reveal);
    QTest::mouseClick(reveal, Qt::LeftButton);

    const QString path = folder.filePath(QStringLiteral("checked.pdf"));
    saveAs(path);
    const QString text = pdfText(path, true).simplified();
    const int section = text.indexOf(QString::fromUtf8("Самопроверка"));
    QVERIFY2(section >= 0, qPrintable(text));
    const QString checks = text.mid(section);
    for (const char *line :
         { "Верно с первой попытки: 1 из 3 проверенных чисел.", "λ = НОК(p − 1, q − 1) 30 верно 30",
           "u = g^λ mod n² 5852 неверно 5853",
           "L(u) = (u − 1) / n — показано программой до ответа 76" })
        QVERIFY2(checks.contains(QString::fromUtf8(line)),
                 qPrintable(line + ("\n\nin:\n" + checks)));
    // Steps not checked are not listed.
    QVERIFY(!checks.contains(QString::fromUtf8("μ = L(u)^−1 mod n")));
}

QTEST_MAIN(tst_report)
#include "tst_report.moc"
