#include "drawseed.h"
#include "mainwindow.h"
#include "paillier.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>
#include <optional>

// A class given one seed and one pair of primes: every student's window,
// pressed in the same order, draws the same g and k. Each run is a fresh
// window with a fresh record, as a fresh start of the program is.
class DrawSeedTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void sameSeedSameDraws();
    void differentSeedsDifferentDraws();
    void refusedKeyStartsTheSeedAgain();
    void seedOfTheStudentGuide();

private:
    void start(std::optional<uint> seed);
    void type(const char *entry, const QString &keys);
    void clear(const char *entry);
    void click(const char *button);
    QString shown(const char *label) const;
    QStringList pressTwice(std::optional<uint> seed);

    std::unique_ptr<MainWindow> window;
};

void DrawSeedTest::cleanup()
{
    window.reset();
    setDrawSeed(std::nullopt);
}

void DrawSeedTest::start(std::optional<uint> seed)
{
    state = PaillierState();
    setDrawSeed(seed);
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void DrawSeedTest::type(const char *entry, const QString &keys)
{
    QTest::keyClicks(window->findChild<QLineEdit *>(QLatin1String(entry)), keys);
}

void DrawSeedTest::clear(const char *entry)
{
    QLineEdit *edit = window->findChild<QLineEdit *>(QLatin1String(entry));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

void DrawSeedTest::click(const char *button)
{
    QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

QString DrawSeedTest::shown(const char *label) const
{
    return window->findChild<QLabel *>(QLatin1String(label))->text();
}

// g, k, then g and k again, which continue the seed's sequence.
QStringList DrawSeedTest::pressTwice(std::optional<uint> seed)
{
    start(seed);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    QStringList draws;
    for (int round = 0; round < 2; ++round) {
        click("generateGPushButton");
        click("generatePushButton");
        draws << shown("label_13") << shown("resultKLabel");
    }
    return draws;
}

void DrawSeedTest::sameSeedSameDraws()
{
    const uint seeds[] = { 0u, 42u, 4294967295u };
    QList<QStringList> first;
    for (uint seed : seeds) {
        first << pressTwice(seed);
        QVERIFY(!first.last().contains(QString()));
    }
    // Another second on the clock must not matter.
    QTest::qWait(1100);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pressTwice(seeds[i]), first.at(i));
}

// Runs a moment apart see the same clock, so draws that differ here come
// from the seeds. Qt's generator reduces a seed modulo 2^31 − 1 and takes 0
// as 1, so only seeds 1 … 2^31 − 2 are sure to differ.
void DrawSeedTest::differentSeedsDifferentDraws()
{
    QList<QStringList> runs;
    for (uint seed : { 1u, 2u, 3u, 42u, 2147483646u }) {
        const QStringList draws = pressTwice(seed);
        QVERIFY2(!runs.contains(draws), qPrintable(draws.join(QLatin1Char(' '))));
        runs << draws;
    }
}

// A student whose pair turned out to have no key starts the class's
// sequence afresh with the right pair, as a fresh start of the program would.
void DrawSeedTest::refusedKeyStartsTheSeedAgain()
{
    const QStringList expected = pressTwice(42);

    start(42);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    click("generateGPushButton");
    click("generatePushButton");
    clear("qLineEdit");
    type("qLineEdit", "7");
    click("generateGPushButton");
    QVERIFY(shown("label_13").isEmpty());
    clear("qLineEdit");
    type("qLineEdit", "11");
    QStringList draws;
    for (int round = 0; round < 2; ++round) {
        click("generateGPushButton");
        click("generatePushButton");
        draws << shown("label_13") << shown("resultKLabel");
    }
    QCOMPARE(draws, expected);
}

// The README gives teachers the seed that draws the guide's own numbers.
void DrawSeedTest::seedOfTheStudentGuide()
{
    start(20894);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    click("generateGPushButton");
    click("generatePushButton");
    QCOMPARE(shown("label_13"), QStringLiteral("2"));
    QCOMPARE(shown("openKeyLabel"), QStringLiteral("(77, 2)"));
    QCOMPARE(shown("closeKeyLabel"), QStringLiteral("(76, 30)"));
    QCOMPARE(shown("resultKLabel"), QStringLiteral("3"));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("label_13"))
                    ->toolTip()
                    .contains(QStringLiteral("g = 15: μ = g = 15")));
}

QTEST_MAIN(DrawSeedTest)
#include "tst_drawseed.moc"
