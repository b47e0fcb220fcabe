// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "drawseed.h"
#include "mainwindow.h"
#include "paillier.h"
#include "windowdriver.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>
#include <optional>
#include <thread>

// A class given one seed and one pair of primes: every student's window,
// pressed in the same order, draws the same g and k. Each run is a fresh
// window with a fresh record, as a fresh start of the program is.
class tst_drawseed : public QObject, private WindowDriver
{
    Q_OBJECT

private slots:
    void cleanup();

    void sameSeedSameDraws();
    void differentSeedsDifferentDraws();
    void refusedKeyStartsTheSeedAgain();
    void seedOfTheStudentGuide();
    void sequenceOfQt5_data();
    void sequenceOfQt5();
    void unseededThreadStartsAtSeedOne();

private:
    void start(std::optional<uint> seed);
    QStringList pressTwice(std::optional<uint> seed);
    QStringList drawTwice();

    std::unique_ptr<MainWindow> window;
};

void tst_drawseed::cleanup()
{
    window.reset();
    setDrawSeed(std::nullopt);
}

void tst_drawseed::start(std::optional<uint> seed)
{
    state = PaillierState();
    setDrawSeed(seed);
    window = std::make_unique<MainWindow>();
    setWindow(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// A fresh start with the seed, p = 7 and q = 11, then drawTwice().
QStringList tst_drawseed::pressTwice(std::optional<uint> seed)
{
    start(seed);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    return drawTwice();
}

// g, k, then g and k again, which continue the sequence.
QStringList tst_drawseed::drawTwice()
{
    QStringList draws;
    for (int round = 0; round < 2; ++round) {
        click("generateGPushButton");
        click("generatePushButton");
        draws << text("label_13") << text("resultKLabel");
    }
    return draws;
}

void tst_drawseed::sameSeedSameDraws()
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
void tst_drawseed::differentSeedsDifferentDraws()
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
void tst_drawseed::refusedKeyStartsTheSeedAgain()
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
    QVERIFY(text("label_13").isEmpty());
    clear("qLineEdit");
    type("qLineEdit", "11");
    QCOMPARE(drawTwice(), expected);
}

// The README gives teachers the seed that draws the guide's own numbers.
void tst_drawseed::seedOfTheStudentGuide()
{
    start(20894);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    click("generateGPushButton");
    click("generatePushButton");
    QCOMPARE(text("label_13"), QStringLiteral("2"));
    QCOMPARE(text("openKeyLabel"), QStringLiteral("(77, 2)"));
    QCOMPARE(text("closeKeyLabel"), QStringLiteral("(76, 30)"));
    QCOMPARE(text("resultKLabel"), QStringLiteral("3"));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("label_13"))
                    ->toolTip()
                    .contains(QStringLiteral("g = 15: μ = g = 15")));
}

void tst_drawseed::sequenceOfQt5_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QList<int>>("draws");

    // What Qt 5.15's own qsrand and qrand gave, once, on Debian 12: under
    // Qt 6 the program draws the same numbers without them, or a class's seed
    // would give other keys there. 0, 2^31 − 1 and 2^32 − 1 all draw as 1.
    const QList<int> seedOne { 48271, 182605794, 1291394886, 1914720637, 2078669041 };
    QTest::newRow("0") << 0u << seedOne;
    QTest::newRow("1") << 1u << seedOne;
    QTest::newRow("42") << 42u
                        << QList<int> { 2027382, 1226992407, 551494037, 961371815, 1404753842 };
    QTest::newRow("guide's 20894")
            << 20894u << QList<int> { 1008574274, 1434502764, 1420207176, 700129515, 1001665726 };
    QTest::newRow("2^31 − 2") << 2147483646u
                              << QList<int> { 2147435376, 1964877853, 856088761, 232763010,
                                              68814606 };
    QTest::newRow("2^31 − 1") << 2147483647u << seedOne;
    QTest::newRow("2^32 − 1") << 4294967295u << seedOne;
}

void tst_drawseed::sequenceOfQt5()
{
    QFETCH(uint, seed);
    QFETCH(QList<int>, draws);

    seedDraws(seed);
    QList<int> drawn;
    for (int i = 0; i < draws.size(); ++i)
        drawn << nextDraw();
    QCOMPARE(drawn, draws);
}

// Each thread keeps its own sequence, as Qt 5.15's did: one that never
// seeded draws as seed 1, whatever this thread seeded.
void tst_drawseed::unseededThreadStartsAtSeedOne()
{
    seedDraws(42);
    const int here = nextDraw();
    int there = 0;
    std::thread other([&there] { there = nextDraw(); });
    other.join();
    QCOMPARE(there, 48271);
    QCOMPARE(nextDraw(), 1226992407);
    QCOMPARE(here, 2027382);
}

QTEST_MAIN(tst_drawseed)
#include "tst_drawseed.moc"
