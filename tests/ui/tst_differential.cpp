// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "literal.h"
#include "mainwindow.h"
#include "paillier.h"
#include "seededdraws.h"
#include "windowdriver.h"
#include "working.h"

#include <QtTest>
#include <QtWidgets>

#include <climits>
#include <random>
#include <vector>

// The program's arithmetic against the classroom algorithms it replaces,
// over the numbers the exercise can hold: every prime the entries take,
// every key of two primes below 100, and for each key the inputs its
// computations meet, exhaustively where that is cheap and by seeded samples
// where it is not.
class tst_differential : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void isPrimeForEveryEntry();
    void gcdAndLcmForEveryKey();
    void powModForEveryKey();
    void mulModForEveryKey();
    void lFunctionForEveryKey();
    void inverseForEveryKey();
    void muAndDecryptionForEveryKey();
    void everyPrimePairThroughTheWindow();
};

namespace {

const unsigned seed = 20240601;

class Values
{
public:
    explicit Values(unsigned salt) : engine(seed + salt) { }

    int64_t between(int64_t low, int64_t high)
    {
        return std::uniform_int_distribution<int64_t>(low, high)(engine);
    }

private:
    std::mt19937 engine;
};

template <typename T>
QString mismatch(const QString &call, T ours, T reference)
{
    return QStringLiteral("%1: program %2, literal %3")
            .arg(call, QString::number(ours), QString::number(reference));
}

// Loops compare many cases; a failure names the call that differed.
#define COMPARE_CALL(call, ours, reference)                       \
    do {                                                          \
        const auto ours_ = (ours);                                \
        const auto reference_ = (reference);                      \
        if (ours_ != reference_)                                  \
            QFAIL(qPrintable(mismatch(call, ours_, reference_))); \
    } while (false)

QString call(const char *name, qint64 a, qint64 b)
{
    return QStringLiteral("%1(%2, %3)").arg(QLatin1String(name)).arg(a).arg(b);
}

QString call(const char *name, qint64 a, qint64 b, qint64 c)
{
    return QStringLiteral("%1(%2, %3, %4)").arg(QLatin1String(name)).arg(a).arg(b).arg(c);
}

// n, n² and λ of every pair of primes the entries take, p ≤ q, with or
// without a working key.
std::vector<literal::Key> everyKey()
{
    std::vector<literal::Key> keys;
    const std::vector<int32_t> primes = literal::primesBelow100();
    for (int32_t p : primes) {
        for (int32_t q : primes) {
            if (p <= q)
                keys.push_back(literal::keyFor(p, q));
        }
    }
    return keys;
}

// Exponents as the window meets them: small ones, λ and n, and r from the
// whole range its entry takes.
int32_t exponent(Values &values, const literal::Key &key, int i)
{
    switch (i % 4) {
    case 0:
        return int32_t(values.between(0, 100));
    case 1:
        return key.lambda;
    case 2:
        return key.n;
    default:
        return int32_t(values.between(0, INT_MAX));
    }
}

} // namespace

void tst_differential::init()
{
    state = PaillierState();
}

// Far more than the entries take, since it is cheap.
void tst_differential::isPrimeForEveryEntry()
{
    for (int32_t a = 0; a <= 10000; ++a)
        COMPARE_CALL(QStringLiteral("isPrime(%1)").arg(a), isPrime(a), literal::isPrime(a));
}

// gcd(k, n) for every k below every n, gcd(c, n) for a sample of cipher
// texts, and λ.
void tst_differential::gcdAndLcmForEveryKey()
{
    Values values(3);
    for (const literal::Key &key : everyKey()) {
        for (int32_t k = 0; k < key.n; ++k)
            COMPARE_CALL(call("gcd", k, key.n), gcd(k, key.n), literal::gcd(k, key.n));
        for (int i = 0; i < 200; ++i) {
            const int32_t c = int32_t(values.between(0, key.nSquared - 1));
            COMPARE_CALL(call("gcd", c, key.n), gcd(c, key.n), literal::gcd(c, key.n));
            COMPARE_CALL(call("gcd", c, key.nSquared), gcd(c, key.nSquared),
                         literal::gcd(c, key.nSquared));
        }
    }
    const std::vector<int32_t> primes = literal::primesBelow100();
    for (int32_t p : primes) {
        for (int32_t q : primes)
            COMPARE_CALL(call("lcm", p - 1, q - 1), lcm(p - 1, q - 1), literal::lcm(p - 1, q - 1));
    }
}

// Bases below n², as g, k and cipher texts are, to the exponents of the
// scheme, modulo n².
void tst_differential::powModForEveryKey()
{
    Values values(5);
    for (const literal::Key &key : everyKey()) {
        for (int i = 0; i < 400; ++i) {
            const int32_t base = int32_t(values.between(0, key.nSquared - 1));
            const int32_t power = exponent(values, key, i);
            COMPARE_CALL(call("powMod", base, power, key.nSquared),
                         powMod(base, power, key.nSquared),
                         literal::powMod(base, power, key.nSquared));
        }
    }
}

void tst_differential::mulModForEveryKey()
{
    Values values(6);
    for (const literal::Key &key : everyKey()) {
        const uint64_t m = uint64_t(key.nSquared);
        for (int i = 0; i < 400; ++i) {
            const uint64_t a = uint64_t(values.between(0, key.nSquared - 1));
            const uint64_t b = uint64_t(values.between(0, key.nSquared - 1));
            COMPARE_CALL(call("mulMod", qint64(a), qint64(b), qint64(m)), mulMod(a, b, m),
                         literal::mulMod(a, b, m));
        }
    }
}

// L of every u below n² for the keys whose n² is small, of a sample for
// the others.
void tst_differential::lFunctionForEveryKey()
{
    Values values(7);
    for (const literal::Key &key : everyKey()) {
        const bool every = key.nSquared <= 100000;
        const int32_t count = every ? key.nSquared : 2000;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t u = every ? i : int32_t(values.between(0, key.nSquared - 1));
            COMPARE_CALL(call("lFunction", u, key.n), lFunction(u, key.n),
                         literal::lFunction(u, key.n));
        }
    }
}

// μ is the inverse of some L < n modulo n: every L for the small keys, a
// sample for the others (the classroom search is linear in n).
void tst_differential::inverseForEveryKey()
{
    Values values(8);
    for (const literal::Key &key : everyKey()) {
        const bool every = key.n <= 1000;
        const int32_t count = every ? key.n : 100;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t l = every ? i : int32_t(values.between(0, key.n - 1));
            COMPARE_CALL(call("inverse", l, key.n), inverseWorking(l, key.n).inverse,
                         literal::inverseMod(l, key.n));
        }
    }
}

// Every key built from primes below 100: μ for a sample of bases and the
// decryption of a sample of numbers below n², each either way round.
void tst_differential::muAndDecryptionForEveryKey()
{
    Values values(9);
    const std::vector<int32_t> primes = literal::primesBelow100();
    for (int32_t p : primes) {
        for (int32_t q : primes) {
            literal::Key key = literal::keyFor(p, q);
            for (int i = 0; i < 12; ++i) {
                key.g = i < 3 ? key.n - 1 - i : int32_t(values.between(0, key.n - 1));
                const KeyWorking working = keyWorking(p, q, key.g);
                key.mu = literal::computeMu(key);
                COMPARE_CALL(QStringLiteral("mu for p=%1 q=%2 g=%3").arg(p).arg(q).arg(key.g),
                             working.mu.inverse, key.mu);
                const PaillierKey ours { working.n, working.nSquared, working.lambda, key.g,
                                         working.mu.inverse };
                for (int j = 0; j < 8; ++j) {
                    const int32_t c = int32_t(values.between(0, key.nSquared - 1));
                    COMPARE_CALL(QStringLiteral("decrypt(%1) for p=%2 q=%3 g=%4")
                                         .arg(c)
                                         .arg(p)
                                         .arg(q)
                                         .arg(key.g),
                                 decrypt(ours, c), literal::decrypt(key, c));
                }
            }
        }
    }
}

// The whole road through the real window for every ordered pair of primes
// below 100, with the draws replayed into the literal model: the key shown,
// k, the cipher text of a message and its decryption.
void tst_differential::everyPrimePairThroughTheWindow()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowDriver driver(&window);
    auto *tabs = driver.widget<QTabWidget>("tabWidget");
    auto retype = [&](const char *name, const QString &text) {
        driver.retype(name, text);
        QCOMPARE(driver.entry(name)->text(), text);
    };
    auto drawFrom = [](uint drawSeed) {
        seedRandom(drawSeed);
        return [] { return nextRandom(); };
    };

    Values values(11);
    const std::vector<int32_t> primes = literal::primesBelow100();
    for (int32_t p : primes) {
        for (int32_t q : primes) {
            const QString pair = QStringLiteral("p=%1 q=%2").arg(p).arg(q);
            tabs->setCurrentIndex(0);
            retype("pLineEdit", QString::number(p));
            retype("qLineEdit", QString::number(q));
            // A generation while no key exists (g = 0) seeds from the clock;
            // one under a key draws from the sequence seeded here.
            if (state.g == 0)
                driver.click("generateGPushButton");

            literal::Key key = literal::keyFor(p, q);
            const uint gSeed = uint(values.between(1, UINT_MAX));
            seedRandom(gSeed);
            driver.click("generateGPushButton");
            if (!literal::hasKey(p, q)) {
                QVERIFY2(state.g == 0 && state.n == 0 && state.mu == 0, qPrintable(pair));
                QCOMPARE(driver.text("openKeyLabel"), QString());
                QVERIFY2(!window.statusBar()->currentMessage().isEmpty(), qPrintable(pair));
                continue;
            }
            literal::drawG(key, drawFrom(gSeed));
            QVERIFY2(state.g == key.g, qPrintable(pair));
            QCOMPARE(driver.text("label_13"), QString::number(key.g));
            QCOMPARE(driver.text("openKeyLabel"), QStringLiteral("(%1, %2)").arg(key.n).arg(key.g));
            QCOMPARE(driver.text("closeKeyLabel"),
                     QStringLiteral("(%1, %2)").arg(key.mu).arg(key.lambda));

            tabs->setCurrentIndex(1);
            const uint kSeed = uint(values.between(1, UINT_MAX));
            seedRandom(kSeed);
            driver.click("generatePushButton");
            const int32_t k = literal::drawK(key.n, drawFrom(kSeed));
            QCOMPARE(driver.text("resultKLabel"), QString::number(k));

            const int32_t message = int32_t(values.between(0, key.n - 1));
            retype("messageMLineEdit", QString::number(message));
            const int32_t cipher = literal::encrypt(key, k, message);
            QVERIFY2(driver.entry("resultCryptLineEdit")->text() == QString::number(cipher),
                     qPrintable(pair + QStringLiteral(" M=%1").arg(message)));

            tabs->setCurrentIndex(0);
            retype("cryptedPLineEdit", QString::number(cipher));
            QVERIFY2(driver.text("decryptedLabel")
                             == QString::number(literal::decrypt(key, cipher)),
                     qPrintable(pair + QStringLiteral(" c=%1").arg(cipher)));
        }
    }
}

QTEST_MAIN(tst_differential)
#include "tst_differential.moc"
