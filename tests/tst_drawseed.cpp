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

QTEST_MAIN(tst_drawseed)
#include "tst_drawseed.moc"
