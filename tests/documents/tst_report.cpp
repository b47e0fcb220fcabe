// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "authordialog.h"
#include "drawseed.h"
#include "filesizelimit.h"
#include "mainwindow.h"
#include "paillier.h"
#include "report.h"
#include "reportprinting.h"
#include "windowdriver.h"
#include "windowinvariants.h"
#include "working.h"
#include "workingwindow.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <utility>

#include <sys/resource.h>

// The lab report of the worked key p = 7, q = 11 with the draws g = 2 and
// k = 3, the message 5 and its cipher text 167 received back: saved as a PDF
// and read back as a teacher's PDF reader would, printed, and refused a
// place it cannot be written to. The tests run in a fresh home folder of
// their own (see main), so that they see whatever the program writes there.
Q_DECLARE_METATYPE(ReportAuthor)

class tst_report : public QObject, private WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void holdsEveryNumberOfTheWalk();
    void expandsTheKeysPowerBitByBit();
    void raisesThePowers();
    void tablesKeepTheirHeaderWithTheirRows();
    void countsInRussian_data();
    void countsInRussian();
    void carriesItsFonts();
    void header_data();
    void header();
    void printsTheSavedText();
    void printAsksForAPrinter();
    void saveAsksWhereAndWritesThere();
    void savedFromTheWorkingWindowSaysSoThere();
    void cancelledSaveWritesNothing();
    void overwriteIsAsked();
    void unwritablePlaceIsRefused_data();
    void unwritablePlaceIsRefused();
    void failedSaveLosesNothingOnScreen();
    void listsTheFirstEntryOfEachCheckedStep();
    void datesInEveryLocale_data();
    void datesInEveryLocale();
    void printerThatDoesNotStartIsReported();
    void saveUnderAFileSizeLimitKeepsTheEarlierReport_data();
    void saveUnderAFileSizeLimitKeepsTheEarlierReport();
    void printToAFileWritesTheReport();
    void printToAFileUnderAFileSizeLimitKeepsTheEarlierReport();
    void typedNameIsOneFile_data();
    void typedNameIsOneFile();
    void messagesShowTextAsText();
    void openingAndCancellingWritesNothing();
    void defaultFolder_data();
    void defaultFolder();
    void firstPageSaysWhoseAndSums_data();
    void firstPageSaysWhoseAndSums();
    void fileNameOfTheAuthor_data();
    void fileNameOfTheAuthor();
    void authorAskedFirstAndNeverAPath();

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
    // Ctrl+P, a file typed into the print dialog and «Печать»; Qt's own
    // question whether to replace an existing file is answered yes.
    void printToFile(const QString &path);
    // The window active again after a dialog, as the student clicks it,
    // so that its shortcuts reach it; before a modal dialog is answered,
    // whose timer this would run.
    void activate();
    void press(Qt::Key key);
    // Ctrl+S or Ctrl+P, and «Далее» in the dialog that asks whose report it
    // is, as it was filled in before.
    void askReport(Qt::Key key);
    // That dialog, while it is shown.
    AuthorDialog *authorDialog() const;
    // The message box over the window, once shown.
    QMessageBox *shownMessage() const;
    // The hidden files the writer uses on the way, left in folder.
    QStringList leftovers() const;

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
    askReport(Qt::Key_S);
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

namespace {

// «Печать» as the student clicks it: Qt checks the file only then, not in
// accept().
void clickPrint(QDialog *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons && buttons->button(QDialogButtonBox::Ok));
    buttons->button(QDialogButtonBox::Ok)->click();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder under a folder, hidden ones included, with its size
// and time of change.
QStringList snapshot(const QString &folder)
{
    QStringList found;
    QDirIterator files(folder,
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        found << QStringLiteral("%1 %2 %3")
                         .arg(file.filePath())
                         .arg(file.size())
                         .arg(file.lastModified().toMSecsSinceEpoch());
    }
    found.sort();
    return found;
}

// The date, the time and the file name of a report made at 23:03 on
// 16 December 2026: ASCII digits in ISO order, and no other digits anywhere
// on the page, whatever the locale.
QString datesFault(const QString &fileName, const QString &text)
{
    if (fileName != QString::fromUtf8("Отчёт Пэйе 2026-12-16.pdf"))
        return QStringLiteral("file name: ") + fileName;
    if (!text.contains(QString::fromUtf8("Отчёт составлен 2026-12-16 23:03")))
        return QStringLiteral("header: ") + text.left(400);
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() > 0x7f)
            return QStringLiteral("digit U+%1 in: ").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                    + text;
    }
    return QString();
}

// A PDF's text with its lines run together and without the page numbers at
// the pages' feet: the same document on another page breaks elsewhere, and
// a reader puts the number where the page ends.
QString withoutPageNumbers(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString &line) {
                                   bool number = false;
                                   line.trimmed().toInt(&number);
                                   return number;
                               }),
                lines.end());
    return lines.join(QLatin1Char(' ')).simplified();
}

// Keystrokes of any text, Cyrillic too, which QTest::keyClicks under Qt 5
// takes only in Latin-1: a key event a character, as a keyboard layout
// gives it.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QDateTime reportMade()
{
    return QDateTime(QDate(2026, 12, 16), QTime(23, 3));
}

// The child's part of datesInEveryLocale: the guide's road walked in the
// locale this process started in, and the report's file name and text
// written out.
int printDatesOfThisLocale()
{
    state = PaillierState();
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    WindowDriver driver(&window);
    driver.walkGuideRoad();
    const QString text = Report(window.exercise(), {}, reportMade()).document().toPlainText();
    const QString out = QLocale::system().name() + QLatin1Char('\n')
            + QLocale::system().toString(12) + QLatin1Char('\n')
            + Report::fileName(reportMade().date()) + QLatin1Char('\n') + text;
    fputs(out.toUtf8().constData(), stdout);
    return 0;
}

} // namespace

void tst_report::activate()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_report::press(Qt::Key key)
{
    activate();
    askReport(key);
}

void tst_report::askReport(Qt::Key key)
{
    QTest::keyClick(window.get(), key, Qt::ControlModifier);
    AuthorDialog *dialog = authorDialog();
    QVERIFY(dialog);
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons && buttons->button(QDialogButtonBox::Ok));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

AuthorDialog *tst_report::authorDialog() const
{
    auto *dialog = window->findChild<AuthorDialog *>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void tst_report::printToFile(const QString &path)
{
    activate();
    answerModal([this] { askReport(Qt::Key_P); },
                [path](QWidget *modal) {
                    auto *dialog = qobject_cast<QPrintDialog *>(modal);
                    QVERIFY(dialog);
                    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
                    QVERIFY(name && name->isEnabled());
                    name->setText(path);
                    // Qt's dialog asks itself before a file is replaced.
                    QTimer::singleShot(0, dialog, [dialog] {
                        auto *question =
                                qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                        if (QAbstractButton *yes =
                                    question ? question->button(QMessageBox::Yes) : nullptr)
                            yes->click();
                    });
                    clickPrint(dialog);
                });
}

QMessageBox *tst_report::shownMessage() const
{
    for (QMessageBox *box : window->findChildren<QMessageBox *>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

QStringList tst_report::leftovers() const
{
    return QDir(folder.path())
            .entryList({ QStringLiteral(".paillier-*") }, QDir::Files | QDir::Hidden);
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
    // Paper raises the exponents, which a PDF's text then gives right after
    // the base: 2³⁰ reads back as 230.
    const QString title =
            QString::fromUtf8("230 mod 5929 по шагам: показатель 30 = 11110 в двоичной записи");
    int at = text.indexOf(title);
    QVERIFY2(at >= 0, qPrintable(text));
    const PowerWorking power = powerWorking(2, 30, 5929);
    QCOMPARE(power.result, 5853);
    qint64 result = 1;
    for (size_t i = 0; i < power.steps.size(); ++i) {
        const PowerStep &step = power.steps[i];
        QString row = QString::fromUtf8("бит %1 = %2: 2%3 ≡ %4")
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
    QVERIFY(text.contains(
            QString::fromUtf8("377 mod 5929 по шагам: показатель 77 = 1001101 в двоичной записи")));
    QVERIFY(text.contains(QString::fromUtf8("бит 6 = 1: 364")));
}

// On paper a power is set as print sets it, the exponent raised, where the
// working window writes 2^30 for a copy to keep.
void tst_report::raisesThePowers()
{
    walkGuideRoad();
    const Report report(window->exercise());
    const QTextDocument &document = report.document();
    QVERIFY(!document.toPlainText().contains(QLatin1Char('^')));
    QTextCursor found = document.find(QString::fromUtf8("230 mod 5929 по шагам"));
    QVERIFY(!found.isNull());
    QTextCursor exponent = found;
    // A cursor's format is that of the character before it: 2, then 3.
    exponent.setPosition(found.selectionStart() + 1);
    QCOMPARE(exponent.charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);
    exponent.setPosition(found.selectionStart() + 2);
    QCOMPARE(exponent.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

// A table's header row is declared so, which makes the page layout repeat
// it on a new page and never leave it alone at a page's foot: Euclid's
// tables and the self-check's alike.
void tst_report::tablesKeepTheirHeaderWithTheirRows()
{
    walkGuideRoad();
    QVector<CheckResult> checks;
    checks.append({ QStringLiteral("lambda"),
                    QStringLiteral("λ"),
                    30,
                    QStringLiteral("30"),
                    CheckResult::Right,
                    {} });
    const Report report(window->exercise(), checks);
    int tables = 0;
    for (QTextBlock block = report.document().begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        const QTextTable *table = cursor.currentTable();
        if (!table || table->cellAt(0, 0).firstCursorPosition().block() != block)
            continue;
        ++tables;
        QCOMPARE(table->format().headerRowCount(), 1);
    }
    // The key's Euclid table and the self-check's.
    QVERIFY2(tables >= 2, qPrintable(QString::number(tables)));
}

void tst_report::countsInRussian_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("sentence");
    const char *const one = "Верно с первой попытки: %1 из %2 проверенного числа.";
    const char *const many = "Верно с первой попытки: %1 из %2 проверенных чисел.";
    for (const auto &[checked, form] :
         { std::pair(1, one), std::pair(2, many), std::pair(4, many), std::pair(5, many),
           std::pair(11, many), std::pair(21, one), std::pair(22, many) })
        QTest::addRow("%d", checked)
                << checked << QString::fromUtf8(form).arg((checked + 1) / 2).arg(checked);
}

// "из" takes the genitive, of one number or of many.
void tst_report::countsInRussian()
{
    QFETCH(int, checked);
    QFETCH(QString, sentence);
    QVector<CheckResult> checks;
    for (int i = 0; i < checked; ++i)
        checks.append({ QStringLiteral("step%1").arg(i),
                        QStringLiteral("x%1").arg(i),
                        i,
                        QString::number(i),
                        i % 2 == 0 ? CheckResult::Right : CheckResult::Wrong,
                        {} });
    const Report report(ExerciseResults(), checks);
    const QString text = report.document().toPlainText();
    QVERIFY2(text.contains(sentence), qPrintable(text));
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
    // Copied and searched as Greek: μ, never the micro sign µ, which PT Sans
    // draws with the same glyph.
    QVERIFY(!text.contains(QChar(0xB5)));

    // φ too, with λ taken as φ(n) from the menu.
    QAction *totient = nullptr;
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text().startsWith(QStringLiteral("λ = φ(n)")))
            totient = action;
    }
    QVERIFY(totient);
    totient->trigger();
    const QString phiPath = folder.filePath(QStringLiteral("phi.pdf"));
    QVERIFY(Report(window->exercise()).save(phiPath));
    const QString phiText = pdfText(phiPath);
    QVERIFY2(phiText.contains(QStringLiteral("λ = φ(n)")), qPrintable(phiText));
    QVERIFY(phiText.contains(QStringLiteral("μ")));
    QVERIFY(!phiText.contains(QChar(0xB5)));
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
    QVERIFY2(text.contains(QString::fromUtf8("Отчёт составлен 2026-12-16 09:05")),
             qPrintable(text));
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
    sendToPrinter(report, &printer);
    const QString text = pdfText(saved);
    QVERIFY(text.contains(QStringLiteral("5545")));
    const QString printedText = pdfText(printed);
    QCOMPARE(withoutPageNumbers(printedText), withoutPageNumbers(text));
}

void tst_report::printAsksForAPrinter()
{
    walkGuideRoad();
    QString asked;
    answerModal([this] { askReport(Qt::Key_P); },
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
    askReport(Qt::Key_S);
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
    QCOMPARE(window->statusBar()->currentMessage(),
             QString::fromUtf8("Отчёт сохранён в файл «%1».")
                     .arg(QDir::toNativeSeparators(chosen + QStringLiteral(".pdf"))));
}

// Ctrl+S in the working window: the report is saved, the working window
// says so and comes back with the focus where it was.
void tst_report::savedFromTheWorkingWindowSaysSoThere()
{
    walkGuideRoad();
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    auto *working = window->findChild<WorkingWindow *>();
    QVERIFY(working && working->isChecking());
    QApplication::setActiveWindow(working);
    QVERIFY(QTest::qWaitForWindowActive(working));
    QWidget *focused = working->focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
    AuthorDialog *author = authorDialog();
    QVERIFY(author);
    QTest::mouseClick(author->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QFileDialog *dialog = fileDialog();
    QVERIFY(dialog);
    QLineEdit *name = fileNameEntry(dialog);
    QVERIFY(name);
    const QString chosen = folder.filePath(QStringLiteral("from the working.pdf"));
    name->selectAll();
    QTest::keyClicks(name, chosen);
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(QFileInfo::exists(chosen));
    auto *note = working->findChild<QLabel *>(QStringLiteral("workingNote"));
    QVERIFY(note);
    QCOMPARE(
            note->text(),
            QString::fromUtf8("Отчёт сохранён в файл «%1».").arg(QDir::toNativeSeparators(chosen)));
    QTRY_COMPARE(QApplication::activeWindow(), working);
    QCOMPARE(working->focusWidget(), focused);
}

// Nothing is saved without the student asking: Escape writes nothing.
void tst_report::cancelledSaveWritesNothing()
{
    walkGuideRoad();
    const QString suggested = Report::defaultPath();
    QVERIFY2(!QFileInfo::exists(suggested), qPrintable(suggested + " exists before the test"));
    askReport(Qt::Key_S);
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
    // In Russian, from the kind of error, not the system's English.
    QVERIFY2(error.contains(QString::fromUtf8("папк")), qPrintable(error));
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
    QVERIFY(window->exercise().results().decryption.has_value());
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
    // P(M) reduced modulo n instead of n²: the slip is named.
    QTest::keyClicks(entry("cipher/c"), QStringLiteral("13"));
    QTest::keyClick(entry("cipher/c"), Qt::Key_Return);

    // The report counts as the line at the top of the check does.
    auto *score = working->findChild<QLabel *>(QStringLiteral("check:score"));
    QVERIFY(score);
    QCOMPARE(score->text(),
             QStringLiteral("Верно с первой попытки: 1 из 3, показано: 1, "
                            "осталось: 42"));

    const QString path = folder.filePath(QStringLiteral("checked.pdf"));
    saveAs(path);
    const QString text = pdfText(path, true).simplified();
    // Page 1's summary holds the score; the section at the end, each entry.
    QVERIFY2(text.contains(QString::fromUtf8("Самопроверка 1 из 3 верно с первой попытки")),
             qPrintable(text));
    const int section = text.lastIndexOf(QString::fromUtf8("Самопроверка"));
    QVERIFY2(section >= 0, qPrintable(text));
    const QString checks = text.mid(section);
    for (const char *line : { "Верно с первой попытки: 1 из 3 проверенных чисел. Показано "
                              "программой: 1, осталось: 42.",
                              "λ 30 верно 30", "u: бит 4, произведение 5852 неверно 5853",
                              "L(u) — показано программой до ответа 76",
                              "P(M) 13 неверно: 13 — остаток по модулю n = 77" })
        QVERIFY2(checks.contains(QString::fromUtf8(line)),
                 qPrintable(line + ("\n\nin:\n" + checks)));
    // Steps not checked are not listed.
    QVERIFY(!checks.contains(QString::fromUtf8("μ")));
}

void tst_report::datesInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    // Arabic-Indic, Persian and Bengali digits; PT Sans has no Bengali
    // digits at all, which were drawn as boxes.
    QTest::newRow("ar_EG") << QStringLiteral("ar_EG");
    QTest::newRow("fa_IR") << QStringLiteral("fa_IR");
    QTest::newRow("bn_BD") << QStringLiteral("bn_BD");
}

// The date in the file name and on paper in ASCII digits and ISO order.
// Qt's default locale is one way to get there; Qt 5 formats dates in the
// system's locale, which only the environment a process starts in sets, so
// the road is walked again in a child started in that locale.
void tst_report::datesInEveryLocale()
{
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    walkGuideRoad();
    const QString text = Report(window->exercise(), {}, reportMade()).document().toPlainText();
    const QString name = Report::fileName(reportMade().date());
    QLocale::setDefault(before);
    QString fault = datesFault(name, text);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale + QStringLiteral(".UTF-8"));
    environment.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--dates-of-this-locale") });
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines =
            QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 3);
    // The child did run in that locale, whose own digits are not ASCII.
    QCOMPARE(lines[0], locale);
    QVERIFY2(lines[1] != QLatin1String("12"), qPrintable(lines[1]));
    fault = datesFault(lines[2], lines.mid(3).join(QLatin1Char('\n')));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A printer that does not start the job is told; here one whose output
// cannot even be opened.
void tst_report::printerThatDoesNotStartIsReported()
{
    walkGuideRoad();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("missing/printed.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!sendToPrinter(Report(window->exercise()), &printer));
}

void tst_report::saveUnderAFileSizeLimitKeepsTheEarlierReport_data()
{
    QTest::addColumn<int>("limit");
    // Chunks of more than 16 KiB went straight through Qt 5.15's QSaveFile,
    // which then kept a truncated file; and one byte short of the report.
    for (const int kib : { 8, 16 })
        QTest::newRow(qPrintable(QStringLiteral("%1 KiB").arg(kib))) << kib * 1024;
    QTest::newRow("half the report") << -2;
    QTest::newRow("one byte short") << -1;
}

// As a student whose home folder is nearly full: the report saved over an
// earlier one through the dialog, under ulimit -f. The earlier report stays
// byte for byte, and the student reads why.
void tst_report::saveUnderAFileSizeLimitKeepsTheEarlierReport()
{
    QFETCH(int, limit);
    walkGuideRoad();
    const QString path = folder.filePath(QStringLiteral("limited.pdf"));
    QVERIFY(Report(window->exercise()).save(path));
    const QByteArray earlier = contents(path);
    if (limit == -2)
        limit = earlier.size() / 2;
    else if (limit < 0)
        limit = earlier.size() - 1;
    QVERIFY(earlier.size() > limit);
    QLineEdit *name = typeSavePath(path);
    QVERIFY(name);
    {
        const FileSizeLimit sizeLimit { rlim_t(limit) };
        QVERIFY(sizeLimit.isSet());
        answerModal([name] { QTest::keyClick(name, Qt::Key_Return); },
                    [](QWidget *modal) {
                        qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Yes)->click();
                    });
    }
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = shownMessage()));
    QCOMPARE(box->windowTitle(), QString::fromUtf8("Отчёт не сохранён"));
    QVERIFY2(box->text().contains(path), qPrintable(box->text()));
    QVERIFY2(box->informativeText().contains(QString::fromUtf8(
                     "отчёт больше, чем разрешено записывать в один файл (ограничение размера "
                     "файла). Файл, который там был, не изменён.")),
             qPrintable(box->informativeText()));
    box->button(QMessageBox::Ok)->click();
    QVERIFY(!fileDialog());
    QCOMPARE(contents(path), earlier);
    QCOMPARE(leftovers(), QStringList());
    QVERIFY(windowFault(window.get()).isEmpty());
}

// «Печать в файл», with no printer on the machine, writes the report as
// «Сохранить отчёт…» does.
void tst_report::printToAFileWritesTheReport()
{
    walkGuideRoad();
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this machine has a printer; the dialog would not start on a file");
    // Suggested where the save dialog would put it.
    QString suggested;
    activate();
    answerModal([this] { askReport(Qt::Key_P); },
                [&suggested](QWidget *modal) {
                    auto *name = modal->findChild<QLineEdit *>(QStringLiteral("filename"));
                    QVERIFY(name);
                    suggested = name->text();
                    qobject_cast<QDialog *>(modal)->reject();
                });
    QCOMPARE(suggested, Report::defaultPath());
    QVERIFY(!QFileInfo::exists(suggested));

    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    printToFile(path);
    QVERIFY(!shownMessage());
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QStringLiteral("5545")), qPrintable(text));
    const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
    QVERIFY(Report(window->exercise()).save(saved));
    // The same text, on the page the print dialog chose.
    QCOMPARE(withoutPageNumbers(text), withoutPageNumbers(pdfText(saved)));
    QCOMPARE(leftovers(), QStringList());
}

void tst_report::printToAFileUnderAFileSizeLimitKeepsTheEarlierReport()
{
    walkGuideRoad();
    const QString path = folder.filePath(QStringLiteral("limited.pdf"));
    QVERIFY(Report(window->exercise()).save(path));
    const QByteArray earlier = contents(path);
    {
        const FileSizeLimit sizeLimit { rlim_t(24 * 1024) };
        QVERIFY(sizeLimit.isSet());
        printToFile(path);
    }
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = shownMessage()));
    QCOMPARE(box->windowTitle(), QString::fromUtf8("Отчёт не напечатан в файл"));
    QVERIFY2(box->text().contains(path), qPrintable(box->text()));
    QVERIFY2(box->informativeText().contains(QString::fromUtf8("ограничение размера файла")),
             qPrintable(box->informativeText()));
    box->button(QMessageBox::Ok)->click();
    QCOMPARE(contents(path), earlier);
    QCOMPARE(leftovers(), QStringList());
}

void tst_report::typedNameIsOneFile_data()
{
    QTest::addColumn<QString>("typed");
    // The file written, or nothing when the file system refuses the name.
    QTest::addColumn<QString>("written");
    QTest::newRow("quote") << QStringLiteral("a\"b'c.pdf") << QStringLiteral("a\"b'c.pdf");
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('x')) + QStringLiteral(".pdf")
                               << QString(251, QLatin1Char('x')) + QStringLiteral(".pdf");
    QTest::newRow("256 bytes") << QString(252, QLatin1Char('x')) + QStringLiteral(".pdf")
                               << QString();
    QTest::newRow("newline") << QStringLiteral("a\nb.pdf") << QStringLiteral("a\nb.pdf");
    QTest::newRow("Cyrillic") << QString::fromUtf8("Отчёт Иванова.pdf")
                              << QString::fromUtf8("Отчёт Иванова.pdf");
    // Two bytes a letter: short enough for Qt's dialog, which counts
    // letters, too long for the file system, which counts bytes.
    QTest::newRow("Cyrillic, 256 bytes")
            << QString(126, QChar(0x0436)) + QStringLiteral(".pdf") << QString();
    QTest::newRow("markup") << QStringLiteral("<u>report.pdf") << QStringLiteral("<u>report.pdf");
    QTest::newRow("no suffix") << QStringLiteral("lab") << QStringLiteral("lab.pdf");
}

// The name typed (here pasted) into the dialog is one file in the folder
// shown, whatever it holds; a name the file system refuses is said over the
// dialog, which stays open with nothing written.
void tst_report::typedNameIsOneFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    walkGuideRoad();
    const QString names = folder.filePath(QStringLiteral("names"));
    QDir(names).removeRecursively();
    QVERIFY(QDir().mkdir(names));
    const QStringList home = snapshot(QDir::homePath());

    press(Qt::Key_S);
    QFileDialog *dialog = fileDialog();
    QVERIFY(dialog);
    dialog->setDirectory(names);
    QLineEdit *name = fileNameEntry(dialog);
    QVERIFY(name);
    name->selectAll();
    QApplication::clipboard()->setText(typed);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), typed);
    QTest::keyClick(name, Qt::Key_Return);

    if (written.isEmpty()) {
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = dialog->findChild<QMessageBox *>()) && box->isVisible());
        QVERIFY2(box->text().contains(QString::fromUtf8("имя файла длиннее, чем принимает "
                                                        "файловая система папки")),
                 qPrintable(box->text()));
        QVERIFY(box->informativeText().contains(QString::fromUtf8("Сократите имя")));
        box->button(QMessageBox::Ok)->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(name->text(), typed);
        QCOMPARE(QDir(names).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        dialog->reject();
        QTRY_VERIFY(!fileDialog());
        return;
    }
    QTRY_VERIFY(!fileDialog());
    QVERIFY(!shownMessage());
    QCOMPARE(QDir(names).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { written });
    QVERIFY(contents(QDir(names).filePath(written)).startsWith("%PDF"));
    // Nothing lands anywhere else, the home folder least of all.
    QCOMPARE(snapshot(QDir::homePath()), home);
}

// A path, a typed name or a file name is shown as typed in every message,
// the program's and Qt's own: "<u>" stays "<u>", never an underline.
void tst_report::messagesShowTextAsText()
{
    walkGuideRoad();
    QFile file(folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const auto plain = [](QMessageBox *box, const QString &shown) {
        QVERIFY(box);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        int holding = 0;
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().contains(shown)) {
                ++holding;
                QCOMPARE(label->textFormat(), Qt::PlainText);
            }
        }
        QVERIFY2(holding > 0, qPrintable(box->text()));
    };

    // The program's message of a failed save: the path and the folder.
    const QString path = folder.filePath(QStringLiteral("file/<u>report.pdf"));
    saveAs(path);
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = shownMessage()));
    plain(box, QStringLiteral("<u>report.pdf"));
    QVERIFY(box->informativeText().contains(QString::fromUtf8("вместо папки стоит файл")));
    box->button(QMessageBox::Ok)->click();

    // The question before a file is replaced.
    const QString earlier = folder.filePath(QStringLiteral("<b>earlier.pdf"));
    QVERIFY(Report(window->exercise()).save(earlier));
    QLineEdit *name = typeSavePath(earlier);
    QVERIFY(name);
    answerModal([name] { QTest::keyClick(name, Qt::Key_Return); },
                [&plain](QWidget *modal) {
                    auto *question = qobject_cast<QMessageBox *>(modal);
                    plain(question, QStringLiteral("<b>earlier.pdf"));
                    question->button(QMessageBox::No)->click();
                });
    fileDialog()->reject();
    QTRY_VERIFY(!fileDialog());

    // Qt's print dialog's own warning, here of a file name that is a folder.
    const QString folderName = folder.filePath(QStringLiteral("<i>folder"));
    QVERIFY(QDir().mkdir(folderName));
    bool warned = false;
    activate();
    answerModal([this] { askReport(Qt::Key_P); },
                [&](QWidget *modal) {
                    auto *dialog = qobject_cast<QPrintDialog *>(modal);
                    QVERIFY(dialog);
                    dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(folderName);
                    QTimer::singleShot(0, dialog, [&] {
                        auto *warning =
                                qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                        plain(warning, QStringLiteral("<i>folder"));
                        warned = true;
                        warning->button(QMessageBox::Ok)->click();
                    });
                    clickPrint(dialog);
                    QVERIFY(dialog->isVisible());
                    dialog->reject();
                });
    QVERIFY(warned);
}

// Opening either dialog and cancelling it writes nothing: not the report,
// and not Qt's own history of folders (~/.config/QtProject.conf).
void tst_report::openingAndCancellingWritesNothing()
{
    walkGuideRoad();
    const QStringList before = snapshot(QDir::homePath());
    press(Qt::Key_S);
    QFileDialog *dialog = fileDialog();
    QVERIFY(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!fileDialog());
    // Qt's dialog writes its settings as it is deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->findChildren<QFileDialog *>().isEmpty());
    activate();
    answerModal([this] { askReport(Qt::Key_P); },
                [](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    QCOMPARE(snapshot(QDir::homePath()), before);
}

void tst_report::defaultFolder_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");
    // Why neither folder will do, or nothing when one will.
    QTest::addColumn<QString>("problem");
    QTest::newRow("documents") << "home/with documents"
                               << "home/with documents/Documents" << QString();
    QTest::newRow("home") << "home/without documents"
                          << "home/without documents" << QString();
    QTest::newRow("HOME unset") << QString() << "/Documents"
                                << QString::fromUtf8("папка документов «/Documents» — её нет; "
                                                     "домашняя папка не задана (переменная HOME "
                                                     "пуста)");
    QTest::newRow("HOME a file") << "file"
                                 << "file/Documents"
                                 << QString::fromUtf8("папка документов «%1/Documents» — её нет; "
                                                      "домашняя папка «%1» — это файл, а не папка");
    QTest::newRow("HOME missing") << "missing"
                                  << "missing/Documents"
                                  << QString::fromUtf8("папка документов «%1/Documents» — её нет; "
                                                       "домашняя папка «%1» — её нет");
}

// The documents folder, else the home folder; when neither is a folder that
// takes a file, the dialog says why and leaves the folder and the name to
// the student, and the program creates no home folder.
void tst_report::defaultFolder()
{
    QFETCH(QString, home);
    QFETCH(QString, expected);
    QFETCH(QString, problem);
    const QByteArray kept = qgetenv("HOME");
    const auto restore = qScopeGuard([kept] { qputenv("HOME", kept); });
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("home/with documents/Documents")));
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("home/without documents")));
    QFile file(folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString homePath = home.isEmpty() ? QString() : folder.filePath(home);
    if (home.isEmpty())
        qunsetenv("HOME");
    else
        qputenv("HOME", QFile::encodeName(homePath));
    if (!expected.startsWith(QLatin1Char('/')))
        expected = folder.filePath(expected);
    problem = problem.arg(homePath);

    const Report::Folder chosen = Report::defaultFolder();
    QCOMPARE(chosen.path, expected);
    if (problem.isEmpty())
        QCOMPARE(chosen.problem, QString());
    else
        QVERIFY2(chosen.problem.contains(problem), qPrintable(chosen.problem));

    walkGuideRoad();
    press(Qt::Key_S);
    QFileDialog *dialog = fileDialog();
    QVERIFY(dialog);
    auto *note = dialog->findChild<QLabel *>(QStringLiteral("note"));
    if (problem.isEmpty()) {
        QVERIFY(!note);
        QCOMPARE(dialog->selectedFiles(),
                 QStringList { QDir(expected).filePath(Report::fileName()) });
    } else {
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), chosen.problem);
        QVERIFY(note->text().contains(Report::fileName()));
        QCOMPARE(dialog->accessibleDescription(), chosen.problem);
        // Not the current folder, nor a name that Return would save.
        QCOMPARE(dialog->directory().absolutePath(),
                 QFileInfo(expected).isDir() ? expected : QDir::rootPath());
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), QString());
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!fileDialog());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (home == QLatin1String("missing"))
        QVERIFY(!QFileInfo::exists(homePath));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("file"))).isFile());
}

void tst_report::firstPageSaysWhoseAndSums_data()
{
    QTest::addColumn<ReportAuthor>("author");
    QTest::addColumn<bool>("walked");
    // What page 1 shows, a table row a line (in pdftotext's layout, spaces
    // squeezed), and the words it must not.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
    const QStringList walk {
        "p 7",
        "q 11",
        "g 2",
        "k 3",
        "λ 30",
        "μ 76",
        "M 5",
        "P(M) 167",
        "Полученный шифртекст C 167",
        "D(C) 5",
        "r 3",
        "P(m) первого свойства 167",
        "D(P(m) mod n²) r 15",
        "(r · m) mod n 15",
        "P(m1), P(m2) второго свойства 167, 381",
        "D(P(m1) · P(m2) mod n²) 6",
        "(m1 + m2) mod n 6",
        "Самопроверка —",
    };
    QTest::newRow("with a name") << ReportAuthor { QString::fromUtf8("Иванова Анна"),
                                                   QString::fromUtf8("ИБ-21"), QStringLiteral("7") }
                                 << true
                                 << QStringList { "Фамилия, имя: Иванова Анна", "Группа: ИБ-21",
                                                  "Вариант: 7" }
                    + walk << QStringList();
    QTest::newRow("without one") << ReportAuthor() << true << walk
                                 << QStringList { "Фамилия", "Группа", "Вариант" };
    QTest::newRow("nothing done yet")
            << ReportAuthor { QString(), QString(), QStringLiteral("12") } << false
            << QStringList { "Вариант: 12",       "p —",           "λ —", "P(M) —", "D(C) —",
                             "(m1 + m2) mod n —", "Самопроверка —" }
            << QStringList { "Фамилия", "Группа" };
}

// Page 1 names whose report it is and holds every number of the answer key,
// so that a teacher grades from it alone.
void tst_report::firstPageSaysWhoseAndSums()
{
    QFETCH(ReportAuthor, author);
    QFETCH(bool, walked);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    if (walked) {
        walkGuideRoad();
        showTab(2);
        type("rLineEdit", "3");
        type("pMlineEdit", "167");
        type("pM1LineEdit", "167");
        type("pM2LineEdit", "381");
    }
    const QString path = folder.filePath(QStringLiteral("whose.pdf"));
    QVERIFY(!Report(window->exercise().results(), window->exercise().check().results(),
                    QDateTime::currentDateTime(), author)
                     .write(path)
                     .failed());
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 { QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-") });
    QVERIFY(reader.waitForFinished(60000) && reader.exitCode() == 0);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n'))
        lines << line.simplified();
    // A raised exponent stands on a line of its own in the reader's layout.
    const QString page = QLatin1Char(' ') + lines.join(QLatin1Char(' ')).simplified() + ' ';
    for (const QString &line : shown)
        QVERIFY2(page.contains(' ' + line + ' '),
                 qPrintable(line + " not in:\n" + lines.join('\n')));
    for (const QString &word : absent) {
        for (const QString &line : lines)
            QVERIFY2(!line.contains(word), qPrintable(line));
    }
}

void tst_report::fileNameOfTheAuthor_data()
{
    QTest::addColumn<ReportAuthor>("author");
    QTest::addColumn<QString>("expected");
    const auto name = [](const char *text) {
        return ReportAuthor { QString::fromUtf8(text), QString(), QString() };
    };
    QTest::newRow("nobody") << ReportAuthor() << "Отчёт Пэйе 2026-12-16.pdf";
    QTest::newRow("a group alone") << ReportAuthor { QString(), QStringLiteral("ИБ-21"), QString() }
                                   << "Отчёт Пэйе 2026-12-16.pdf";
    QTest::newRow("all three") << ReportAuthor { QString::fromUtf8("Иванова Анна"),
                                                 QStringLiteral("ИБ-21"), QStringLiteral("7") }
                               << "Отчёт Пэйе — Иванова Анна — вариант 7 — 2026-12-16.pdf";
    QTest::newRow("a variant alone") << ReportAuthor { QString(), QString(), QStringLiteral("3") }
                                     << "Отчёт Пэйе — вариант 3 — 2026-12-16.pdf";
    QTest::newRow("separators and quotes") << name("../..\\\"Иванова\"/Анна:*?<>|")
                                           << "Отчёт Пэйе — Иванова Анна — 2026-12-16.pdf";
    QTest::newRow("a hidden file") << name("...Анна.") << "Отчёт Пэйе — Анна — 2026-12-16.pdf";
    QTest::newRow("only dots") << name(". . ..") << "Отчёт Пэйе 2026-12-16.pdf";
    QTest::newRow("control characters") << name("Ива\tнова\nАнна\x7f\xe2\x80\xae")
                                        << "Отчёт Пэйе — Ива нова Анна — 2026-12-16.pdf";
    // 120 bytes of the name at most: 60 Cyrillic letters, 30 emoji, each
    // whole.
    QTest::newRow("overlong") << ReportAuthor { QString(300, QChar(0x042f)), QString(), QString() }
                              << "Отчёт Пэйе — " + QString(60, QChar(0x042f)) + " — 2026-12-16.pdf";
    QTest::newRow("overlong emoji")
            << ReportAuthor { QString::fromUtf8("😀").repeated(100), QString(), QString() }
            << "Отчёт Пэйе — " + QString::fromUtf8("😀").repeated(30) + " — 2026-12-16.pdf";
}

// Whatever was typed, the name is one file name a file system takes.
void tst_report::fileNameOfTheAuthor()
{
    QFETCH(ReportAuthor, author);
    QFETCH(QString, expected);
    const QString name = Report::fileName(author, QDate(2026, 12, 16));
    QCOMPARE(name, expected);
    QVERIFY(name.toUtf8().size() <= 255);
}

// Ctrl+S asks whose report it is, as a student fills it in; the name full
// of separators and quotes gives a file in the folder the dialog shows, and
// the next save starts from what was typed.
void tst_report::authorAskedFirstAndNeverAPath()
{
    walkGuideRoad();
    const QString typedName = QString::fromUtf8("../../\"Иванова\"/Анна");
    activate();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    AuthorDialog *asking = authorDialog();
    QVERIFY(asking);
    const auto entry = [asking](const char *name) {
        return asking->findChild<QLineEdit *>(QLatin1String(name));
    };
    QVERIFY(entry("nameEntry") && entry("groupEntry") && entry("variantEntry"));
    typeText(entry("nameEntry"), typedName);
    typeText(entry("groupEntry"), QStringLiteral("ИБ-21"));
    QTest::keyClicks(entry("variantEntry"), QStringLiteral("7"));
    const QStringList home = snapshot(QDir::homePath());
    QTest::mouseClick(asking->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);

    QFileDialog *dialog = fileDialog();
    QVERIFY(dialog);
    QLineEdit *name = fileNameEntry(dialog);
    QVERIFY(name);
    const QString expected =
            QString::fromUtf8("Отчёт Пэйе — Иванова Анна — вариант 7 — %1.pdf")
                    .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(name->text(), expected);
    const QString chosen = dialog->directory().absolutePath();
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(!fileDialog());
    QVERIFY(!shownMessage());
    const QString written = QDir(chosen).filePath(expected);
    QVERIFY(pdfText(written).contains(QString::fromUtf8("Фамилия, имя: ") + typedName));
    // That file and nothing else, here or anywhere under the home folder.
    QStringList now = snapshot(QDir::homePath());
    QCOMPARE(now.size(), home.size() + 1);
    QVERIFY(now.filter(written).size() == 1);

    // Asked again, the dialog holds what was typed; cancelling keeps it.
    activate();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY((asking = authorDialog()));
    QCOMPARE(entry("nameEntry")->text(), typedName);
    QCOMPARE(entry("groupEntry")->text(), QStringLiteral("ИБ-21"));
    QCOMPARE(entry("variantEntry")->text(), QStringLiteral("7"));
    entry("nameEntry")->clear();
    QTest::keyClick(asking, Qt::Key_Escape);
    QVERIFY(!authorDialog());
    QVERIFY(!fileDialog());
    activate();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY((asking = authorDialog()));
    QCOMPARE(entry("nameEntry")->text(), typedName);
    asking->reject();

    // Printing asks the same and, with no printer, offers the same name.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return;
    QString offered;
    activate();
    answerModal([this] { askReport(Qt::Key_P); },
                [&offered](QWidget *modal) {
                    auto *file = modal->findChild<QLineEdit *>(QStringLiteral("filename"));
                    QVERIFY(file);
                    offered = file->text();
                    qobject_cast<QDialog *>(modal)->reject();
                });
    QCOMPARE(QFileInfo(offered).fileName(), expected);
}

int main(int argc, char *argv[])
{
    // A fresh home folder for the whole run, before anything reads it:
    // whatever the program writes there is seen, and nothing of the
    // machine's own (its documents folder, Qt's settings) comes in.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 2 && qstrcmp(argv[1], "--dates-of-this-locale") == 0)
        return printDatesOfThisLocale();
    tst_report test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report.moc"
