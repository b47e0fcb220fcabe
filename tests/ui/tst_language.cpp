// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "checkform.h"
#include "classpack.h"
#include "classvariants.h"
#include "language.h"
#include "mainwindow.h"
#include "paillier.h"
#include "programfont.h"
#include "report.h"
#include "windowdriver.h"
#include "workingwindow.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

// The program in English: every text it shows, writes or prints, and a
// change of language while the exercise is under way.
class tst_language : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and cleanup() after it, so each test starts with
    // its own window, in Russian.
    void init();
    void cleanup();
    void everySourceTextHasItsEnglish();
    void switchingKeepsTheExercise();
    void everyWindowSpeaksEnglish();
    void filesSpeakEnglish();

private:
    // Looked up at each call and not kept, so the answer is null as long as the main window has no
    // such child, and a window made later is found.
    WorkingWindow *working() const { return window->findChild<WorkingWindow *>(); }
    QAction *menuAction(const char *source) const;
    void startChecking();
    void enter(const QString &id, const QString &keys);
    void walkToTheEnd();

    // Owned here: init() builds it and cleanup() destroys it. The driver base holds only the bare
    // pointer given to setWindow().
    std::unique_ptr<MainWindow> window;
};

namespace {

// Names a user types, and the one language named in itself in the menu.
const QStringList allowed = { QStringLiteral("Русский"), QStringLiteral("Иванова Анна"),
                              QStringLiteral("Пётр Сидоров") };

// Markup is parsed away before the search, so a name split by tags comes out whole and a letter
// written as a character reference is seen as the letter.
QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Every text a widget shows or says: its own, its tooltip, what a screen
// reader names it, and its actions'.
QStringList textsOf(QWidget *widget)
{
    QStringList texts = { widget->windowTitle(),    widget->toolTip(),
                          widget->statusTip(),      widget->whatsThis(),
                          widget->accessibleName(), widget->accessibleDescription() };
    // The casts are separate questions, not a chain: a widget adds the texts of each kind it
    // belongs to, and a plain one adds only the six above.
    if (auto *label = qobject_cast<QLabel *>(widget))
        texts << label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        texts << button->text();
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        texts << box->title();
    if (auto *entry = qobject_cast<QLineEdit *>(widget))
        texts << entry->text() << entry->placeholderText();
    if (auto *browser = qobject_cast<QTextBrowser *>(widget))
        texts << browser->toPlainText();
    if (auto *bar = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i) << bar->tabToolTip(i) << bar->accessibleTabName(i);
    }
    if (auto *status = qobject_cast<QStatusBar *>(widget))
        texts << status->currentMessage();
    if (auto *menu = qobject_cast<QMenu *>(widget))
        texts << menu->title();
    // A menu holds its items as actions, so the items of a menu that was never opened are read
    // too.
    for (const QAction *action : widget->actions())
        texts << action->text() << action->toolTip();
    return texts;
}

// Lines said once to a screen reader aside, on request: a change of
// language clears them.
QStringList textsUnder(QWidget *root, bool announced = true)
{
    // findChildren() returns only descendants, so the root's own texts are taken first. The search
    // is recursive and also reaches windows whose parent is under the root.
    QStringList texts = textsOf(root);
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (announced || widget->objectName() != QLatin1String("announcer"))
            texts << textsOf(widget);
    }
    return texts;
}

// The texts with a Cyrillic letter outside the names allowed, as the
// failure shows them.
QStringList russianIn(const QStringList &texts, const QString &where)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList found;
    for (const QString &text : texts) {
        // Only the copy loses the allowed names. "Отчёт: Иванова Анна" still leaves "Отчёт: " and
        // is reported, with the text quoted as the widget had it.
        QString rest = plain(text);
        for (const QString &name : allowed)
            rest.remove(name);
        if (rest.contains(cyrillic))
            found << where + QStringLiteral(": ") + text.left(200);
    }
    // The same text often comes from several widgets, or twice when a window is read by itself and
    // under its parent; one line for each is enough.
    found.removeDuplicates();
    return found;
}

// Gives the text of a PDF by way of the pdftotext program, or an empty string when any step fails.
// An empty string has no Russian in it, so a caller must also look for something the text has to
// contain.
QString pdfText(const QByteArray &pdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("read.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QString();
    // Closing flushes the buffered bytes; the other process would otherwise read a file cut short.
    file.close();
    QProcess reader;
    // The "-" sends the text to standard output, where it is read back without a second file.
    reader.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    // waitForFinished() is also false when the program could not be started or ran past the 60
    // seconds.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return QString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The events of a change handled, and the widgets it replaced gone.
void settle()
{
    QCoreApplication::processEvents();
    // processEvents() alone does not carry out a deleteLater() asked for at this level, so the
    // deletions are sent by hand. Without this, findChildren() could still return replaced widgets
    // with their old words.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sorted, so a translation may change the order: "%1 of %2" and "%2: %1" both give %1, %2. Repeats
// are kept, so a number used twice in one text and once in the other counts as a difference.
QStringList placeholders(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

void tst_language::init()
{
    // The language and the record are set before the window is built, so nothing left by the test
    // before gets into its first texts.
    useLanguage(Language::Russian);
    state = PaillierState();
    window = std::make_unique<MainWindow>();
    setWindow(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_language::cleanup()
{
    // The window goes first, so the return to Russian finds no main window to change.
    window.reset();
    useLanguage(Language::Russian);
}

// Finds an item by the Russian source text kept in its property, not by the text shown, so the
// same call works in both languages. The match is exact, with the "&" and the "…".
QAction *tst_language::menuAction(const char *source) const
{
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->property("paillierSourceText").toByteArray() == source)
            return action;
    }
    // qFatal() ends the program, so callers use the result without a null check.
    qFatal("no menu item %s", source);
    return nullptr;
}

void tst_language::startChecking()
{
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(working() && working()->isChecking());
}

// Types an answer into the entry "check:" plus the id, such as "check:lambda", and presses Return
// to have it judged.
void tst_language::enter(const QString &id, const QString &keys)
{
    auto *entry = working()->findChild<QLineEdit *>(QStringLiteral("check:") + id);
    QVERIFY2(entry, qPrintable(id));
    QTest::keyClicks(entry, keys);
    QTest::keyClick(entry, Qt::Key_Return);
}

// The guide's road and the third tab's numbers: every result shown.
void tst_language::walkToTheEnd()
{
    // The road comes first, since the third tab opens only after a cipher text has been decrypted
    // back to its message. Under its n = 77, both 167 and 1000 are below n² = 5929 and share no
    // factor with 77, so both properties have a result.
    walkGuideRoad();
    showTab(2);
    type("rLineEdit", QStringLiteral("3"));
    type("pMlineEdit", QStringLiteral("167"));
    type("pM1LineEdit", QStringLiteral("167"));
    type("pM2LineEdit", QStringLiteral("1000"));
}

// Each source text of the window has an English one, finished, with the
// same numbers to fill in and a mnemonic where the source has one; a text
// added to the sources and not to the file fails translations_current.
void tst_language::everySourceTextHasItsEnglish()
{
    QFile file(QStringLiteral(PAILLIER_SOURCE_DIR "/translations/paillier_en.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int messages = 0;
    QStringList faults;
    while (!xml.atEnd()) {
        // The context and the source are remembered as they go by: in a .ts file a name stands
        // before its messages, and a source before its translation.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            // The attributes are read before the text, because readElementText() moves the reader
            // on to the closing tag.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString english = xml.readElementText();
            const QString where = context + QStringLiteral(" «") + source + QStringLiteral("»");
            const auto mnemonic = [](QString text) {
                // A doubled "&&" is a plain ampersand on screen, so it is taken out first: "&Save"
                // has a mnemonic, "A && B" has none.
                return text.remove(QLatin1String("&&")).contains(QLatin1Char('&'));
            };
            // A finished translation has no type attribute; one marked unfinished, for example,
            // has. The chain names the first fault of a message, and the search for Russian below
            // runs in any case.
            if (!type.isEmpty())
                faults << where + QStringLiteral(": ") + type;
            else if (english.isEmpty())
                faults << where + QStringLiteral(": no English");
            else if (placeholders(english) != placeholders(source))
                faults << where + QStringLiteral(": ") + english;
            else if (mnemonic(source) != mnemonic(english))
                faults << where + QStringLiteral(": mnemonic ") + english;
            faults << russianIn({ english }, where);
        }
    }
    // atEnd() is also true after a parse error, so a broken file would end the loop early and look
    // like a short one with no faults.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Keeps a file with few or no messages from passing just because nothing in it was at fault.
    QVERIFY(messages > 500);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Switched while the exercise is under way, the program keeps every entry,
// result, check answer and score, and only the words change; switched back,
// every text is as it was.
void tst_language::switchingKeepsTheExercise()
{
    walkToTheEnd();
    startChecking();
    // A wrong answer on purpose: for 7 and 11, λ is lcm(6, 10) = 30, while 60 is the product 6 ·
    // 10. It leaves a slip whose words must follow the language.
    enter(QStringLiteral("lambda"), QStringLiteral("60"));
    // Typed and not yet judged: no number at all.
    QTest::keyClicks(working()->findChild<QLineEdit *>(QStringLiteral("check:u/binary")),
                     QStringLiteral("12x"));
    QTest::mouseClick(working()->findChild<QAbstractButton *>(QStringLiteral("reveal:lu")),
                      Qt::LeftButton);
    const QVector<CheckResult> checks = working()->checkResults();
    // Each entry is written as name=text, so a value that moved to another entry shows as a
    // difference. The widgets are looked up at every call, so after the switch the ones then in
    // place are read.
    const auto entries = [this] {
        QStringList texts;
        for (QLineEdit *entry : window->findChildren<QLineEdit *>())
            texts << entry->objectName() + QLatin1Char('=') + entry->text();
        for (QLineEdit *entry :
             working()->findChild<CheckForm *>()->widget()->findChildren<QLineEdit *>())
            texts << entry->objectName() + QLatin1Char('=') + entry->text();
        return texts;
    };
    const QString numbers = text("openKeyLabel") + text("closeKeyLabel") + text("decryptedLabel")
            + text("first2resultLabel") + text("label_49");
    // Shows that the road really gave results; otherwise the comparison after the switch could be
    // one of empty strings.
    QCOMPARE(text("decryptedLabel"), QStringLiteral("5"));
    settle();
    const QStringList typed = entries();
    // Taken without the announcer, whose lines a switch clears, so they could not match after the
    // way back.
    const QStringList russian = textsUnder(window.get(), false) + textsUnder(working(), false);

    menuAction("&Язык (Language)")
            ->menu()
            ->findChild<QAction *>(QStringLiteral("enLanguageAction"))
            ->trigger();
    settle();
    QCOMPARE(currentLanguage(), Language::English);
    QCOMPARE(window->windowTitle(), QStringLiteral("Paillier Cryptosystem"));
    QCOMPARE(working()->windowTitle(), QStringLiteral("Working"));
    QCOMPARE(entries(), typed);
    QCOMPARE(text("openKeyLabel") + text("closeKeyLabel") + text("decryptedLabel")
                     + text("first2resultLabel") + text("label_49"),
             numbers);
    // The sizes are compared first, so that the index below is valid in both lists.
    QCOMPARE(working()->checkResults().size(), checks.size());
    for (int i = 0; i < checks.size(); ++i) {
        const CheckResult now = working()->checkResults()[i];
        QCOMPARE(now.id, checks[i].id);
        QCOMPARE(now.firstEntry, checks[i].firstEntry);
        QCOMPARE(now.first, checks[i].first);
        QCOMPARE(now.current, checks[i].current);
        // A slip found in Russian is named in English now.
        QCOMPARE(now.firstSlip.isEmpty(), checks[i].firstSlip.isEmpty());
        QVERIFY2(russianIn({ now.firstSlip }, now.id).isEmpty(), qPrintable(now.firstSlip));
    }
    // Without at least one slip, the comparisons of slips above would hold for empty texts alone.
    QVERIFY(std::any_of(checks.cbegin(), checks.cend(),
                        [](const CheckResult &check) { return !check.firstSlip.isEmpty(); }));
    QVERIFY(working()->isChecking());
    const auto *score = working()->findChild<QLabel *>(QStringLiteral("check:score"));
    // One answer was judged, λ = 60, and it was wrong: 0 of 1. The revealed one is counted apart,
    // and "12x" not at all.
    QVERIFY2(score->text().startsWith(QStringLiteral("Right at the first try: 0 of 1, shown: 1")),
             qPrintable(score->text()));
    QCOMPARE(working()->findChild<QLabel *>(QStringLiteral("verdict:u/binary"))->text(),
             QStringLiteral("“12x” is not a whole number: only the digits 0–9."));
    QVERIFY(working()
                    ->findChild<QLabel *>(QStringLiteral("verdict:lambda"))
                    ->text()
                    .startsWith(QStringLiteral("wrong: ")));
    // Here the announcer is read too: a Russian line left in it after the switch is a fault.
    const QStringList left =
            russianIn(textsUnder(window.get()) + textsUnder(working()), QStringLiteral("switched"));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));

    // The menu shows English now, yet its item is still found by the Russian source.
    menuAction("&Язык (Language)")
            ->menu()
            ->findChild<QAction *>(QStringLiteral("ruLanguageAction"))
            ->trigger();
    settle();
    QCOMPARE(entries(), typed);
    QCOMPARE(textsUnder(window.get(), false) + textsUnder(working(), false), russian);
    for (int i = 0; i < checks.size(); ++i)
        QCOMPARE(working()->checkResults()[i].firstSlip, checks[i].firstSlip);
}

// Every window and dialog, in every state that changes a text, with no
// Russian word left.
void tst_language::everyWindowSpeaksEnglish()
{
    // init() built the window in Russian, so this test too reads a window changed while open, not
    // one built in English.
    useLanguage(Language::English);
    QCoreApplication::processEvents();
    QStringList left;
    // Collects what it finds and does not stop the test, so one run lists the Russian texts of all
    // the states, each with the name of its state.
    const auto look = [&](QWidget *root, const char *where) {
        settle();
        left << russianIn(textsUnder(root), QString::fromUtf8(where));
    };
    // A modal dialog is read and closed as it opens.
    const auto lookAtDialog = [&](const std::function<void()> &open, const char *where) {
        bool seen = false;
        // Set before open(), which does not return while a modal dialog runs its own event loop;
        // the timer fires inside that loop. Closing the dialog there lets open() return.
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            seen = true;
            look(dialog, where);
            dialog->close();
        });
        open();
        // Fails when no modal dialog came up, as then the timer's function returns with seen still
        // false.
        QTRY_VERIFY2(seen, where);
    };

    look(window.get(), "empty window");
    // Ends on tab 0, where p and q are typed next.
    for (int tab : { 1, 0 }) {
        showTab(tab);
        look(window.get(), "empty tab");
    }
    type("pLineEdit", QStringLiteral("4"));
    look(window.get(), "p not prime");
    type("qLineEdit", QStringLiteral("4"));
    retype("pLineEdit", QStringLiteral("7"));
    retype("qLineEdit", QStringLiteral("7"));
    look(window.get(), "p = q");
    // Typing adds to what an entry holds, so both are emptied before the road types its own
    // primes.
    clear("pLineEdit");
    clear("qLineEdit");
    walkToTheEnd();
    for (int tab : { 0, 1, 2 }) {
        showTab(tab);
        look(window.get(), "whole road");
    }
    retype("cryptedPLineEdit", QStringLiteral("5"));
    look(window.get(), "not a cipher text");
    menuAction("λ = φ(n) = (p − 1)(q − 1)")->trigger();
    look(window.get(), "λ as φ(n)");

    window->showWorking();
    look(working(), "working");
    startChecking();
    enter(QStringLiteral("lambda"), QStringLiteral("60"));
    enter(QStringLiteral("u/binary"), QStringLiteral("1111"));
    QTest::mouseClick(working()->findChild<QAbstractButton *>(QStringLiteral("reveal:lu")),
                      Qt::LeftButton);
    look(working(), "check with hints");

    lookAtDialog([this] { menuAction("&Свои g и k…")->trigger(); }, "own g and k");
    lookAtDialog([this] { menuAction("&Открыть вариант…")->trigger(); }, "open variant");
    lookAtDialog([this] { menuAction("Варианты для &группы…")->trigger(); }, "class dialog");
    lookAtDialog([this] { menuAction("&Сохранить отчёт…")->trigger(); }, "whose report");
    lookAtDialog([this] { menuAction("&О программе")->trigger(); }, "about box");
    menuAction("&Руководство")->trigger();
    // The guide is no modal dialog, so it is sought among the open top-level windows, by class
    // name.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("GuideWindow"))
            look(top, "guide");
    }
    window->openVariant(classVariants(7, 3).first());
    look(window.get(), "variant opened");

    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

// The report, the task sheets, the answer key and the quiz, written in
// English; only the names the teacher and the student typed are Russian.
void tst_language::filesSpeakEnglish()
{
    // Without the program the PDFs cannot be read, so the test is reported as skipped, not as
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils, installed by scripts/setup-deps --tests) is missing");
    useLanguage(Language::English);
    useProgramFont();
    walkToTheEnd();
    startChecking();
    enter(QStringLiteral("lambda"), QStringLiteral("60"));
    const Report report(window->exercise(),
                        { QStringLiteral("Иванова Анна"), QStringLiteral("CS-1"), QString() });
    // The report is read from its document, with no PDF in between.
    const QString reportText = report.document().toPlainText();
    QVERIFY(reportText.contains(QStringLiteral("Paillier Cryptosystem — lab report")));
    // The typed name must come through unchanged, although it is Russian.
    QVERIFY(reportText.contains(QStringLiteral("Иванова Анна")));

    // A Russian name used here has to stand in the allowed list above, or the search at the end
    // reports it.
    const QVector<ClassVariant> variants =
            classVariants(5, QStringList { QStringLiteral("Пётр Сидоров"), QStringLiteral("Ann") });
    const ClassPack pack(5, variants);
    const QString tasks = pdfText(pack.tasksPdf());
    const QString answers = pdfText(pack.answersPdf());
    // These two checks also catch the empty string pdfText() gives on failure, which the search
    // for Russian would let through.
    QVERIFY(tasks.contains(QStringLiteral("Variant code")));
    QVERIFY(answers.contains(QStringLiteral("Paillier")));
    const QString quiz = QString::fromUtf8(moodleXml(5, variants));

    // Split into lines, so that a failure quotes the line at fault; a whole file as one text would
    // be cut to its first 200 characters.
    const QStringList left = russianIn({ reportText }, QStringLiteral("report"))
            + russianIn(tasks.split(QLatin1Char('\n')), QStringLiteral("task sheets"))
            + russianIn(answers.split(QLatin1Char('\n')), QStringLiteral("answer key"))
            + russianIn(quiz.split(QLatin1Char('\n')), QStringLiteral("quiz"));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_language)
#include "tst_language.moc"
