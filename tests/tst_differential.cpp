// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "literal.h"
#include "mainwindow.h"
#include "paillier.h"
#include "referencekey.h"
#include "seededdraws.h"
#include "windowdriver.h"

#include <QtTest>
#include <QtWidgets>

#include <climits>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

// The program's arithmetic against the classroom algorithms it replaces,
// everywhere those algorithms are exact and finish in reasonable time: whole
// small ranges, then seeded random samples spread over the 32-bit range.
class tst_differential : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void isPrimeSmallRange();
    void isPrimeSquaresAndSemiprimes();
    void isPrimeRandom();
    void isPrimeLongSearch_data();
    void isPrimeLongSearch();
    void gcdAgrees();
    void lcmSmallRange();
    void lcmRandom();
    void lcmLongWalk_data();
    void lcmLongWalk();
    void powModAgrees();
    void mulModAgrees();
    void lFunctionAgrees();
    void inverseModSmallRange();
    void inverseModRandom();
    void muAndDecryptionForSmallPrimes();
    void decryptRandomKeys();
    void everyPrimePairThroughTheWindow();
};

namespace {

const unsigned seed = 20240601;

// 32-bit values spread over the whole range, with the boundary values and
// their neighbours drawn more often than chance would give them.
class Values
{
public:
    explicit Values(unsigned salt) : engine(seed + salt) { }

    int32_t any()
    {
        static const int32_t edges[] = { INT_MIN, INT_MIN + 1, -65536,      -2,     -1,
                                         0,       1,           2,           3,      46340,
                                         46341,   65536,       INT_MAX - 1, INT_MAX };
        if (between(0, 9) == 0)
            return edges[between(0, std::size(edges) - 1)];
        return int32_t(engine());
    }
    int64_t between(int64_t low, int64_t high)
    {
        return std::uniform_int_distribution<int64_t>(low, high)(engine);
    }
    uint64_t any64() { return (uint64_t(engine()) << 32) | engine(); }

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

// Odd primes up to the square root of INT32_MAX, by a sieve: used only to
// pick inputs for which the literal prime test stops early.
const std::vector<int32_t> &smallPrimes()
{
    static const std::vector<int32_t> primes = [] {
        const int32_t limit = 46341;
        std::vector<bool> composite(limit + 1);
        std::vector<int32_t> found;
        for (int32_t i = 3; i <= limit; i += 2) {
            if (composite[i])
                continue;
            found.push_back(i);
            for (int64_t j = int64_t(i) * i; j <= limit; j += 2 * i)
                composite[j] = true;
        }
        return found;
    }();
    return primes;
}

// The divisor at which the literal prime test of an odd a > 3 stops, 0 when
// it has to run all the way up to a / 2.
int32_t firstOddDivisor(int32_t a)
{
    for (int32_t prime : smallPrimes()) {
        if (int64_t(prime) * prime > a)
            return 0;
        if (a % prime == 0)
            return prime;
    }
    return 0;
}

literal::Key coreKey(int32_t p, int32_t q)
{
    literal::Key key = literal::keyFor(p, q);
    state = PaillierState();
    state.p = p;
    state.q = q;
    state.n = key.n;
    state.nSquared = key.nSquared;
    state.lambda = key.lambda;
    return key;
}

} // namespace

void tst_differential::init()
{
    state = PaillierState();
}

void tst_differential::isPrimeSmallRange()
{
    for (int32_t a = -1000; a <= 100000; ++a)
        COMPARE_CALL(QStringLiteral("isPrime(%1)").arg(a), isPrime(a), literal::isPrime(a));
}

// The square-root bound is exact at a square of a prime and at a product of
// two primes close to each other; the literal test stops at their divisor.
void tst_differential::isPrimeSquaresAndSemiprimes()
{
    const std::vector<int32_t> &primes = smallPrimes();
    for (size_t i = 0; i < primes.size(); ++i) {
        const int64_t square = int64_t(primes[i]) * primes[i];
        if (square > INT_MAX)
            break;
        COMPARE_CALL(QStringLiteral("isPrime(%1)").arg(square), isPrime(int32_t(square)),
                     literal::isPrime(int32_t(square)));
        for (int neighbour = 1; neighbour <= 3 && i + neighbour < primes.size(); ++neighbour) {
            const int64_t product = square / primes[i] * primes[i + neighbour];
            if (product > INT_MAX)
                break;
            COMPARE_CALL(QStringLiteral("isPrime(%1)").arg(product), isPrime(int32_t(product)),
                         literal::isPrime(int32_t(product)));
        }
    }
}

// Uniform samples whose literal test stops at a divisor below 2^16; the
// others (primes and products of two large primes) take up to a second each
// and have their own rows below.
void tst_differential::isPrimeRandom()
{
    Values values(2);
    int compared = 0;
    const int samples = 20000;
    for (int i = 0; i < samples; ++i) {
        const int32_t a = values.any();
        if (a > 3 && a % 2 != 0) {
            const int32_t divisor = firstOddDivisor(a);
            if (divisor == 0 || divisor > 65536)
                continue;
        }
        COMPARE_CALL(QStringLiteral("isPrime(%1)").arg(a), isPrime(a), literal::isPrime(a));
        ++compared;
    }
    QVERIFY2(compared > samples * 9 / 10, qPrintable(QString::number(compared)));
}

void tst_differential::isPrimeLongSearch_data()
{
    QTest::addColumn<int>("a");
    QTest::newRow("INT32_MAX, a prime") << INT_MAX;
    QTest::newRow("largest prime below 2^31 - 16") << 2147483629;
    QTest::newRow("product of the two primes nearest 46341") << 46337 * 46327;
}

void tst_differential::isPrimeLongSearch()
{
    QFETCH(int, a);
    QCOMPARE(isPrime(a), literal::isPrime(a));
}

void tst_differential::gcdAgrees()
{
    for (int32_t a = -40; a <= 40; ++a) {
        for (int32_t b = -40; b <= 40; ++b)
            COMPARE_CALL(call("gcd", a, b), gcd(a, b), literal::gcd(a, b));
    }
    Values values(3);
    for (int i = 0; i < 300000; ++i) {
        const int32_t a = values.any();
        const int32_t b = values.any();
        COMPARE_CALL(call("gcd", a, b), gcd(a, b), literal::gcd(a, b));
    }
}

void tst_differential::lcmSmallRange()
{
    for (int32_t a = -60; a <= 60; ++a) {
        for (int32_t b = -60; b <= 60; ++b) {
            if (a != 0 && b != 0)
                COMPARE_CALL(call("lcm", a, b), lcm(a, b), literal::lcm(a, b));
        }
    }
}

// Random pairs from several families, kept to those whose literal walk takes
// at most 2^22 steps; large multiples of small divisors reach far into the
// range.
void tst_differential::lcmRandom()
{
    Values values(4);
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        int64_t a = 0, b = 0;
        switch (i % 3) {
        case 0:
            a = values.between(-2048, 2048);
            b = values.between(-2048, 2048);
            break;
        case 1: {
            // A large multiple of a small divisor, either sign, either order.
            const int64_t divisor = values.between(1, 1 << 16);
            const int64_t multiple = divisor * values.between(1, INT_MAX / divisor);
            a = values.between(0, 1) ? multiple : -multiple;
            b = values.between(0, 1) ? divisor : -divisor;
            if (values.between(0, 1))
                std::swap(a, b);
            break;
        }
        default:
            a = values.any();
            b = a * values.between(-3, 3);
            break;
        }
        if (a == 0 || b == 0 || a < INT_MIN || a > INT_MAX || b < INT_MIN || b > INT_MAX)
            continue;
        const int64_t divisor = std::llabs(int64_t(literal::gcd(int32_t(a), int32_t(b))));
        const int64_t textbook = std::llabs(a) / divisor * std::llabs(b);
        if (textbook > INT_MAX)
            continue;
        // From a positive start the walk ends at the least common multiple
        // itself; from a negative one at the first multiple above it.
        const int64_t start = std::max(a, b);
        const int64_t walk = start > 0 ? textbook - start : -start % textbook;
        if (walk > (1 << 22))
            continue;
        COMPARE_CALL(call("lcm", a, b), lcm(int32_t(a), int32_t(b)),
                     literal::lcm(int32_t(a), int32_t(b)));
        ++compared;
    }
    QVERIFY2(compared > 2000, qPrintable(QString::number(compared)));
}

// The walk past INT32_MAX to the first multiple after the wrap (about 2^30
// steps of the literal search), and the extreme arguments.
void tst_differential::lcmLongWalk_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("2^30, INT32_MIN wraps to INT32_MIN") << (1 << 30) << INT_MIN;
    QTest::newRow("INT32_MAX, -1 stops at its start") << INT_MAX << -1;
    QTest::newRow("INT32_MIN, -1 walks up to 0") << INT_MIN << -1;
}

void tst_differential::lcmLongWalk()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QCOMPARE(lcm(a, b), literal::lcm(a, b));
}

void tst_differential::powModAgrees()
{
    for (int32_t base = -20; base <= 20; ++base) {
        for (int32_t exponent = 0; exponent <= 20; ++exponent) {
            for (int32_t modulus = -20; modulus <= 20; ++modulus) {
                if (modulus != 0 || exponent == 0)
                    COMPARE_CALL(call("powMod", base, exponent, modulus),
                                 powMod(base, exponent, modulus),
                                 literal::powMod(base, exponent, modulus));
            }
        }
    }
    Values values(5);
    for (int i = 0; i < 300000; ++i) {
        const int32_t base = values.any();
        const int32_t exponent = values.any() & INT_MAX;
        const int32_t modulus = i % 2 ? values.any() : int32_t(values.between(-50000, 50000));
        if (modulus == 0 && exponent != 0)
            continue;
        COMPARE_CALL(call("powMod", base, exponent, modulus), powMod(base, exponent, modulus),
                     literal::powMod(base, exponent, modulus));
    }
}

void tst_differential::mulModAgrees()
{
    for (uint64_t a = 0; a <= 30; ++a) {
        for (uint64_t b = 0; b <= 30; ++b) {
            for (uint64_t m = 1; m <= 30; ++m)
                COMPARE_CALL(call("mulMod", a, b, m), mulMod(a, b, m), literal::mulMod(a, b, m));
        }
    }
    // The program widens signed 32-bit values with their sign, so those
    // patterns matter most; full 64-bit ones follow.
    Values values(6);
    for (int i = 0; i < 300000; ++i) {
        const bool widened = i % 2;
        const uint64_t a = widened ? uint64_t(int64_t(values.any())) : values.any64();
        const uint64_t b = widened ? uint64_t(int64_t(values.any())) : values.any64();
        const uint64_t m = widened ? uint64_t(int64_t(values.any())) : values.any64();
        if (m == 0 && a != 0)
            continue;
        COMPARE_CALL(QStringLiteral("mulMod(%1, %2, %3)").arg(a).arg(b).arg(m), mulMod(a, b, m),
                     literal::mulMod(a, b, m));
    }
}

void tst_differential::lFunctionAgrees()
{
    Values values(7);
    PaillierState record;
    for (int i = 0; i < 300000; ++i) {
        const int32_t u = values.any();
        const int32_t n = values.any();
        if (n == 0 || (n == -1 && u == INT_MIN + 1))
            continue;
        record.n = n;
        COMPARE_CALL(call("lFunction", u, n), lFunction(u, n), literal::lFunction(u, n));
        COMPARE_CALL(call("PaillierState::lFunction", u, n), record.lFunction(u),
                     literal::lFunction(u, n));
    }
}

void tst_differential::inverseModSmallRange()
{
    for (int32_t a = -300; a <= 300; ++a) {
        for (int32_t m = -5; m <= 300; ++m)
            COMPARE_CALL(call("inverseMod", a, m), inverseMod(a, m), literal::inverseMod(a, m));
    }
}

// The literal search is exact while its running multiple does not wrap:
// always for m up to 46340, and for larger m up to the first inverse when
// that one is small. Dividends cover the whole range in both families.
void tst_differential::inverseModRandom()
{
    Values values(8);
    for (int i = 0; i < 4000; ++i) {
        const int32_t m = int32_t(values.between(2, 46340));
        const int32_t a = values.any();
        COMPARE_CALL(call("inverseMod", a, m), inverseMod(a, m), literal::inverseMod(a, m));
    }
    for (int i = 0; i < 4000; ++i) {
        // t * i = m + 1 makes i an inverse of t, so the search stops by i.
        const int64_t t = values.between(2, 1 << 16);
        const int64_t multiplier = values.between(2, INT_MAX / t);
        const int64_t m = t * multiplier - 1;
        if (m < 2 || t >= m)
            continue;
        const int64_t a = t + m * values.between(0, (INT_MAX - t) / m);
        COMPARE_CALL(call("inverseMod", a, m), inverseMod(int32_t(a), int32_t(m)),
                     literal::inverseMod(int32_t(a), int32_t(m)));
    }
}

// Every key built from primes below 100: mu for a sample of bases and the
// decryption of cipher texts from the whole 32-bit range.
void tst_differential::muAndDecryptionForSmallPrimes()
{
    Values values(9);
    const std::vector<int32_t> primes = literal::primesBelow100();
    for (int32_t p : primes) {
        for (int32_t q : primes) {
            literal::Key key = coreKey(p, q);
            QCOMPARE(lcm(p - 1, q - 1), key.lambda);
            for (int i = 0; i < 12; ++i) {
                key.g = i < 3 ? key.n - 1 - i : int32_t(values.between(0, key.n - 1));
                state.g = key.g;
                key.mu = literal::computeMu(key);
                COMPARE_CALL(QStringLiteral("mu for p=%1 q=%2 g=%3").arg(p).arg(q).arg(key.g),
                             state.computeMu(), key.mu);
                state.mu = key.mu;
                for (int j = 0; j < 8; ++j) {
                    const int32_t c =
                            j < 4 ? int32_t(values.between(0, key.nSquared - 1)) : values.any();
                    COMPARE_CALL(QStringLiteral("decrypt(%1) for p=%2 q=%3 g=%4")
                                         .arg(c)
                                         .arg(p)
                                         .arg(q)
                                         .arg(key.g),
                                 decrypt(keyOf(state), c), literal::decrypt(key, c));
                }
            }
        }
    }
}

// Records that no prime pair gives, as long as the literal decryption is
// defined: n != 0, n^2 != 0 and lambda >= 0.
void tst_differential::decryptRandomKeys()
{
    Values values(10);
    for (int i = 0; i < 200000; ++i) {
        state.n = i % 2 ? values.any() : int32_t(values.between(-46340, 46340));
        state.nSquared = i % 3 ? int32_t(uint32_t(state.n) * uint32_t(state.n)) : values.any();
        state.lambda = values.any() & INT_MAX;
        state.mu = values.any();
        const literal::Key key = referenceKey(state);
        const int32_t c = values.any();
        if (key.n == 0 || (key.nSquared == 0 && key.lambda != 0))
            continue;
        if (key.n == -1 && key.lambda != 0
            && literal::powMod(c, key.lambda, key.nSquared) == INT_MIN + 1)
            continue;
        COMPARE_CALL(QStringLiteral("decrypt(%1) with n=%2 n^2=%3 lambda=%4 mu=%5")
                             .arg(c)
                             .arg(key.n)
                             .arg(key.nSquared)
                             .arg(key.lambda)
                             .arg(key.mu),
                     decrypt(keyOf(state), c), literal::decrypt(key, c));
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
