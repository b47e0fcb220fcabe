// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "examplekey.h"
#include "literal.h"
#include "paillier.h"
#include "working.h"

#include <QtTest>

#include <climits>
#include <cstdint>
#include <vector>

// Checks the integer arithmetic beneath the cipher, first on fixed numbers and then through whole
// keys for pairs of primes below 100. A slot ending in _data fills a table, and the slot of the
// same name without that ending runs once per row. Most fixed rows come from one worked key, p =
// 7, q = 11, g = 2, which gives n = 77, n² = 5929, λ = 30 and μ = 76. The upper limits come from p
// = q = 97: n = 9409 and n² = 88529281. The last slot builds its keys itself and compares them
// with the separate calculation in the literal namespace.
class tst_arithmetic : public QObject
{
    Q_OBJECT

private slots:
    void freshRecord();
    void isPrimeVerdict_data();
    void isPrimeVerdict();
    void gcdValue_data();
    void gcdValue();
    void lcmValue_data();
    void lcmValue();
    void powModValue_data();
    void powModValue();
    void mulModValue_data();
    void mulModValue();
    void muForBase_data();
    void muForBase();
    void decryptWithKey_data();
    void decryptWithKey();
    void encryptWithKey_data();
    void encryptWithKey();
    void homomorphicProducts_data();
    void homomorphicProducts();
    void noKeyGivesNoCipherText();
    void everyPrimePairHasAWorkingKeyOrNone();
};

namespace {

// The first message in 0 … n − 1 that does not decrypt back under k, or -1.
int32_t firstFailingMessage(const PaillierKey &key, int32_t k)
{
    // k must be coprime to key.n, or a failure here says nothing about the key. The search stops
    // at the first bad message, so a broken key is usually cheap to reject.
    for (int32_t message = 0; message < key.n; ++message) {
        if (decrypt(key, encrypt(key, k, message)) != message)
            return message;
    }
    // No message is negative, so -1 cannot be mistaken for one. A key with n = 0 also ends here,
    // with no message tried.
    return -1;
}

int32_t firstUnit(int32_t n)
{
    // Starting at 2 passes over k = 1, whose power k^n is 1 and would leave g^m unblinded. For n =
    // 77 the result is 2; for n = 6 it is 5, after 2, 3 and 4 are turned down. n must be positive,
    // because gcd(k, 0) is k and never reaches 1 here.
    int32_t k = 2;
    while (gcd(k, n) != 1)
        ++k;
    return k;
}

} // namespace

void tst_arithmetic::freshRecord()
{
    const PaillierState fresh;
    const int32_t fields[] = { fresh.q, fresh.p,  fresh.n,   fresh.nSquared, fresh.lambda,
                               fresh.g, fresh.mu, fresh.k,   fresh.m,        fresh.c,
                               fresh.r, fresh.pm, fresh.pm1, fresh.pm2 };
    for (int32_t field : fields)
        QCOMPARE(field, 0);
    // Ties the list above to the record: a further field changes the size, and the test fails
    // until the list and this count include it.
    QCOMPARE(sizeof(PaillierState), 14 * sizeof(int32_t));
    QVERIFY(!primesReady(fresh.p, fresh.q));
    QVERIFY(!primesReady(7, 0));
    QVERIFY(!primesReady(0, 11));
    QVERIFY(primesReady(7, 11));
}

// The prime entries take 0 … 100.
void tst_arithmetic::isPrimeVerdict_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("prime");
    // 9, 25 and 49 are squares of primes, which a trial division stopping just short of the square
    // root would take for primes. 91 = 7 · 13 has no factor among 2, 3 and 5.
    const struct
    {
        int a;
        bool prime;
    } cases[] = {
        { 0, false }, { 1, false },  { 2, true },    { 3, true },   { 4, false },
        { 5, true },  { 9, false },  { 25, false },  { 49, false }, { 91, false },
        { 97, true }, { 99, false }, { 100, false },
    };
    for (const auto &c : cases)
        QTest::addRow("%d", c.a) << c.a << c.prime;
}

void tst_arithmetic::isPrimeVerdict()
{
    QFETCH(int, a);
    QFETCH(bool, prime);
    QCOMPARE(isPrime(a), prime);
}

void tst_arithmetic::gcdValue_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("12,18") << 12 << 18 << 6;
    QTest::newRow("0,5") << 0 << 5 << 5;
    QTest::newRow("5,0") << 5 << 0 << 5;
    QTest::newRow("0,0") << 0 << 0 << 0;
    QTest::newRow("k shares 7 with n") << 14 << 77 << 7;
    QTest::newRow("2 against 5929") << 2 << 5929 << 1;
    // 88529280 is n² − 1 for n = 9409, one less than a multiple of n, so the two can share no
    // factor.
    QTest::newRow("largest cipher text against n") << 88529280 << 9409 << 1;
}

void tst_arithmetic::gcdValue()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(gcd(a, b), expected);
}

// λ = lcm(p − 1, q − 1) of primes up to 97.
void tst_arithmetic::lcmValue_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("6,10") << 6 << 10 << 30;
    QTest::newRow("4,6") << 4 << 6 << 12;
    QTest::newRow("96,96") << 96 << 96 << 96;
    // The primes 97 and 89: gcd(96, 88) = 8, and 96 / 8 · 88 = 1056.
    QTest::newRow("96,88") << 96 << 88 << 1056;
    QTest::newRow("1,96") << 1 << 96 << 96;
    QTest::newRow("coprime 88,95 is the product") << 88 << 95 << 8360;
}

void tst_arithmetic::lcmValue()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(lcm(a, b), expected);
}

void tst_arithmetic::powModValue_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("modulus");
    QTest::addColumn<int>("expected");
    QTest::newRow("3^4 mod 7") << 3 << 4 << 7 << 4;
    QTest::newRow("2^10 mod 1000") << 2 << 10 << 1000 << 24;
    // With no exponent bits to work through, the starting value 1 comes back as it is, although 1
    // mod 1 would be 0. The next row shows that a positive exponent does reduce.
    QTest::newRow("exponent 0 is not reduced") << 5 << 0 << 1 << 1;
    QTest::newRow("modulus 1") << 5 << 3 << 1 << 0;
    // 5853 = 76 · 77 + 1, so L = (5853 − 1) / 77 = 76, the value that μ is the inverse of.
    QTest::newRow("g^lambda of the example") << 2 << 30 << 5929 << 5853;
    // INT_MAX is 2^31 − 1, so all 31 exponent bits are set.
    QTest::newRow("the largest r") << 167 << INT_MAX << 5929 << 4528;
    // The base is −1 modulo 88529281, so its square is 1. The square before reduction is about 7.8
    // · 10^15, which needs 64-bit arithmetic.
    QTest::newRow("the largest cipher text squared") << 88529280 << 2 << 88529281 << 1;
}

void tst_arithmetic::powModValue()
{
    QFETCH(int, base);
    QFETCH(int, exponent);
    QFETCH(int, modulus);
    QFETCH(int, expected);
    QCOMPARE(powMod(base, exponent, modulus), expected);
}

void tst_arithmetic::mulModValue_data()
{
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");
    QTest::addColumn<quint64>("m");
    QTest::addColumn<quint64>("expected");
    QTest::newRow("7*9 mod 10") << quint64(7) << quint64(9) << quint64(10) << quint64(3);
    QTest::newRow("123*456 mod 1000")
            << quint64(123) << quint64(456) << quint64(1000) << quint64(88);
    QTest::newRow("cipher product of the example")
            << quint64(167) << quint64(381) << quint64(5929) << quint64(4337);
    QTest::newRow("the largest cipher texts")
            << quint64(88529280) << quint64(88529280) << quint64(88529281) << quint64(1);
}

void tst_arithmetic::mulModValue()
{
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QFETCH(quint64, m);
    QFETCH(quint64, expected);
    // QCOMPARE wants both sides of one type, hence the cast.
    QCOMPARE(quint64(mulMod(a, b, m)), expected);
    // The same row also checks productMod, so every number in the table has to fit in int32_t. The
    // largest, 88529281, does.
    QCOMPARE(productMod(int32_t(a), int32_t(b), int32_t(m)), int32_t(expected));
}

void tst_arithmetic::muForBase_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("mu");
    // L = 76, and 76 · 76 = 5776 = 75 · 77 + 1, so 76 is its own inverse modulo 77.
    QTest::newRow("g = 2") << 2 << 76;
    QTest::newRow("g = 3 has no inverse") << 3 << 0;
    QTest::newRow("g = 1 gives L = 0") << 1 << 0;
    // keyWorking only calculates, so it reports this base like the others; turning down a base
    // whose μ equals g is left to key generation.
    QTest::newRow("g = 15 gives mu = g") << 15 << 15;
}

void tst_arithmetic::muForBase()
{
    QFETCH(int, g);
    QFETCH(int, mu);
    QCOMPARE(keyWorking(7, 11, g).mu.inverse, mu);
}

void tst_arithmetic::decryptWithKey_data()
{
    QTest::addColumn<int>("cipher");
    QTest::addColumn<int>("message");
    QTest::newRow("167") << 167 << 5;
    QTest::newRow("381") << 381 << 1;
    QTest::newRow("5344") << 5344 << 10;
    QTest::newRow("906") << 906 << 76;
    QTest::newRow("3155 (empty message)") << 3155 << 0;
    // A message counts modulo n, so 77 comes back as 0. The cipher text is g times that of message
    // 76: 2 · 906 = 1812.
    QTest::newRow("1812 (message n)") << 1812 << 0;
    // This is g^4 = 2^4 with k = 1, so no blinding factor is involved.
    QTest::newRow("16") << 16 << 4;
    QTest::newRow("1") << 1 << 0;
    // The cipher text is −1 modulo n², and λ = 30 is even, so its power is 1, L is 0 and the
    // message is 0.
    QTest::newRow("n² − 1") << 5928 << 0;
}

void tst_arithmetic::decryptWithKey()
{
    QFETCH(int, cipher);
    QFETCH(int, message);
    QVERIFY(isCipherText(exampleKey(), cipher));
    QCOMPARE(decrypt(exampleKey(), cipher), message);
}

void tst_arithmetic::encryptWithKey_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cipher");
    // 2^5 · 3155 = 100960, and 100960 − 17 · 5929 = 167, where 3155 is 3^77 mod 5929.
    QTest::newRow("5, k = 3") << 5 << 3 << 167;
    QTest::newRow("1, k = 3") << 1 << 3 << 381;
    QTest::newRow("0 is k^n alone") << 0 << 3 << 3155;
    QTest::newRow("n - 1") << 76 << 3 << 906;
}

void tst_arithmetic::encryptWithKey()
{
    QFETCH(int, message);
    QFETCH(int, k);
    QFETCH(int, cipher);
    QCOMPARE(encrypt(exampleKey(), k, message), cipher);
}

void tst_arithmetic::homomorphicProducts_data()
{
    QTest::addColumn<int>("cipher");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("scaled");
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("sum");
    // Cipher texts of the example key with k = 3: P(5) = 167, P(1) = 381,
    // P(76) = 906, P(10) = 5344.
    QTest::newRow("P(5)^3, P(5) · P(1)") << 167 << 3 << 381 << 3198 << 15 << 4337 << 6;
    // INT_MAX leaves 1 modulo 77, so r · m reduces to 76, and 76 + 10 = 86 reduces to 9.
    QTest::newRow("r · m past 32 bits, m1 + m2 past n")
            << 906 << INT_MAX << 5344 << 2964 << 76 << 3600 << 9;
}

// Each product decrypts to what the property says.
void tst_arithmetic::homomorphicProducts()
{
    QFETCH(int, cipher);
    QFETCH(int, r);
    QFETCH(int, other);
    QFETCH(int, power);
    QFETCH(int, scaled);
    QFETCH(int, product);
    QFETCH(int, sum);
    // Both sides of the property are compared with the table, not just with each other, so two
    // sides that agree on a wrong value still fail.
    const FirstPropertyWorking first = firstPropertyWorking(exampleKey(), cipher, r);
    QCOMPARE(first.power, power);
    QCOMPARE(first.left.decrypted, scaled);
    QCOMPARE(first.right, scaled);
    const SecondPropertyWorking second = secondPropertyWorking(exampleKey(), cipher, other);
    QCOMPARE(second.product, product);
    QCOMPARE(second.left.decrypted, sum);
    QCOMPARE(second.right, sum);
}

// The sender's tab works its cipher text out before there is a key, and
// shows it only once there is one: without a key it must come back, as 0.
void tst_arithmetic::noKeyGivesNoCipherText()
{
    const CipherWorking working = cipherWorking(PaillierKey(), 0, 5);
    QCOMPARE(working.c, 0);
    QVERIFY(!isCipherText(PaillierKey(), 1));
    QVERIFY(!isCipherText(exampleKey(), 0));
    QVERIFY(!isCipherText(exampleKey(), 5929));
    // INT_MAX shares no factor with 77, so only the upper bound can refuse it.
    QVERIFY(!isCipherText(exampleKey(), INT_MAX));
    // 7 lies within the range, so only the factor it shares with n = 77 can refuse it.
    QVERIFY(!isCipherText(exampleKey(), 7));
}

// Every ordered pair of primes below 100: the pair rule (p ≠ q and
// gcd(pq, (p − 1)(q − 1)) = 1) admits exactly the pairs whose key decrypts
// every message back, and their key is the classroom's for the same draws.
// Refused pairs are shown to have no working base at all where that is
// cheap to try (n below 1500).
void tst_arithmetic::everyPrimePairHasAWorkingKeyOrNone()
{
    const std::vector<int32_t> primes = literal::primesBelow100();
    // Guards the loops below, which would pass with less covered if the list came back short.
    QCOMPARE(primes.size(), size_t(25));
    int refusedOddPairs = 0;
    for (int32_t p : primes) {
        for (int32_t q : primes) {
            const QByteArray pair = QStringLiteral("p=%1 q=%2").arg(p).arg(q).toLatin1();
            int drawn = 0;
            // The draws are 1, 2, 3 and so on. The reference below counts from the start with its
            // own counter, so both sides see the same draws and must settle on the same g.
            const KeyGeneration generation = generateKey(p, q, [&drawn] { return ++drawn; });
            const bool admitted = generation.refusal == KeyGeneration::None;
            QVERIFY2(admitted == literal::hasKey(p, q), pair);
            if (admitted) {
                literal::Key reference = literal::keyFor(p, q);
                int again = 0;
                literal::drawG(reference, [&again] { return ++again; });
                const PaillierKey &key = generation.key;
                QVERIFY2(key.n == reference.n && key.nSquared == reference.nSquared
                                 && key.lambda == reference.lambda && key.g == reference.g
                                 && key.mu == reference.mu,
                         pair);
                QVERIFY2(firstFailingMessage(key, firstUnit(key.n)) == -1, pair);
                continue;
            }
            // p < q counts a pair once, not in both orders, and leaves out p = q. What remains is
            // the pairs where p divides q − 1, such as 3 and 7.
            if (p < q && p != 2)
                ++refusedOddPairs;
            if (p * q >= 1500)
                continue;
            // No base of the refused pair gives a key that decrypts every message.
            for (int32_t g = 1; g < p * q; ++g) {
                // generateKey gave no key for this pair, so one is put together by hand from the
                // working for each g.
                const KeyWorking working = keyWorking(p, q, g);
                const PaillierKey key { working.n, working.nSquared, working.lambda, g,
                                        working.mu.inverse };
                // μ = 0 means that L has no inverse, so there is nothing to decrypt with and the
                // message search is skipped. Any other μ must fail on at least one message.
                QVERIFY2(key.mu == 0 || firstFailingMessage(key, firstUnit(key.n)) != -1,
                         pair + " g=" + QByteArray::number(g));
            }
        }
    }
    QCOMPARE(refusedOddPairs, 27);
}

// Runs the slots without creating an application object, so a slot added here cannot rely on an
// event loop or widgets.
QTEST_APPLESS_MAIN(tst_arithmetic)
#include "tst_arithmetic.moc"
