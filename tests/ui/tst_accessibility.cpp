// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "announcer.h"
#include "checkform.h"
#include "documentaccessible.h"
#include "mainwindow.h"
#include "paillier.h"
#include "windowdriver.h"
#include "windowfixture.h"
#include "workingwindow.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

// The window as a student reaches it without a mouse or without sight: the
// focus and the keys that move it, and what assistive technology is told
// about each control, read through the same accessibility interfaces that a
// screen reader's bridge reads.
class tst_accessibility : public WindowFixture
{
    Q_OBJECT

public:
    tst_accessibility() : WindowFixture(Wait::Active) { }

private slots:
    void focusStartsInP();
    void tabFollowsTheSteps_data();
    void tabFollowsTheSteps();
    void tabReachesEveryResult_data();
    void tabReachesEveryResult();
    void returnPressesAButton_data();
    void returnPressesAButton();
    void switchingTabs_data();
    void switchingTabs();
    void namesSayWhatEachControlIs();
    void givenNames_data();
    void givenNames();
    void entriesAreHeardByTheirOwnNames();
    void resultLabelsKeepTheirNumbersReadable();
    void newNumbersAreAnnounced_data();
    void newNumbersAreAnnounced();
    void tabsSayWhatTheyAre();
    void menuKeysAreTheirOwn();
    void checkVerdictsAreAnnounced();
    void primeVerdictIsDescribed_data();
    void primeVerdictIsDescribed();
    void documentIsReadLineByLine();
    void workingIsADocument();

private:
    QTabWidget *tabs() const { return widget<QTabWidget>("tabWidget"); }
    QAccessibleInterface *accessible(const char *name) const;
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void enableEveryControl();
};

namespace {

// The controls that a student types into or presses, the labels that show a
// computed number, and the formula pictures.
const char *const entries[] = { "pLineEdit",        "qLineEdit",           "cryptedPLineEdit",
                                "messageMLineEdit", "resultCryptLineEdit", "rLineEdit",
                                "pMlineEdit",       "pM1LineEdit",         "pM2LineEdit" };
const char *const buttons[] = { "generateGPushButton", "generatePushButton" };
const char *const results[] = { "label_13",          "openKeyLabel", "closeKeyLabel",
                                "decryptedLabel",    "resultKLabel", "first2resultLabel",
                                "first3resultLabel", "label_47",     "label_49" };
const char *const pictures[] = { "firstHomoLabel",   "firstHomoLabel_2", "firstHomoLabel_5",
                                 "firstHomoLabel_6", "firstHomoLabel_7", "firstHomoLabel_8" };

const char green[] = "color: rgb(50, 205, 50)";

} // namespace

QAccessibleInterface *tst_accessibility::accessible(const char *name) const
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget<QWidget>(name));
    if (!interface)
        qFatal("no accessible interface for %s", name);
    return interface;
}

// Keys go where the keyboard sends them: to the widget with the focus.
void tst_accessibility::press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

// Both buttons open with a pair of primes; the third tab would need a whole
// worked road, which the tests of the handlers walk, so it is opened here
// directly.
void tst_accessibility::enableEveryControl()
{
    QTest::keyClicks(widget<QLineEdit>("pLineEdit"), QStringLiteral("7"));
    QTest::keyClicks(widget<QLineEdit>("qLineEdit"), QStringLiteral("11"));
    QVERIFY(widget<QPushButton>("generateGPushButton")->isEnabled());
    tabs()->setTabEnabled(2, true);
}

void tst_accessibility::focusStartsInP()
{
    QCOMPARE(QApplication::focusWidget(), widget<QWidget>("pLineEdit"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QCOMPARE(widget<QLineEdit>("pLineEdit")->text(), QStringLiteral("7"));
}

void tst_accessibility::tabFollowsTheSteps_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("receiver") << 0
                              << QStringList { "pLineEdit", "qLineEdit", "generateGPushButton",
                                               "cryptedPLineEdit" };
    QTest::newRow("sender") << 1
                            << QStringList { "generatePushButton", "messageMLineEdit",
                                             "resultCryptLineEdit" };
    QTest::newRow("homomorphic") << 2
                                 << QStringList { "rLineEdit", "pMlineEdit", "pM1LineEdit",
                                                  "pM2LineEdit" };
}

void tst_accessibility::tabReachesEveryResult_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("receiver") << 0 << QStringList { "pLineEdit",           "qLineEdit",
                                                    "generateGPushButton", "label_13",
                                                    "openKeyLabel",        "closeKeyLabel",
                                                    "cryptedPLineEdit",    "decryptedLabel" };
    QTest::newRow("sender") << 1
                            << QStringList { "generatePushButton", "resultKLabel",
                                             "messageMLineEdit", "resultCryptLineEdit" };
    QTest::newRow("homomorphic") << 2 << QStringList { "rLineEdit",         "pMlineEdit",
                                                       "first2resultLabel", "first3resultLabel",
                                                       "pM1LineEdit",       "pM2LineEdit",
                                                       "label_47",          "label_49" };
}

// With every result of the guide's road on screen, Tab stops at each in the
// order it stands, and the menu key on one offers its working.
void tst_accessibility::tabReachesEveryResult()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    walkGuideRoad();
    tabs()->setCurrentIndex(2);
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    type("pM1LineEdit", "167");
    type("pM2LineEdit", "381");
    tabs()->setCurrentIndex(tab);
    tabs()->tabBar()->setFocus();
    QStringList forward;
    for (int i = 0; i < steps.size(); ++i) {
        press(Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        forward << (focus ? focus->objectName() : QString());
    }
    QCOMPARE(forward, steps);

    auto *result = widget<QLabel>(tab == 0           ? "decryptedLabel"
                                          : tab == 1 ? "resultKLabel"
                                                     : "label_49");
    QVERIFY(!result->text().isEmpty());
    result->setFocus();
    QTimer closer;
    QString offered;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            offered = menu->actions().value(0)->text();
            menu->close();
        }
    });
    closer.start(10);
    // What the platform makes of the menu key (or Shift+F10) on the widget
    // with the focus.
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, QPoint(1, 1),
                            result->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(result, &asked);
    QTRY_VERIFY(!offered.isEmpty());
    QCOMPARE(offered, QString::fromUtf8("Показать ход вычислений"));
}

// From the tab bar, Tab walks the steps of the current tab and comes back to
// the tab bar; Shift+Tab walks the same round backwards.
void tst_accessibility::tabFollowsTheSteps()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    enableEveryControl();
    tabs()->setCurrentIndex(tab);
    tabs()->tabBar()->setFocus();
    const QString tabBar = QStringLiteral("tab bar");
    auto focused = [&] {
        QWidget *focus = QApplication::focusWidget();
        return focus == tabs()->tabBar() ? tabBar : focus ? focus->objectName() : QString();
    };

    QStringList forward;
    for (int i = 0; i <= steps.size(); ++i) {
        press(Qt::Key_Tab);
        forward << focused();
    }
    QCOMPARE(forward, QStringList(steps) << tabBar);

    QStringList backward;
    for (int i = 0; i <= steps.size(); ++i) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        backward << focused();
    }
    std::reverse(steps.begin(), steps.end());
    QCOMPARE(backward, steps << tabBar);
}

void tst_accessibility::returnPressesAButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void tst_accessibility::returnPressesAButton()
{
    QFETCH(int, key);
    enableEveryControl();

    widget<QWidget>("generateGPushButton")->setFocus();
    press(key);
    QVERIFY(!widget<QLabel>("label_13")->text().isEmpty());
    QVERIFY(!widget<QLabel>("openKeyLabel")->text().isEmpty());

    tabs()->setCurrentIndex(1);
    widget<QWidget>("generatePushButton")->setFocus();
    press(key);
    QVERIFY(!widget<QLabel>("resultKLabel")->text().isEmpty());
}

void tst_accessibility::switchingTabs_data()
{
    QTest::addColumn<bool>("thirdOpen");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");

    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab") << false << 0 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab skips the closed tab") << false << 1 << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab wraps past the closed tab")
            << false << 0 << int(Qt::Key_Backtab) << ctrlShift << 1;
    QTest::newRow("Ctrl+PgDown") << false << 0 << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("Ctrl+PgDown skips the closed tab")
            << false << 1 << int(Qt::Key_PageDown) << ctrl << 0;
    QTest::newRow("Ctrl+PgUp") << false << 1 << int(Qt::Key_PageUp) << ctrl << 0;
    QTest::newRow("Ctrl+PgUp wraps past the closed tab")
            << false << 0 << int(Qt::Key_PageUp) << ctrl << 1;
    QTest::newRow("Ctrl+Tab, third open") << true << 1 << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+PgDown, third open") << true << 1 << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("Ctrl+PgDown wraps") << true << 2 << int(Qt::Key_PageDown) << ctrl << 0;
    QTest::newRow("Ctrl+PgUp wraps, third open") << true << 0 << int(Qt::Key_PageUp) << ctrl << 2;
}

// The keys act from wherever the focus is inside the window, here the first
// control of the tab, and the focus follows onto the new tab.
void tst_accessibility::switchingTabs()
{
    QFETCH(bool, thirdOpen);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    enableEveryControl();
    tabs()->setTabEnabled(2, thirdOpen);
    tabs()->setCurrentIndex(from);
    tabs()->currentWidget()->nextInFocusChain()->setFocus();
    QVERIFY(tabs()->currentWidget()->isAncestorOf(QApplication::focusWidget()));

    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs()->currentIndex(), to);
    QVERIFY(tabs()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
}

// Every control, result and picture has a name of its own, so a screen
// reader never announces two of them alike, and none of them is read as the
// bare kind of widget.
void tst_accessibility::namesSayWhatEachControlIs()
{
    QMap<QString, QString> owners;
    for (const auto &group : { QVector<const char *>(std::begin(entries), std::end(entries)),
                               QVector<const char *>(std::begin(buttons), std::end(buttons)),
                               QVector<const char *>(std::begin(results), std::end(results)),
                               QVector<const char *>(std::begin(pictures), std::end(pictures)) }) {
        for (const char *name : group) {
            const QString spoken = accessible(name)->text(QAccessible::Name);
            QVERIFY2(!spoken.isEmpty(), name);
            QVERIFY2(!owners.contains(spoken),
                     qPrintable(QStringLiteral("%1 and %2 are both \"%3\"")
                                        .arg(owners.value(spoken), name, spoken)));
            owners.insert(spoken, name);
        }
    }
    // The pictures' names are their formulas, written out.
    QCOMPARE(accessible("firstHomoLabel")->text(QAccessible::Name),
             QStringLiteral("D(P(m)^r mod n²) = (r · m) mod n"));
    QCOMPARE(accessible("firstHomoLabel")->role(), QAccessible::Graphic);
}

void tst_accessibility::givenNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pLineEdit") << "Простое число p";
    QTest::newRow("messageMLineEdit") << "Сообщение M";
    QTest::newRow("generateGPushButton") << "Генерировать g";
    QTest::newRow("generatePushButton") << "Генерировать k";
    QTest::newRow("openKeyLabel") << "Открытый ключ (n, g)";
}

void tst_accessibility::givenNames()
{
    QFETCH(QString, name);
    QCOMPARE(accessible(QTest::currentDataTag())->text(QAccessible::Name), name);
}

// A reader says the text of an entry's caption in place of the entry's own
// name: the "P(M) = " beside both cipher texts would make them sound alike.
// Where a caption must stay tied to its entry for its mnemonic, it says the
// entry's name.
void tst_accessibility::entriesAreHeardByTheirOwnNames()
{
    const auto labelsOf = [](QWidget *entry) {
        QStringList said;
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(entry);
        for (const auto &relation : interface->relations(QAccessible::Label))
            said << relation.first->text(QAccessible::Name);
        return said;
    };
    for (const char *name : entries)
        QCOMPARE(labelsOf(widget<QWidget>(name)), QStringList());
    QVERIFY(accessible("cryptedPLineEdit")->text(QAccessible::Name)
            != accessible("resultCryptLineEdit")->text(QAccessible::Name));

    enableEveryControl();
    QTest::mouseClick(widget<QPushButton>("generateGPushButton"), Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    QDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = window->findChild<QDialog *>()) && dialog->isVisible());
    for (const char *name : { "gLineEdit", "kLineEdit" }) {
        auto *entry = dialog->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(entry, name);
        QCOMPARE(labelsOf(entry), QStringList { entry->accessibleName() });
    }
    dialog->reject();
}

// A named result label would hide its number behind the name: the number
// follows the name in it (the events that tell a reader of a new number are
// seen only over AT-SPI, in the e2e test). No markup reaches the
// description.
void tst_accessibility::resultLabelsKeepTheirNumbersReadable()
{
    enableEveryControl();
    QAccessibleInterface *publicKey = accessible("openKeyLabel");
    QCOMPARE(publicKey->role(), QAccessible::StaticText);
    QCOMPARE(publicKey->text(QAccessible::Name), QStringLiteral("Открытый ключ (n, g)"));

    QTest::mouseClick(widget<QPushButton>("generateGPushButton"), Qt::LeftButton);
    const QString shown = widget<QLabel>("openKeyLabel")->text();
    QVERIFY(shown.startsWith(QStringLiteral("(77, ")));
    QCOMPARE(publicKey->text(QAccessible::Name), QStringLiteral("Открытый ключ (n, g): ") + shown);
    QCOMPARE(publicKey->text(QAccessible::Value), shown);
    QCOMPARE(accessible("label_13")->text(QAccessible::Name),
             QStringLiteral("Случайное число g: ") + widget<QLabel>("label_13")->text());
    QVERIFY(!widget<QLabel>("label_13")->toolTip().isEmpty());
    for (const char *name : results)
        QCOMPARE(accessible(name)->text(QAccessible::Description), QString());

    // A label that shows no number keeps Qt's own interface.
    QCOMPARE(accessible("label")->text(QAccessible::Name), widget<QLabel>("label")->text());
}

void tst_accessibility::newNumbersAreAnnounced_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("g drawn") << "g"
                             << QStringList {
                                    "^Случайное число g: \\d+\\. Открытый ключ \\(n, g\\): "
                                    "\\(77, \\d+\\)\\. Закрытый ключ \\(μ, λ\\): "
                                    "\\(\\d+, 30\\)\\.$"
                                };
    QTest::newRow("k drawn") << "k" << QStringList { "^Случайное число k: \\d+\\.$" };
    QTest::newRow("k before the key") << "k first" << QStringList { "^Сначала нужен ключ: .*" };
    QTest::newRow("a refused letter") << "refused" << QStringList { "^p — .*" };
    QTest::newRow("Ctrl+Tab") << "tab" << QStringList { "^Вкладка «Отправитель»$" };
    QTest::newRow("q not prime") << "91"
                                 << QStringList { "^q = 9 — не простое число: 9 = 3 · 3\\. "
                                                  "q = 91 — не простое число: 91 = 7 · 13\\.$" };
}

// What appears without the focus moving is said once, as it appears, by a
// notification: the numbers a button has drawn, with the status bar's note
// that came with them, and the status bar's reasons.
void tst_accessibility::newNumbersAreAnnounced()
{
    QFETCH(QString, action);
    QFETCH(QStringList, said);
    QSignalSpy spoken(window->findChild<Announcer *>(), &Announcer::announced);
    // What leads up to the action was said before it.
    const auto then = [&spoken] {
        QCoreApplication::processEvents();
        spoken.clear();
    };
    if (action == QLatin1String("refused")) {
        QTest::keyClicks(widget<QLineEdit>("pLineEdit"), QStringLiteral("x"));
    } else if (action == QLatin1String("91")) {
        QTest::keyClicks(widget<QLineEdit>("pLineEdit"), QStringLiteral("7"));
        widget<QLineEdit>("qLineEdit")->setFocus();
        then();
        QTest::keyClicks(widget<QLineEdit>("qLineEdit"), QStringLiteral("91"));
    } else if (action == QLatin1String("tab")) {
        press(Qt::Key_Tab, Qt::ControlModifier);
    } else if (action == QLatin1String("k first")) {
        QTest::keyClicks(widget<QLineEdit>("pLineEdit"), QStringLiteral("7"));
        QTest::keyClicks(widget<QLineEdit>("qLineEdit"), QStringLiteral("11"));
        then();
        QTest::mouseClick(widget<QPushButton>("generatePushButton"), Qt::LeftButton);
    } else {
        enableEveryControl();
        if (action == QLatin1String("k"))
            QTest::mouseClick(widget<QPushButton>("generateGPushButton"), Qt::LeftButton);
        then();
        QTest::mouseClick(widget<QPushButton>(action == QLatin1String("g") ? "generateGPushButton"
                                                                           : "generatePushButton"),
                          Qt::LeftButton);
    }
    QTRY_VERIFY(!spoken.isEmpty());
    QStringList heardNow;
    for (const QList<QVariant> &line : std::as_const(spoken))
        heardNow << line.value(0).toString();
    QCOMPARE(heardNow.size(), said.size());
    for (int i = 0; i < said.size(); ++i) {
        QVERIFY2(QRegularExpression(said.at(i)).match(heardNow.at(i)).hasMatch(),
                 qPrintable(heardNow.at(i)));
    }
    // Said, not focused: the keyboard stays where the student left it.
    QVERIFY(!qobject_cast<QLabel *>(QApplication::focusWidget()));
}

// A reader names the page the focus enters; the greyed tab is disabled
// until it opens, and says so in its name too, as Orca speaks no page tab's
// state; the current one is selected; no container of the form is a bare
// panel.
void tst_accessibility::tabsSayWhatTheyAre()
{
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabs()->tabBar());
    QVERIFY(bar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Получатель"));
    QCOMPARE(bar->childCount(), 3);
    const QStringList names = { QStringLiteral("Получатель"), QStringLiteral("Отправитель"),
                                QStringLiteral("Гомоморфность, недоступна") };
    for (int i = 0; i < tabs()->count(); ++i) {
        QAccessibleInterface *tab = bar->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), names[i]);
        QCOMPARE(tab->parent(), bar);
        QCOMPARE(bar->indexOfChild(tab), i);
        QCOMPARE(tab->state().disabled, i == 2);
        QCOMPARE(tab->state().selected, i == 0);
        QCOMPARE(tab->actionInterface()->actionNames().isEmpty(), i == 2);
        QCOMPARE(tabs()->widget(i)->accessibleName(), tabs()->tabText(i));
    }
    QVERIFY(!tabs()->findChild<QStackedWidget *>()->accessibleName().isEmpty());
    // Pressing the greyed tab, as a reader may, does nothing.
    bar->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs()->currentIndex(), 0);

    walkGuideRoad();
    QVERIFY(tabs()->isTabEnabled(2));
    QVERIFY(!bar->child(2)->state().disabled);
    QCOMPARE(bar->child(2)->text(QAccessible::Name), QStringLiteral("Гомоморфность"));
    bar->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs()->currentIndex(), 2);
    QVERIFY(bar->child(2)->state().selected);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Гомоморфность"));
}

void tst_accessibility::primeVerdictIsDescribed_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("verdicts");

    const QString prime = QStringLiteral("простое");
    const QString notPrime = QStringLiteral("не простое");
    QTest::newRow("p typed digit by digit")
            << "pLineEdit" << QStringList { "9", "7" } << QStringList { notPrime, prime };
    QTest::newRow("p prime, then not") << "pLineEdit" << QStringList { "1", "3", "\b" }
                                       << QStringList { notPrime, prime, notPrime };
    QTest::newRow("q") << "qLineEdit" << QStringList { "4", "1", "\b" }
                       << QStringList { notPrime, prime, notPrime };
    QTest::newRow("emptied") << "pLineEdit" << QStringList { "4", "\b" }
                             << QStringList { notPrime, QString() };
}

// After every edit the description says what the colour shows.
void tst_accessibility::primeVerdictIsDescribed()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, verdicts);

    auto *edit = widget<QLineEdit>(entry.toLatin1().constData());
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(edit);
    QCOMPARE(interface->text(QAccessible::Description), QString());
    for (int i = 0; i < edits.size(); ++i) {
        if (edits.at(i) == QLatin1String("\b"))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, edits.at(i));
        const QString described = interface->text(QAccessible::Description);
        QCOMPARE(described, verdicts.at(i));
        QCOMPARE(edit->styleSheet() == QLatin1String(green),
                 described == QStringLiteral("простое"));
    }
}

// Within a menu, each item has a letter of its own; «Варианты для группы…»
// is not reported with the key that opens the «Вычисления» menu.
void tst_accessibility::menuKeysAreTheirOwn()
{
    QStringList bar;
    for (QAction *menu : window->menuBar()->actions())
        bar << QKeySequence::mnemonic(menu->text()).toString();
    for (QAction *menu : window->menuBar()->actions()) {
        QStringList keys;
        for (QAction *item : menu->menu()->actions()) {
            if (item->isSeparator() || !item->text().contains(QLatin1Char('&')))
                continue;
            const QString key = QKeySequence::mnemonic(item->text()).toString();
            QVERIFY2(!keys.contains(key), qPrintable(item->text()));
            keys << key;
            if (item->text().remove(QLatin1Char('&')) == QStringLiteral("Варианты для группы…"))
                QVERIFY2(!bar.contains(key), qPrintable(key));
        }
    }
}

// In the check, a wrong number keeps the focus and its words would be only
// in the entry's description, and a refused key is only echoed: both are
// said. A right number moves the focus on, and the reader names the next
// entry instead.
void tst_accessibility::checkVerdictsAreAnnounced()
{
    walkGuideRoad();
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    auto *form = window->findChild<CheckForm *>();
    QVERIFY(form);
    QTRY_VERIFY(form->isVisible());
    auto *lambda = form->findChild<QLineEdit *>(QStringLiteral("check:lambda"));
    QVERIFY(lambda);
    QSignalSpy spoken(form->findChild<Announcer *>(), &Announcer::announced);
    lambda->setFocus();

    QTest::keyClicks(lambda, QStringLiteral("60"));
    QTest::keyClick(lambda, Qt::Key_Return);
    QTRY_COMPARE(spoken.size(), 1);
    const QString wrong = spoken.takeFirst().value(0).toString();
    QVERIFY2(wrong.startsWith(QStringLiteral("неверно: ")), qPrintable(wrong));
    QCOMPARE(wrong, lambda->accessibleDescription());

    QTest::keyClicks(lambda, QStringLiteral("x"));
    QTRY_COMPARE(spoken.size(), 1);
    const QString refused = spoken.takeFirst().value(0).toString();
    QVERIFY2(refused.startsWith(QStringLiteral("«x» — не целое число")), qPrintable(refused));

    // The refused text stays as typed, to be replaced.
    lambda->selectAll();
    QTest::keyClicks(lambda, QStringLiteral("30"));
    QTest::keyClick(lambda, Qt::Key_Return);
    QVERIFY(lambda->isReadOnly());
    QCoreApplication::processEvents();
    QCOMPARE(spoken.size(), 0);
}

namespace {

// The line of a text interface that holds the caret, as a reader asks for it.
QString caretLine(QAccessibleTextInterface *text)
{
    int start = 0;
    int end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
}

} // namespace

// Lines as laid out, wrapped ones too; a table's row as one sentence by its
// headings; the caret where the text's own caret is, both ways.
void tst_accessibility::documentIsReadLineByLine()
{
    QTextEdit edit;
    edit.setReadOnly(true);
    edit.setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    DocumentAccessible::readAsDocument(&edit);
    edit.setHtml(QStringLiteral(
            "<p>один<br>два</p>"
            "<table><thead><tr><th>шаг</th><th>остаток</th><th>частное</th></tr></thead>"
            "<tr><td>0</td><td>77</td><td></td></tr>"
            "<tr><td>1</td><td>30</td><td>2</td></tr></table>"
            "<p>слово слово слово слово слово слово слово слово</p>"));
    edit.resize(420, 300);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QAccessibleInterface *document = QAccessible::queryAccessibleInterface(&edit);
    QCOMPARE(document->role(), QAccessible::Document);
    QVERIFY(document->state().readOnly && document->state().multiLine);
    QAccessibleTextInterface *text = document->textInterface();
    QVERIFY(text);
    const QString whole = text->text(0, text->characterCount());
    QVERIFY2(whole.startsWith(QStringLiteral("один\nдва\nшаг, остаток, частное\n"
                                             "Шаг 0: остаток 77\nШаг 1: остаток 30, частное 2\n"
                                             "\nслово")),
             qPrintable(whole));

    QTextCursor start(edit.document());
    edit.setTextCursor(start);
    edit.setFocus();
    QStringList heard { caretLine(text) };
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&edit, Qt::Key_Down);
        heard << caretLine(text);
    }
    QCOMPARE(heard,
             QStringList({ QStringLiteral("один\n"), QStringLiteral("два\n"),
                           QStringLiteral("шаг, остаток, частное\n"),
                           QStringLiteral("Шаг 0: остаток 77\n"),
                           QStringLiteral("Шаг 1: остаток 30, частное 2\n") }));
    // In the middle of a cell, the caret stands in its row's words.
    const int at = whole.indexOf(QStringLiteral("30"));
    text->setCursorPosition(at + 1);
    QCOMPARE(edit.textCursor().block().text(), QStringLiteral("30"));
    QCOMPARE(edit.textCursor().positionInBlock(), 1);
    QCOMPARE(text->cursorPosition(), at + 1);
    // A selection made by a reader is the text's own.
    text->setSelection(0, 0, 4);
    QCOMPARE(edit.textCursor().selectedText(), QStringLiteral("один"));
    int from = -1;
    int to = -1;
    text->selection(0, &from, &to);
    QCOMPARE(from, 0);
    QCOMPARE(to, 4);

    // A paragraph wider than the text is as many lines as it is shown in.
    edit.resize(160, 300);
    QTRY_VERIFY(edit.document()->lastBlock().layout()->lineCount() > 1);
    const int words = text->characterCount() - 3;
    QCOMPARE(text->text(words, words + 2), QStringLiteral("во"));
    int lineStart = 0;
    int lineEnd = 0;
    text->textAtOffset(words, QAccessible::LineBoundary, &lineStart, &lineEnd);
    QVERIFY(lineEnd - lineStart < int(QStringLiteral("слово ").size()) * 8);
    const QString before = text->textBeforeOffset(words, QAccessible::LineBoundary, &from, &to);
    QCOMPARE(before, text->text(from, to));
    QVERIFY(before.startsWith(QStringLiteral("слово")));
    QCOMPARE(to, lineStart);
}

// The working window's text is that document: Euclid's table a row a line.
void tst_accessibility::workingIsADocument()
{
    walkGuideRoad();
    window->showWorking(Step::Key);
    auto *working = window->findChild<WorkingWindow *>();
    QVERIFY(working);
    QTRY_VERIFY(!working->isCatchingUp());
    QAccessibleInterface *document = QAccessible::queryAccessibleInterface(working->text());
    QCOMPARE(document->role(), QAccessible::Document);
    QCOMPARE(document->text(QAccessible::Name), QStringLiteral("Ход вычислений по шагам"));
    QAccessibleTextInterface *text = document->textInterface();
    QVERIFY(text);
    const QString whole = text->text(0, text->characterCount());
    QVERIFY2(whole.contains(QStringLiteral("\nшаг, остаток, частное, коэффициент x\n"
                                           "Шаг 0: остаток 77, коэффициент x 0\n"
                                           "Шаг 1: остаток 76, частное 1, коэффициент x 1\n")),
             qPrintable(whole));
}

QTEST_MAIN(tst_accessibility)

#include "tst_accessibility.moc"
