// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "examplekey.h"
#include "paillier.h"
#include "working.h"

#include <QtTest>

#include <climits>
#include <vector>

namespace {

// Draws that come out as the given numbers, in turn.
Draw drawing(std::vector<int> numbers)
{
    return [numbers, next = size_t(0)]() mutable { return numbers.at(next++); };
}

QString rows(const std::vector<EuclidStep> &steps)
{
    QStringList lines;
    for (const EuclidStep &step : steps)
        lines.append(QStringLiteral("%1 %2 %3")
                             .arg(step.remainder)
                             .arg(step.quotient)
                             .arg(step.coefficient));
    return lines.join(QLatin1String("; "));
}

} // namespace

// Each working is checked against the numbers a student gets by hand, and
// against the function whose steps it shows, so that a tooltip can never
// explain a value other than the one on screen.
class tst_working : public QObject
{
    Q_OBJECT

private slots:
    void squareAndMultiply_data();
    void squareAndMultiply();
    void euclidSteps_data();
    void euclidSteps();
    void euclidFindsEveryInverse();
    void exampleKey();
    void refusedDrawReasons();
    void pairsWithoutKey_data();
    void pairsWithoutKey();
    void kDraws_data();
    void kDraws();
    void cipherAndDecryption();
    void decryptionIsDecrypt_data();
    void decryptionIsDecrypt();
    void properties();
};

void tst_working::squareAndMultiply_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("modulus");
    QTest::addColumn<QString>("bits");
    QTest::newRow("u = 2^30 mod 5929") << 2 << 30 << 5929 << "01111";
    QTest::newRow("k^n = 3^77 mod 5929") << 3 << 77 << 5929 << "1011001";
    QTest::newRow("c^λ = 167^30 mod 5929") << 167 << 30 << 5929 << "01111";
    QTest::newRow("the largest exponent") << 5 << INT_MAX << 88529281 << QString(31, '1');
    QTest::newRow("exponent 1") << 9 << 1 << 7 << "1";
}

// Each bit, from the lowest, uses base^(2^i) (mod m past the first) and leaves the power of
// the bits so far; the last result is powMod's.
void tst_working::squareAndMultiply()
{
    QFETCH(int, base);
    QFETCH(int, exponent);
    QFETCH(int, modulus);
    QFETCH(QString, bits);
    const PowerWorking working = powerWorking(base, exponent, modulus);
    QCOMPARE(int(working.steps.size()), bits.size());
    // The base goes in as it is; each squaring reduces it.
    int64_t power = base;
    int64_t result = 1;
    for (int i = 0; i < bits.size(); ++i) {
        const PowerStep &step = working.steps[size_t(i)];
        QCOMPARE(step.multiplies, bits[i] == QLatin1Char('1'));
        QCOMPARE(int64_t(step.power), power);
        if (step.multiplies)
            result = result * power % modulus;
        QCOMPARE(int64_t(step.result), result);
        power = power * power % modulus;
    }
    QCOMPARE(working.result, powMod(base, exponent, modulus));
    QCOMPARE(int64_t(working.result), result);
}

void tst_working::euclidSteps_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("modulus");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("inverse");

    // Rows "remainder quotient coefficient"; the first and last rows have no
    // quotient, and remainder ≡ coefficient · value (mod modulus) in each.
    QTest::newRow("worked key: L = 76, n = 77")
            << 76 << 77 << "77 0 0; 76 1 1; 1 76 -1; 0 0 77" << 1 << 76;
    QTest::newRow("several quotients: 17 mod 3120")
            << 17 << 3120 << "3120 0 0; 17 183 1; 9 1 -183; 8 1 184; 1 8 -367; 0 0 3120" << 1
            << 2753;
    QTest::newRow("value above the modulus is reduced")
            << 94 << 77 << "77 0 0; 17 4 1; 9 1 -4; 8 1 5; 1 8 -9; 0 0 77" << 1 << 68;
    QTest::newRow("value 1") << 1 << 77 << "77 0 0; 1 77 1; 0 0 -77" << 1 << 1;
    QTest::newRow("no inverse: L = 11 shares 11 with n = 77")
            << 11 << 77 << "77 0 0; 11 7 1; 0 0 -7" << 11 << 0;
    QTest::newRow("no inverse after several rows: 6 mod 9")
            << 6 << 9 << "9 0 0; 6 1 1; 3 2 -1; 0 0 3" << 3 << 0;
    QTest::newRow("no inverse: multiple of the modulus") << 154 << 77 << "" << 77 << 0;
    QTest::newRow("no inverse: zero") << 0 << 77 << "" << 77 << 0;
    QTest::newRow("largest modulus: n - 1 is -1")
            << 9408 << 9409 << "9409 0 0; 9408 1 1; 1 9408 -1; 0 0 9409" << 1 << 9408;
}

void tst_working::euclidSteps()
{
    QFETCH(int, value);
    QFETCH(int, modulus);
    QFETCH(QString, steps);
    QFETCH(int, divisor);
    QFETCH(int, inverse);

    const InverseWorking working = inverseWorking(value, modulus);
    QCOMPARE(rows(working.steps), steps);
    QCOMPARE(working.divisor, int64_t(divisor));
    QCOMPARE(working.exists, divisor == 1);
    QCOMPARE(working.inverse, inverse);
}

// Every residue of every modulus the window can meet with primes below 100
// would take long; these moduli cover prime, composite and even ones. The
// inverse is the least positive one, or 0 exactly when there is none.
void tst_working::euclidFindsEveryInverse()
{
    for (int32_t modulus : { 2, 9, 77, 221, 3127, 9409 }) {
        for (int32_t value = 0; value < 2 * modulus; ++value) {
            const InverseWorking working = inverseWorking(value, modulus);
            QCOMPARE(working.divisor, int64_t(gcd(value, modulus)));
            QCOMPARE(working.exists, working.divisor == 1);
            if (working.exists) {
                QVERIFY(working.inverse >= 1 && working.inverse < modulus);
                QCOMPARE(int64_t(value) * working.inverse % modulus, int64_t(1));
            } else {
                QCOMPARE(working.inverse, 0);
            }
            for (const EuclidStep &step : working.steps)
                QCOMPARE((step.coefficient * working.reduced - step.remainder) % modulus,
                         int64_t(0));
            if (working.exists) {
                const int64_t last = working.steps[working.steps.size() - 2].coefficient;
                QCOMPARE((last % modulus + modulus) % modulus, int64_t(working.inverse));
            }
        }
    }
}

void tst_working::exampleKey()
{
    const KeyWorking key = keyWorking(7, 11, 2);
    QCOMPARE(key.n, 77);
    QCOMPARE(key.nSquared, 5929);
    QCOMPARE(key.pMinusOne, 6);
    QCOMPARE(key.qMinusOne, 10);
    QCOMPARE(key.lambda, 30);
    QCOMPARE(key.u, 5853);
    QCOMPARE(key.l, 76);
    QVERIFY(key.mu.exists);
    QCOMPARE(key.mu.inverse, 76);
}

void tst_working::refusedDrawReasons()
{
    const KeyGeneration generation = generateKey(7, 11, drawing({ 15, 14, 0, 3, 2, 11 }));
    QCOMPARE(generation.refusal, KeyGeneration::None);
    QCOMPARE(generation.key.g, 2);
    QCOMPARE(generation.key.mu, 76);
    QCOMPARE(generation.working.mu.inverse, 76);
    QCOMPARE(generation.draws, 5);
    // 2 is kept, so 11 is never drawn.
    const std::vector<RefusedDraw> &refused = generation.refused;
    QCOMPARE(int(refused.size()), 4);
    const struct
    {
        int32_t g;
        RefusedDraw::Reason reason;
        int64_t detail;
    } expected[] = {
        { 15, RefusedDraw::MuIsG, 15 },
        { 14, RefusedDraw::SharesFactor, 7 },
        { 0, RefusedDraw::SharesFactor, 5929 },
        { 3, RefusedDraw::NoInverse, 11 },
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        QCOMPARE(refused[i].g, expected[i].g);
        QCOMPARE(refused[i].reason, expected[i].reason);
        QCOMPARE(refused[i].detail, expected[i].detail);
    }
}

void tst_working::pairsWithoutKey_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<qint64>("common");
    QTest::addColumn<int>("draws");
    QTest::newRow("p = q") << 7 << 7 << int(KeyGeneration::SamePrimes) << qint64(1) << 0;
    QTest::newRow("3, 7 share 3") << 3 << 7 << int(KeyGeneration::SharedFactor) << qint64(3) << 0;
    QTest::newRow("2, 11 share 2") << 2 << 11 << int(KeyGeneration::SharedFactor) << qint64(2) << 0;
    // A source that only ever draws 0, which shares n² with n²: every draw
    // is refused, and the press gives up rather than hang.
    QTest::newRow("no draw is a base")
            << 7 << 11 << int(KeyGeneration::NoBase) << qint64(1) << maxDraws;
}

void tst_working::pairsWithoutKey()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, refusal);
    QFETCH(qint64, common);
    QFETCH(int, draws);
    const KeyGeneration generation = generateKey(p, q, [] { return 0; });
    QCOMPARE(int(generation.refusal), refusal);
    QCOMPARE(generation.common, common);
    QCOMPARE(generation.product, qint64(p) * q);
    QCOMPARE(generation.totient, qint64(p - 1) * (q - 1));
    QCOMPARE(generation.draws, draws);
    QCOMPARE(int(generation.refused.size()), draws);
    QVERIFY(!generation.key.exists());
    QCOMPARE(generation.key.g, 0);
}

void tst_working::kDraws_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QVector<int>>("draws");
    QTest::addColumn<int>("k");
    QTest::newRow("0 and the factors of 77 are drawn again")
            << 77 << QVector<int> { 0, 7, 154, 11, 80 } << 3;
    QTest::newRow("the first unit") << 77 << QVector<int> { 2, 3 } << 2;
    QTest::newRow("n = 1 has none") << 1 << QVector<int>(maxDraws, 5) << 0;
}

void tst_working::kDraws()
{
    QFETCH(int, n);
    QFETCH(QVector<int>, draws);
    QFETCH(int, k);
    QCOMPARE(drawK(n, drawing(std::vector<int>(draws.begin(), draws.end()))), k);
}

void tst_working::cipherAndDecryption()
{
    const CipherWorking cipher = cipherWorking(::exampleKey(), 3, 5);
    QCOMPARE(cipher.messagePower, 32);
    QCOMPARE(cipher.blindingPower, 3155);
    QCOMPARE(cipher.c, 167);
    QCOMPARE(int64_t(cipher.c), 32 * 3155 % 5929);

    const DecryptionWorking decryption = decryptionWorking(::exampleKey(), 167);
    QCOMPARE(decryption.power, 5545);
    QCOMPARE(decryption.l, 72);
    QCOMPARE(decryption.product, 5472);
    QCOMPARE(decryption.decrypted, 5);
}

void tst_working::decryptionIsDecrypt_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::newRow("the worked key") << 7 << 11;
    QTest::newRow("13, 17") << 13 << 17;
    QTest::newRow("the largest n") << 97 << 89;
}

// Every message of a key, under every k that can be drawn for it, comes
// back through the two workings; for the largest key, where that would
// take long, every message under one k and the last message under every k.
void tst_working::decryptionIsDecrypt()
{
    QFETCH(int, p);
    QFETCH(int, q);
    int drawn = 0;
    const PaillierKey key = generateKey(p, q, [&drawn] { return ++drawn; }).key;
    QVERIFY(key.exists());
    QCOMPARE(key.n, p * q);
    const bool everyPair = key.n < 1000;
    int units = 0;
    for (int32_t k = 1; k < key.n; ++k) {
        if (gcd(k, key.n) != 1)
            continue;
        ++units;
        const bool everyMessage = everyPair || units == 1;
        for (int32_t m = everyMessage ? 0 : key.n - 1; m < key.n; ++m) {
            const CipherWorking cipher = cipherWorking(key, k, m);
            QVERIFY(isCipherText(key, cipher.c));
            const int32_t decrypted = decryptionWorking(key, cipher.c).decrypted;
            if (decrypted != m)
                QFAIL(qPrintable(
                        QStringLiteral("k=%1 M=%2 decrypts to %3").arg(k).arg(m).arg(decrypted)));
        }
    }
    QCOMPARE(units, (p - 1) * (q - 1));
}

void tst_working::properties()
{
    const FirstPropertyWorking first = firstPropertyWorking(::exampleKey(), 167, 3);
    QCOMPARE(first.power, powMod(167, 3, 5929));
    QCOMPARE(first.left.c, first.power);
    QCOMPARE(first.left.decrypted, 15);
    QCOMPARE(first.message.decrypted, 5);
    QCOMPARE(first.right, 15);

    const SecondPropertyWorking second = secondPropertyWorking(::exampleKey(), 167, 381);
    QCOMPARE(int64_t(second.product), int64_t(167) * 381 % 5929);
    QCOMPARE(second.left.c, second.product);
    QCOMPARE(second.left.decrypted, 6);
    QCOMPARE(second.first.decrypted, 5);
    QCOMPARE(second.second.decrypted, 1);
    QCOMPARE(second.right, 6);
}

QTEST_APPLESS_MAIN(tst_working)
#include "tst_working.moc"
