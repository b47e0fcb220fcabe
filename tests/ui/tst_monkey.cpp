// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "paillier.h"
#include "seededdraws.h"
#include "windowdriver.h"
#include "windowinvariants.h"

#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>

// Seeded random sessions of keystrokes, pastes, button clicks and tab
// switches, as a restless student would make them, with the window's
// invariants checked after every step. PAILLIER_MONKEY_STEPS sets the steps
// of each session (default 5000); PAILLIER_MONKEY_SEED runs that one seed
// instead of the default ones, and PAILLIER_MONKEY_FIRST and
// PAILLIER_MONKEY_COUNT a run of them, so that ctest can share the sessions
// out among entries that each stay far within their time.
class tst_monkey : public QObject
{
    Q_OBJECT

private slots:
    void randomSession_data();
    void randomSession();
    void longSessionInTheEventLoopKeepsItsObjects();
};

namespace {

const char *const entries[3][4] = {
    { "pLineEdit", "qLineEdit", "cryptedPLineEdit", nullptr },
    { "messageMLineEdit", "resultCryptLineEdit", nullptr, nullptr },
    { "rLineEdit", "pMlineEdit", "pM1LineEdit", "pM2LineEdit" },
};
const char *const buttons[2] = { "generateGPushButton", "generatePushButton" };

// Texts that a student pastes or types whole, one between each pair of
// bars: primes of the exercise, the hostile values, numbers past the 32-bit
// range, grouped numbers (with a comma, a space, a no-break space), digits
// of other scripts, things that are no number at all, the empty text
// included, and long pastes.
QStringList pool()
{
    static const QStringList texts = [] {
        QStringList list =
                QString::fromUtf8("3|5|7|11|13|53|89|97|100|0|1|2|4|-5|-1|"
                                  "2147483647|-2147483648|2147483648|-2147483649|"
                                  "-1431655765|-678152731|1056139499|-65536|-2147483647|"
                                  "46349|167|381|906|5344|99999999999999999999|"
                                  "abc| 7|7 |+7|0x1F|1e3|--5|12-3||\xd9\xa3|\xef\xbc\x97|3.0|\t|"
                                  "1,234|1 234|1\xc2\xa0"
                                  "234|1.234|\xd9\xa1\xd9\xa2|\xe0\xa5\xa7")
                        .split(QLatin1Char('|'));
        list << QString(32767, QLatin1Char('7')) << QString(200, QLatin1Char('0')) + "97";
        return list;
    }();
    return texts;
}

class Monkey
{
public:
    Monkey(MainWindow &window, unsigned seed) : window(window), driver(&window), engine(seed) { }

    QString step();
    void verify();

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(engine); }
    bool chance(int percent) { return below(100) < percent; }
    QString randomText();
    QLineEdit *randomEntry();
    QString key(QLineEdit *edit);
    QString paste(QLineEdit *edit);
    QString click(const char *name);
    QString switchTab();
    QTabWidget *tabs() const { return driver.widget<QTabWidget>("tabWidget"); }

    MainWindow &window;
    WindowDriver driver;
    std::mt19937 engine;
    bool thirdTabSeen = false;
    QString refusedRemoval;
};

QString Monkey::randomText()
{
    switch (below(4)) {
    case 0:
        return QString::number(int32_t(engine()));
    case 1:
        return QString::number(below(200));
    default:
        return pool().at(below(pool().size()));
    }
}

QLineEdit *Monkey::randomEntry()
{
    const int tab = tabs()->currentIndex();
    int count = 0;
    while (count < 4 && entries[tab][count])
        ++count;
    return driver.entry(entries[tab][below(count)]);
}

QString Monkey::key(QLineEdit *edit)
{
    static const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    } keys[] = {
        { Qt::Key_Minus, Qt::NoModifier, "-" },
        { Qt::Key_Plus, Qt::NoModifier, "+" },
        { Qt::Key_Space, Qt::NoModifier, "space" },
        { Qt::Key_X, Qt::NoModifier, "x" },
        { Qt::Key_Backspace, Qt::NoModifier, "Backspace" },
        { Qt::Key_Delete, Qt::NoModifier, "Delete" },
        { Qt::Key_Left, Qt::NoModifier, "Left" },
        { Qt::Key_Right, Qt::NoModifier, "Right" },
        { Qt::Key_Home, Qt::NoModifier, "Home" },
        { Qt::Key_End, Qt::ShiftModifier, "Shift+End" },
        { Qt::Key_A, Qt::ControlModifier, "Ctrl+A" },
        { Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z" },
        { Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y" },
        { Qt::Key_X, Qt::ControlModifier, "Ctrl+X" },
        { Qt::Key_C, Qt::ControlModifier, "Ctrl+C" },
        { Qt::Key_V, Qt::ControlModifier, "Ctrl+V" },
    };
    if (chance(60)) {
        const char digit = char('0' + below(10));
        QTest::keyClick(edit, digit);
        return QString(QLatin1Char(digit));
    }
    const auto &pick = keys[below(std::size(keys))];
    const QString before = edit->text();
    const bool selected = edit->hasSelectedText();
    const int cursor = edit->cursorPosition();
    QTest::keyClick(edit, pick.key, pick.modifiers);
    // Taking characters away is never refused, whatever the entry holds.
    const bool removes = !edit->isReadOnly()
            && ((pick.key == Qt::Key_Backspace && (selected || cursor > 0))
                || (pick.key == Qt::Key_Delete && (selected || cursor < before.size()))
                || (pick.key == Qt::Key_X && pick.modifiers == Qt::ControlModifier && selected));
    if (removes && edit->text().size() >= before.size())
        refusedRemoval = QStringLiteral("%1 refused in %2 holding \"%3\"")
                                 .arg(QLatin1String(pick.name), edit->objectName(), before);
    return QLatin1String(pick.name);
}

QString Monkey::paste(QLineEdit *edit)
{
    // Now and then the clipboard still holds what the student copied (the
    // cipher text, say) rather than something new.
    if (chance(70))
        QGuiApplication::clipboard()->setText(randomText());
    const QString text = QGuiApplication::clipboard()->text();
    if (chance(50))
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // paste() itself ignores read-only, which a student's paste never does.
    if (edit->isReadOnly() || chance(50))
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    else
        edit->paste();
    return QStringLiteral("paste \"%1\"").arg(text);
}

// Seeding before each click keeps a session reproducible, except where the
// handler itself seeds from the clock: a key generation while no key exists
// (g = 0), the first of the run or the first after a refused key.
QString Monkey::click(const char *name)
{
    seedRandom(engine());
    driver.click(name);
    return QLatin1String(name);
}

QString Monkey::switchTab()
{
    const int index = below(3);
    driver.showTab(index);
    return QStringLiteral("tab %1").arg(index);
}

QString Monkey::step()
{
    const int tab = tabs()->currentIndex();
    const int action = below(100);
    if (action < 10)
        return switchTab();
    if (action < 18 && tab < 2)
        return click(buttons[tab]);
    QLineEdit *edit = randomEntry();
    const QString where = edit->objectName() + QLatin1String(": ");
    if (action < 30)
        return where + paste(edit);
    if (action < 40) {
        // Only what a keyboard types key by key: printable ASCII.
        QString text;
        for (QChar c : randomText()) {
            if (c.unicode() >= ' ' && c.unicode() < 127)
                text += c;
        }
        QTest::keyClicks(edit, text);
        return where + QStringLiteral("type \"%1\"").arg(text);
    }
    return where + key(edit);
}

// The window's invariants, and that the third tab, once open, stays open.
void Monkey::verify()
{
    const QString fault = windowFault(&window);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QString entryFault = entriesFault(&window);
    QVERIFY2(entryFault.isEmpty(), qPrintable(entryFault));
    QVERIFY2(refusedRemoval.isEmpty(), qPrintable(refusedRemoval));

    const bool thirdTab = tabs()->isTabEnabled(2);
    QVERIFY2(thirdTab || !thirdTabSeen, "the third tab was disabled again");
    thirdTabSeen = thirdTab;
}

int stepsPerSession()
{
    const int steps = qEnvironmentVariableIntValue("PAILLIER_MONKEY_STEPS");
    return steps > 0 ? steps : 5000;
}

} // namespace

// Half the sessions run in a Russian locale, whose group separator is a
// no-break space, so that no locale's way of writing numbers slips through.
void tst_monkey::randomSession_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<QString>("locale");
    bool single = false;
    const unsigned chosen = unsigned(qEnvironmentVariableIntValue("PAILLIER_MONKEY_SEED", &single));
    if (single) {
        QTest::addRow("seed %u", chosen) << chosen << "C";
        QTest::addRow("seed %u ru_RU", chosen) << chosen << "ru_RU";
        return;
    }
    bool ranged = false;
    const int first = qEnvironmentVariableIntValue("PAILLIER_MONKEY_FIRST", &ranged);
    const int count = ranged ? qEnvironmentVariableIntValue("PAILLIER_MONKEY_COUNT") : 16;
    for (unsigned seed = ranged ? unsigned(first) : 1;
         seed < (ranged ? unsigned(first) : 1) + unsigned(count); ++seed)
        QTest::addRow("seed %u", seed) << seed << (seed % 2 ? "C" : "ru_RU");
}

void tst_monkey::randomSession()
{
    QFETCH(unsigned, seed);
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    state = PaillierState();
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    Monkey monkey(*window, seed);
    QStringList recent;
    const int steps = stepsPerSession();
    for (int i = 0; i < steps; ++i) {
        recent.append(QStringLiteral("%1 %2").arg(i).arg(monkey.step()));
        if (recent.size() > 25)
            recent.removeFirst();
        monkey.verify();
        if (QTest::currentTestFailed()) {
            qInfo("last steps of seed %u:\n  %s", seed,
                  qPrintable(recent.join(QLatin1String("\n  "))));
            return;
        }
    }
}

// Deferred deletions happen only in a running event loop, and a student's
// session runs in one: there the window holds as many objects after a long
// session as after its first steps.
void tst_monkey::longSessionInTheEventLoopKeepsItsObjects()
{
    QLocale::setDefault(QLocale::c());
    state = PaillierState();
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Monkey monkey(window, 1);
    const int steps = 3000;
    int step = 0;
    int early = 0;
    QEventLoop loop;
    QTimer timer;
    connect(&timer, &QTimer::timeout, &loop, [&] {
        monkey.step();
        ++step;
        if (step == steps / 10)
            early = window.findChildren<QObject *>().size();
        if (step == steps)
            loop.quit();
    });
    timer.start(0);
    loop.exec();
    // However the session ended, the message entry takes exactly the
    // residues of the key on screen, and any number without one.
    const auto *messageRange = qobject_cast<const QIntValidator *>(
            window.findChild<QLineEdit *>(QStringLiteral("messageMLineEdit"))->validator());
    QVERIFY(messageRange);
    QCOMPARE(messageRange->top(), state.n != 0 ? state.n - 1 : INT_MAX);
    QCOMPARE(window.findChildren<QObject *>().size(), early);
}

QTEST_MAIN(tst_monkey)
#include "tst_monkey.moc"
