// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "authordialog.h"
#include "exerciseworking.h"
#include "mainwindow.h"
#include "paillier.h"
#include "report.h"
#include "windowfixture.h"
#include "windowplacement.h"
#include "working.h"
#include "workingtext.h"
#include "workingwindow.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

// «Ход вычислений» through the real widgets, on the worked key p = 7,
// q = 11 with the draws g = 2 and k = 3 and the message 5.
class tst_workingwindow : public WindowFixture
{
    Q_OBJECT

private slots:
    void menus_data();
    void menus();
    void opensFromTheMenuAndItsShortcut();
    void showsEveryNumberOfTheWorkedRoad();
    void expandsEveryPowerBitByBit_data();
    void expandsEveryPowerBitByBit();
    void followsEveryChange();
    void whatTheStudentReadsIsCurrent_data();
    void whatTheStudentReadsIsCurrent();
    void aChangeKeepsTheLineAtTheTop();
    void updatesLayOutAsTheWholeText();
    void resultsOpenItAtTheirStep();
    void longExpansionsFoldAndOpen();
    void textIsSelectableAndNamed();
    void theCaretReadsLineByLine();
    void menuKeysWorkFromTheOtherWindows_data();
    void menuKeysWorkFromTheOtherWindows();
    void escapeAndCtrlWClose_data();
    void escapeAndCtrlWClose();
    void opensWithinTheScreen();
    void neverCoversTheTabsEntries_data();
    void neverCoversTheTabsEntries();
    void frameStandsWithinTheFreeArea_data();
    void frameStandsWithinTheFreeArea();
    void opensBesideWhereverBothFit_data();
    void opensBesideWhereverBothFit();
    void longLinesWrapAfterOperators();
    void checkNeverScrollsSideways_data();
    void checkNeverScrollsSideways();
    void powersOfZeroAreWorked();
    void menusOpenOnTheLatinLayout_data();
    void menusOpenOnTheLatinLayout();

private:
    QWidget *openOther(const QString &which);
    WorkingWindow *working() const;
    QString shown() const;
    void showEveryStep(Step at, int height);
};

WorkingWindow *tst_workingwindow::working() const
{
    return window->findChild<WorkingWindow *>();
}

QString tst_workingwindow::shown() const
{
    return working()->text()->toPlainText();
}

void tst_workingwindow::menus_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("save report") << 0 << "&Файл" << "&Сохранить отчёт…"
                                 << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("print") << 0 << "&Файл" << "&Печать…" << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("quit") << 0 << "&Файл" << "В&ыход" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("working") << 1 << "&Вычисления" << "&Ход вычислений"
                             << QKeySequence(Qt::CTRL | Qt::Key_H);
    QTest::newRow("check") << 1 << "&Вычисления" << "&Проверить себя"
                           << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H);
    QTest::newRow("guide") << 2 << "&Справка" << "&Руководство" << QKeySequence(Qt::Key_F1);
    QTest::newRow("about") << 2 << "&Справка" << "&О программе" << QKeySequence();
}

// The menus in Russian, each with its accelerator, and the usual shortcuts.
void tst_workingwindow::menus()
{
    QFETCH(int, menu);
    QFETCH(QString, title);
    QFETCH(QString, action);
    QFETCH(QKeySequence, shortcut);
    QAction *item = window->menuBar()->actions().value(menu);
    QVERIFY(item && item->menu());
    QCOMPARE(item->text(), title);
    QAction *found = nullptr;
    for (QAction *entry : item->menu()->actions()) {
        if (entry->text() == action)
            found = entry;
    }
    QVERIFY2(found, qPrintable(action));
    QCOMPARE(found->shortcut(), shortcut);
}

void tst_workingwindow::opensFromTheMenuAndItsShortcut()
{
    QVERIFY(!working());
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(working() && working()->isVisible());
    QVERIFY2(shown().contains(QString::fromUtf8("Вычислений пока нет")), qPrintable(shown()));
    working()->close();

    QAction *calculations = window->menuBar()->actions().value(1);
    QVERIFY(calculations && calculations->menu());
    QCOMPARE(calculations->text(), QString::fromUtf8("&Вычисления"));
    calculations->menu()->actions().value(0)->trigger();
    QVERIFY(working()->isVisible());
    // One window, however often it is asked for.
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(window->findChildren<WorkingWindow *>().size(), 1);

    // F1 opens the guide, and Ctrl+Q closes the window.
    QTest::keyClick(window.get(), Qt::Key_F1);
    QTRY_VERIFY(window->findChild<QDialog *>());
    QCOMPARE(window->findChild<QDialog *>()->windowTitle(), QString::fromUtf8("Руководство"));
    window->findChild<QDialog *>()->close();
    working()->close();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window->isVisible());
}

// Every number of the student guide's road, in the order of the exercise.
void tst_workingwindow::showsEveryNumberOfTheWorkedRoad()
{
    walkGuideRoad();
    window->showWorking();
    const QString text = shown();
    const char *const lines[] = {
        "p = 7, q = 11 — простые числа",
        "n = p · q = 7 · 11 = 77",
        "λ = НОК(p − 1, q − 1) = НОК(6, 10) = 30",
        "u = g^λ mod n² = 2^30 mod 5929 = 5853",
        "L(u) = (u − 1) / n = (5853 − 1) / 77 = 76",
        "μ = L(u)^−1 mod n = 76^−1 mod 77 = 76",
        "Проверка: L(u) · μ mod n = 76 · 76 mod 77 = 1",
        "НОД(k, n) = НОД(3, 77) = 1",
        "k^n mod n² = 3^77 mod 5929 = 3155",
        "P(M) = 32 · 3155 mod 5929 = 167",
        "c^λ mod n² = 167^30 mod 5929 = 5545",
        "L · μ mod n = 72 · 76 mod 77 = 5",
    };
    int at = 0;
    for (const char *line : lines) {
        const int found = text.indexOf(QString::fromUtf8(line), at);
        QVERIFY2(found >= 0,
                 qPrintable(QString::fromUtf8(line) + "\n\nafter " + QString::number(at) + " in:\n"
                            + text));
        at = found;
    }
}

void tst_workingwindow::expandsEveryPowerBitByBit_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("exponent");
    QTest::newRow("u = 2^30 mod 5929") << 2 << 30;
    QTest::newRow("k^n = 3^77 mod 5929") << 3 << 77;
    QTest::newRow("g^M = 2^5 mod 5929") << 2 << 5;
    QTest::newRow("c^λ = 167^30 mod 5929") << 167 << 30;
}

// Each bit of the exponent is a line: the power it stands for and, where the
// bit is 1, the product that takes it in, as the core computes them.
void tst_workingwindow::expandsEveryPowerBitByBit()
{
    QFETCH(int, base);
    QFETCH(int, exponent);
    walkGuideRoad();
    window->showWorking();
    const QString text = shown();
    const QString title =
            QStringLiteral("%1^%2 mod 5929 по шагам: показатель %2 = %3 в двоичной записи")
                    .arg(base)
                    .arg(exponent)
                    .arg(QString::number(exponent, 2));
    const int start = text.indexOf(title);
    QVERIFY2(start >= 0, qPrintable(title + "\n\nin:\n" + text));
    const PowerWorking power = powerWorking(base, exponent, 5929);
    int at = start;
    qint64 result = 1;
    for (size_t i = 0; i < power.steps.size(); ++i) {
        const PowerStep &step = power.steps[i];
        QString row = QStringLiteral("бит %1 = %2: %3^%4 ≡ %5")
                              .arg(i)
                              .arg(step.multiplies ? 1 : 0)
                              .arg(base)
                              .arg(qint64(1) << i)
                              .arg(step.power);
        if (step.multiplies) {
            row += QStringLiteral("; результат %1 · %2 ≡ %3")
                           .arg(result)
                           .arg(step.power)
                           .arg(step.result);
            result = step.result;
        }
        const int found = text.indexOf(row, at);
        QVERIFY2(found >= 0, qPrintable(row + "\n\nin:\n" + text.mid(start, 1200)));
        at = found;
    }
    QCOMPARE(power.result, powMod(base, exponent, 5929));
}

void tst_workingwindow::followsEveryChange()
{
    walkGuideRoad();
    window->showWorking();
    QVERIFY(shown().contains(QStringLiteral("P(M) = 32 · 3155 mod 5929 = 167")));
    showTab(1);
    retype("messageMLineEdit", "1");
    // The window catches up once the keystroke has been answered.
    QTRY_VERIFY2(shown().contains(QStringLiteral("P(M) = 2 · 3155 mod 5929 = 381")),
                 qPrintable(shown()));
    QTRY_VERIFY(!shown().contains(QStringLiteral("P(M) = 32 · 3155 mod 5929 = 167")));
    // No cipher text, no step: an empty message has nothing to show.
    clear("messageMLineEdit");
    QTRY_VERIFY(!shown().contains(QString::fromUtf8("Криптограмма P(M)")));
    // A new k: the cipher text's working follows it.
    type("messageMLineEdit", "5");
    generateK(77, 8);
    QTRY_VERIFY2(shown().contains(QStringLiteral("НОД(k, n) = НОД(8, 77) = 1")),
                 qPrintable(shown()));
}

// Every step on screen, «Ход вычислений» open at a step in a window too low
// for the rest, and caught up.
void tst_workingwindow::showEveryStep(Step at, int height)
{
    walkGuideRoad();
    showTab(2);
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    type("pM1LineEdit", "167");
    type("pM2LineEdit", "167");
    window->showWorking(at);
    working()->resize(working()->width(), height);
    window->showWorking(at);
    QTRY_VERIFY(!working()->isCatchingUp());
}

namespace {

QString textInView(const QTextBrowser *text)
{
    QTextCursor shown = text->cursorForPosition(QPoint(0, 0));
    const QWidget *view = text->viewport();
    shown.setPosition(
            text->cursorForPosition(QPoint(view->width() - 1, view->height() - 1)).position(),
            QTextCursor::KeepAnchor);
    return shown.selection().toPlainText();
}

} // namespace

// A new key changes every step; the window sets those in view at once and
// the others in the turns that follow. Whatever the student does before
// they have, reads the working as it is now.
void tst_workingwindow::whatTheStudentReadsIsCurrent_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("scrolls to the last step") << QStringLiteral("scroll");
    QTest::newRow("makes the window taller") << QStringLiteral("resize");
    QTest::newRow("selects all with Ctrl+A") << QStringLiteral("select");
    QTest::newRow("clicks into the text") << QStringLiteral("click");
}

void tst_workingwindow::whatTheStudentReadsIsCurrent()
{
    QFETCH(QString, action);
    showEveryStep(Step::Key, 400);
    QTextBrowser *text = working()->text();
    const QString before = shown();
    generateKey(77, { 3 });
    // One turn: the click answered, the steps in view set.
    QCoreApplication::processEvents();
    QVERIFY(working()->isCatchingUp());
    QString read;
    if (action == QLatin1String("scroll")) {
        text->scrollToAnchor(QStringLiteral("second"));
        read = textInView(text);
    } else if (action == QLatin1String("resize")) {
        working()->resize(working()->width(), 1600);
        read = textInView(text);
    } else if (action == QLatin1String("select")) {
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        read = text->textCursor().selection().toPlainText();
    } else {
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        read = text->toPlainText();
    }
    QTRY_VERIFY(!working()->isCatchingUp());
    QVERIFY(shown() != before);
    QVERIFY2(!read.isEmpty() && shown().contains(read), qPrintable(read));
}

// Laid out anew, the steps above the place the student reads grow or
// shrink; the line at the top of the window stays there.
void tst_workingwindow::aChangeKeepsTheLineAtTheTop()
{
    showEveryStep(Step::Decryption, 200);
    QTextBrowser *text = working()->text();
    const QTextBlock top = text->cursorForPosition(QPoint(0, 0)).block();
    const QString heading = top.text();
    QVERIFY2(heading.startsWith(QString::fromUtf8("Шаги 8–9")), qPrintable(heading));
    const qreal was = text->document()->documentLayout()->blockBoundingRect(top).top();
    const QString before = shown();
    // g^M by the bits of M: three lines more above.
    showTab(1);
    type("messageMLineEdit", "0");
    QTRY_VERIFY(shown() != before && !working()->isCatchingUp());
    const QTextBlock now = text->cursorForPosition(QPoint(0, 0)).block();
    QCOMPARE(now.text(), heading);
    // Else the test would show nothing: the text above it changed in height.
    QVERIFY(text->document()->documentLayout()->blockBoundingRect(now).top() != was);
}

// Set paragraph by paragraph through a run of changes, the window's text is
// laid out line for line as the whole working read in at once.
void tst_workingwindow::updatesLayOutAsTheWholeText()
{
    showEveryStep(Step::Key, 300);
    const QString before = shown();
    generateK(77, 8);
    showTab(2);
    retype("rLineEdit", "1000");
    generateKey(77, { 3 });
    QTRY_VERIFY(shown() != before && !working()->isCatchingUp());
    const auto blocks = [](const QTextDocument *document) {
        QList<std::pair<QString, QRectF>> found;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            found.append({ block.text(), document->documentLayout()->blockBoundingRect(block) });
        return found;
    };
    QTextBrowser *text = working()->text();
    const auto updated = blocks(text->document());
    QString whole;
    const ExerciseResults &results = window->exercise().results();
    for (const SectionInputs &step : exerciseSectionInputs(results)) {
        const WorkingSection section = exerciseSection(results, step.id);
        whole += QStringLiteral("<h3><a name=\"%1\"></a>%2</h3>")
                         .arg(step.id, WorkingText::inlineLine(section.title))
                + section.text.richText(step.id, 14, {});
    }
    text->setHtml(whole);
    QCOMPARE(updated, blocks(text->document()));
}

// The result's context menu offers the working, and opens it at that step.
void tst_workingwindow::resultsOpenItAtTheirStep()
{
    walkGuideRoad();
    for (const char *name : { "closeKeyLabel", "decryptedLabel", "resultCryptLineEdit" }) {
        QWidget *result = widget<QWidget>(name);
        QCOMPARE(result->contextMenuPolicy(), Qt::CustomContextMenu);
        QTimer::singleShot(0, this, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *action = menu->actions().value(0);
            QCOMPARE(action->text(), QString::fromUtf8("Показать ход вычислений"));
            action->trigger();
            menu->close();
        });
        emit result->customContextMenuRequested(QPoint(2, 2));
        QTRY_VERIFY(working() && working()->isVisible());
        working()->close();
    }
}

void tst_workingwindow::longExpansionsFoldAndOpen()
{
    walkGuideRoad();
    showTab(2);
    type("rLineEdit", "500000");
    type("pMlineEdit", "167");
    window->showWorking(Step::First);
    const QString fold = QString::fromUtf8("показать все шаги: 19");
    QVERIFY2(shown().contains(fold), qPrintable(shown()));
    QVERIFY(!shown().contains(QStringLiteral("167^262144")));
    emit working() -> text()->anchorClicked(QUrl(QStringLiteral("first/0")));
    QVERIFY2(shown().contains(QStringLiteral("167^262144")), qPrintable(shown()));
    QVERIFY(shown().contains(QString::fromUtf8("свернуть")));
    emit working() -> text()->anchorClicked(QUrl(QStringLiteral("first/0")));
    QVERIFY(!shown().contains(QStringLiteral("167^262144")));
}

void tst_workingwindow::textIsSelectableAndNamed()
{
    walkGuideRoad();
    window->showWorking();
    QTextBrowser *text = working()->text();
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(text->focusPolicy() & Qt::TabFocus);
    QCOMPARE(text->accessibleName(), QString::fromUtf8("Ход вычислений по шагам"));
    QCOMPARE(working()->windowTitle(), QString::fromUtf8("Ход вычислений"));
    text->selectAll();
    QVERIFY(text->textCursor().selectedText().contains(QStringLiteral("5853")));
}

// A screen reader reads the line the caret is on: entered from the
// keyboard, the text has its caret at the start of the line at the top of
// the view, not at the end, and Down moves it a line. The window is a frame
// to a reader, as the main window is.
void tst_workingwindow::theCaretReadsLineByLine()
{
    walkGuideRoad();
    window->showWorking();
    QWidget *other = openOther(QStringLiteral("working"));
    QVERIFY(other);
    QTextBrowser *text = working()->text();
    QVERIFY(text->textCursor().atEnd());
    text->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!text->textCursor().atEnd());
    const QTextCursor top = text->cursorForPosition(QPoint(0, 0));
    QCOMPARE(text->textCursor().block().position(), top.block().position());
    QVERIFY(text->textCursor().atBlockStart());

    const QRect before = text->cursorRect();
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(text->cursorRect().top() > before.top());
    QVERIFY(!text->textCursor().hasSelection());

    QCOMPARE(QAccessible::queryAccessibleInterface(working())->role(), QAccessible::Window);
}

QTEST_MAIN(tst_workingwindow)
#include "tst_workingwindow.moc"

// The working window or the guide, opened with its key and made the active
// window, as a click on it would.
QWidget *tst_workingwindow::openOther(const QString &which)
{
    QWidget *other = nullptr;
    if (which == QLatin1String("working")) {
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
        other = working();
    } else {
        QTest::keyClick(window.get(), Qt::Key_F1);
        other = window->findChild<QDialog *>();
    }
    if (!other)
        return nullptr;
    QApplication::setActiveWindow(other);
    if (!QTest::qWaitForWindowActive(other))
        return nullptr;
    return other;
}

void tst_workingwindow::menuKeysWorkFromTheOtherWindows_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("opens");
    for (const char *from : { "working", "guide" }) {
        QTest::addRow("%s: Ctrl+S", from)
                << from << QKeySequence(Qt::CTRL | Qt::Key_S) << "author dialog";
        QTest::addRow("%s: Ctrl+Shift+H", from)
                << from << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H) << "check";
        QTest::addRow("%s: Ctrl+Q", from) << from << QKeySequence(Qt::CTRL | Qt::Key_Q) << "quit";
    }
    QTest::newRow("working: F1") << "working" << QKeySequence(Qt::Key_F1) << "guide";
    QTest::newRow("guide: Ctrl+H") << "guide" << QKeySequence(Qt::CTRL | Qt::Key_H) << "working";
}

// The menu bar's keys are the program's, not only the main window's: the
// student who types in the check saves, checks or quits from there.
void tst_workingwindow::menuKeysWorkFromTheOtherWindows()
{
    QFETCH(QString, from);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, opens);
    QWidget *other = openOther(from);
    QVERIFY(other);
    QWidget *focused = other->focusWidget() ? other->focusWidget() : other;
    QTest::keySequence(focused, keys);
    if (opens == QLatin1String("author dialog")) {
        // Saving asks whose report it is first.
        QTRY_VERIFY(window->findChild<AuthorDialog *>()
                    && window->findChild<AuthorDialog *>()->isVisible());
        window->findChild<AuthorDialog *>()->reject();
    } else if (opens == QLatin1String("check")) {
        QVERIFY(working() && working()->isVisible() && working()->isChecking());
    } else if (opens == QLatin1String("quit")) {
        QVERIFY(!window->isVisible());
    } else if (opens == QLatin1String("guide")) {
        QTRY_VERIFY(window->findChild<QDialog *>() && window->findChild<QDialog *>()->isVisible());
    } else {
        QVERIFY(working() && working()->isVisible());
    }
}

void tst_workingwindow::escapeAndCtrlWClose_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QKeySequence>("keys");
    for (const char *which : { "working", "guide" }) {
        QTest::addRow("%s: Escape", which) << which << QKeySequence(Qt::Key_Escape);
        QTest::addRow("%s: Ctrl+W", which) << which << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
}

void tst_workingwindow::escapeAndCtrlWClose()
{
    QFETCH(QString, which);
    QFETCH(QKeySequence, keys);
    QPointer<QWidget> other = openOther(which);
    QVERIFY(other);
    if (which == QLatin1String("working")) {
        // Also from an entry of the check, where the student types.
        working()->setChecking(true);
        QVERIFY(working()->focusWidget());
    }
    QTest::keySequence(other->focusWidget() ? other->focusWidget() : other.data(), keys);
    QTRY_VERIFY(!other || !other->isVisible());
    QVERIFY(window->isVisible());
}

// Opened with no room beside the main window (the test screen is narrower
// than the window), it stays on the screen, over the window's captions at
// its left, and keeps where it was put when opened again.
void tst_workingwindow::opensWithinTheScreen()
{
    const QRect area = window->screen()->availableGeometry();
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(working());
    const QRect placed = working()->frameGeometry();
    QVERIFY2(area.contains(placed),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
    QCOMPARE(placed.left(), area.left());
    working()->close();
    working()->move(area.topLeft() + QPoint(30, 20));
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(working()->pos(), area.topLeft() + QPoint(30, 20));
}

// On the test screen, narrower than both windows, the working window opened
// from each tab covers none of that tab's entries, buttons and results in
// view, however near the window's left they begin (the homomorphic tab's
// r and its result stand in its left half).
void tst_workingwindow::neverCoversTheTabsEntries_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("receiver") << 0;
    QTest::newRow("sender") << 1;
    QTest::newRow("homomorphic") << 2;
}

void tst_workingwindow::neverCoversTheTabsEntries()
{
    QFETCH(int, tab);
    walkGuideRoad();
    showTab(2);
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    QVERIFY(!text("first2resultLabel").isEmpty());
    showTab(tab);
    // The offscreen platform frames its windows too: the main window's
    // frame comes within the screen once it is known.
    const QRect area = window->screen()->availableGeometry();
    QTRY_VERIFY(area.contains(window->frameGeometry()));
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(working() && working()->isVisible());
    const QRect covered = working()->frameGeometry();
    QVERIFY(area.contains(covered) && area.contains(window->frameGeometry()));
    // Too narrow a screen for both: over the main window's captions.
    QVERIFY(covered.intersects(window->frameGeometry()));
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("formScrollArea"));
    const QRect view(scroll->viewport()->mapToGlobal(QPoint()), scroll->viewport()->size());
    int seen = 0;
    for (QWidget *widget : scroll->widget()->findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractButton *>(widget)
            && widget->objectName() != QLatin1String("first2resultLabel"))
            continue;
        if (!widget->isVisible())
            continue;
        const QRect box = QRect(widget->mapToGlobal(QPoint()), widget->size()).intersected(view);
        if (box.isEmpty())
            continue;
        ++seen;
        QVERIFY2(!covered.intersects(box), qPrintable(widget->objectName()));
    }
    QVERIFY(seen > 0);
}

// Openbox's frame: a title bar 24 pixels high and borders of one.
static const QMargins openboxFrame(1, 24, 1, 1);

// A window framed by the window manager stands within the free area, title
// bar and status bar included, moved no further than it must be; a window
// already within it keeps its place.
void tst_workingwindow::frameStandsWithinTheFreeArea_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("placed");

    // The main window on 1280×800 at scale 1.5 (853×533), as large as its
    // form: the frame over the screen's foot, shrunk into it.
    QTest::newRow("too tall") << QRect(0, 0, 853, 533) << QRect(0, 0, 855, 558) << true
                              << QSize(969, 560) << QRect(0, 0, 853, 533);
    QTest::newRow("fits where it is") << QRect(0, 0, 1920, 1080) << QRect(475, 253, 971, 605)
                                      << true << QSize(969, 580) << QRect(475, 253, 971, 605);
    QTest::newRow("over the right edge") << QRect(0, 0, 1366, 768) << QRect(900, 500, 722, 665)
                                         << true << QSize(720, 640) << QRect(644, 103, 722, 665);
    // A second screen to the right, its panel at the top.
    QTest::newRow("second screen") << QRect(1920, 30, 1280, 770) << QRect(1800, 0, 722, 665) << true
                                   << QSize(720, 640) << QRect(1920, 30, 722, 665);
    QTest::newRow("no window manager") << QRect(0, 0, 800, 600) << QRect(10, 10, 969, 560) << false
                                       << QSize(969, 560) << QRect(0, 10, 800, 560);
}

void tst_workingwindow::frameStandsWithinTheFreeArea()
{
    QFETCH(QRect, area);
    QFETCH(QRect, frame);
    QFETCH(bool, framed);
    QFETCH(QSize, wanted);
    QFETCH(QRect, placed);
    QCOMPARE(WindowPlacement::within(area, frame, framed ? openboxFrame : QMargins(), wanted),
             placed);
}

// The two windows' frames on the free area: side by side at full width
// wherever both fit, the main window moved aside only as far as it must;
// else the working window at the left, as wide as the room beside the main
// window or a readable width, and over the main window's captions only,
// never its entries. keepFrom is where those begin in the main window;
// the working window wants 720×640 and reads down to 390 pixels.
void tst_workingwindow::opensBesideWhereverBothFit_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<int>("keepFrom");
    QTest::addColumn<QRect>("mainPlaced");
    QTest::addColumn<QRect>("workingPlaced");

    const QRect fullHd(0, 0, 1920, 1080);
    QTest::newRow("room at the right") << fullHd << QRect(0, 0, 971, 605) << 600
                                       << QRect(0, 0, 971, 605) << QRect(971, 0, 722, 665);
    QTest::newRow("room at the left") << fullHd << QRect(949, 100, 971, 605) << 600
                                      << QRect(949, 100, 971, 605) << QRect(227, 100, 722, 665);
    // The window manager's place in the middle leaves neither side room.
    QTest::newRow("centred") << fullHd << QRect(475, 253, 971, 605) << 600
                             << QRect(722, 253, 971, 605) << QRect(0, 253, 722, 665);
    QTest::newRow("centred, more room right")
            << fullHd << QRect(400, 253, 971, 605) << 600 << QRect(227, 253, 971, 605)
            << QRect(1198, 253, 722, 665);
    // Tall: the working window's foot on the screen.
    QTest::newRow("low") << fullHd << QRect(0, 900, 971, 180) << 600 << QRect(0, 900, 971, 180)
                         << QRect(971, 415, 722, 665);
    // Not both whole: the working window in the width left, side by side.
    QTest::newRow("1600×1200") << QRect(0, 0, 1600, 1200) << QRect(300, 300, 971, 605) << 600
                               << QRect(629, 300, 971, 605) << QRect(0, 300, 629, 665);
    // Less than a readable width left: over the captions.
    QTest::newRow("1280×800") << QRect(0, 0, 1280, 800) << QRect(0, 0, 971, 605) << 600
                              << QRect(309, 0, 971, 605) << QRect(0, 0, 392, 665);
    QTest::newRow("1366×768 at 1.5") << QRect(0, 0, 910, 512) << QRect(0, 0, 910, 512) << 600
                                     << QRect(0, 0, 910, 512) << QRect(0, 0, 392, 512);
    // The entries begin within a readable width: they stay uncovered.
    QTest::newRow("entries near the left") << QRect(0, 0, 910, 512) << QRect(0, 0, 910, 512) << 250
                                           << QRect(0, 0, 910, 512) << QRect(0, 0, 250, 512);
    QTest::newRow("second screen") << QRect(1920, 30, 1280, 770) << QRect(1920, 30, 971, 605) << 600
                                   << QRect(2229, 30, 971, 605) << QRect(1920, 30, 392, 665);
}

void tst_workingwindow::opensBesideWhereverBothFit()
{
    QFETCH(QRect, area);
    QFETCH(QRect, main);
    QFETCH(int, keepFrom);
    QFETCH(QRect, mainPlaced);
    QFETCH(QRect, workingPlaced);
    const WindowPlacement::Beside placed =
            WindowPlacement::beside(area, main, keepFrom, openboxFrame, QSize(720, 640), 390);
    QCOMPARE(placed.main, mainPlaced);
    QCOMPARE(placed.working, workingPlaced);
    QVERIFY(area.contains(placed.main) && area.contains(placed.working));
}

// On the largest key, with every result on screen and a nine-digit r, a
// narrow window needs no horizontal scrolling: lines wrap after an
// operator, never before one, and the folded powers' links stay in view.
void tst_workingwindow::longLinesWrapAfterOperators()
{
    type("pLineEdit", "97");
    type("qLineEdit", "89");
    generateKey(8633, { 2 });
    QCOMPARE(text("openKeyLabel"), QStringLiteral("(8633, 2)"));
    generateK(8633, 3);
    showTab(1);
    type("messageMLineEdit", "8632");
    const QString cipher = entry("resultCryptLineEdit")->text();
    QVERIFY(!cipher.isEmpty());
    showTab(0);
    type("cryptedPLineEdit", cipher);
    showTab(2);
    type("rLineEdit", "999999999");
    for (const char *name : { "pMlineEdit", "pM1LineEdit", "pM2LineEdit" })
        type(name, cipher);
    QVERIFY(!text("label_47").isEmpty());
    window->showWorking(Step::First);
    working()->resize(420, 600);
    QTextBrowser *browser = working()->text();
    QTRY_VERIFY(browser->viewport()->width() < 420);
    browser->document()->size();
    QTRY_COMPARE(browser->horizontalScrollBar()->maximum(), 0);

    const QStringList operators = { QStringLiteral("="),
                                    QString(QChar(0x00b7)),
                                    QStringLiteral("+"),
                                    QString(QChar(0x00d7)),
                                    QStringLiteral("mod "),
                                    QStringLiteral("/"),
                                    QString(QChar(0x2212)) + QLatin1Char(' ') };
    int wrapped = 0;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int start = layout->lineAt(i).textStart();
            // A line after a line break of the text itself is no wrap.
            if (block.text().at(start - 1) == QChar::LineSeparator)
                continue;
            ++wrapped;
            const QString line = block.text().mid(start, layout->lineAt(i).textLength());
            for (const QString &op : operators)
                QVERIFY2(!line.startsWith(op), qPrintable(line));
        }
    }
    QVERIFY(wrapped > 0);
}

// The check on the largest key, at the width the working window opens with
// and at its readable width: its lines wrap, a row of Euclid's table goes
// on in the next line, and nothing scrolls sideways.
void tst_workingwindow::checkNeverScrollsSideways_data()
{
    QTest::addColumn<bool>("narrowest");
    QTest::newRow("first width") << false;
    QTest::newRow("readable width") << true;
}

void tst_workingwindow::checkNeverScrollsSideways()
{
    QFETCH(bool, narrowest);
    type("pLineEdit", "97");
    type("qLineEdit", "89");
    generateKey(8633, { 2 });
    window->showWorking();
    // 720 pixels wide, as it opens beside the main window on a wide screen,
    // or as narrow as it opens where it covers the main window's captions.
    working()->resize(narrowest ? working()->readableWidth() : 720, 600);
    working()->setChecking(true);
    auto *check = working()->findChild<QScrollArea *>();
    QVERIFY(check && check->isVisible());
    QTRY_VERIFY(check->widget() && check->widget()->isVisible());
    QTRY_COMPARE(check->horizontalScrollBar()->maximum(), 0);
    const QWidget *page = check->widget();
    QVERIFY2(page->width() <= check->viewport()->width(),
             qPrintable(
                     QStringLiteral("%1 > %2").arg(page->width()).arg(check->viewport()->width())));
    // Every line, entry and button within the page's width; the rows of
    // Euclid's table, three entries each, take more than one line.
    int wrappedRows = 0;
    for (const QLineEdit *entry : page->findChildren<QLineEdit *>()) {
        const QWidget *piece = entry->parentWidget();
        const QRect box(piece->mapTo(page, QPoint()), piece->size());
        QVERIFY2(page->rect().contains(box), qPrintable(entry->objectName()));
        const QString name = entry->objectName();
        if (name.endsWith(QLatin1String("/quotient"))
            && name.startsWith(QLatin1String("check:euclid/"))) {
            const QString row = name.section(QLatin1Char('/'), 0, 1);
            const auto *x = page->findChild<QLineEdit *>(row + QStringLiteral("/coefficient"));
            if (x && x->mapTo(page, QPoint()).y() > entry->mapTo(page, QPoint()).y())
                ++wrappedRows;
        }
    }
    if (narrowest)
        QVERIFY(wrappedRows > 0);
}

// r = 0 and M = 0 raise to the power 0: one line says why the result is 1,
// where an expansion bit by bit would have no bit to show.
void tst_workingwindow::powersOfZeroAreWorked()
{
    walkGuideRoad();
    showTab(1);
    retype("messageMLineEdit", "0");
    showTab(2);
    type("rLineEdit", "0");
    type("pMlineEdit", "167");
    QCOMPARE(text("first2resultLabel"), QStringLiteral("0"));
    window->showWorking(Step::First);
    const QString working = shown();
    for (const char *line : { "167^0 = 1: показатель 0", "2^0 = 1: показатель 0" })
        QVERIFY2(working.contains(QString::fromUtf8(line)), qPrintable(line + ("\n\n" + working)));
    QVERIFY2(!working.contains(QString::fromUtf8("показатель 0 = 0 в двоичной записи")),
             qPrintable(working));
    // On paper the same line, with the exponent raised.
    const QString paper = Report(window->exercise()).document().toPlainText();
    QVERIFY2(paper.contains(QString::fromUtf8("1670 = 1: показатель 0")), qPrintable(paper));
    QVERIFY(!paper.contains(QString::fromUtf8("показатель 0 = 0 в двоичной записи")));
}

void tst_workingwindow::menusOpenOnTheLatinLayout_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("menu");
    QTest::newRow("Alt+A: Файл") << int(Qt::Key_A) << 0;
    QTest::newRow("Alt+D: Вычисления") << int(Qt::Key_D) << 1;
    QTest::newRow("Alt+C: Справка") << int(Qt::Key_C) << 2;
}

// On the Latin layout Alt and the key that carries the menu's Cyrillic
// letter open the menu.
void tst_workingwindow::menusOpenOnTheLatinLayout()
{
    QFETCH(int, key);
    QFETCH(int, menu);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier);
    QAction *opened = window->menuBar()->actions().value(menu);
    QTRY_VERIFY(opened->menu()->isVisible());
    QCOMPARE(window->menuBar()->activeAction(), opened);
    opened->menu()->close();
}
