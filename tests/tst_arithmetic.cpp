// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "literal.h"
#include "paillier.h"

#include <QtTest>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// Checks the 32-bit integer helpers and the Paillier operations built on them, from primality, gcd
// and modular powers up to encryption, decryption and the homomorphic products. The key operations
// work on one shared record, `state`, which a test fills in field by field and then passes through
// `keyOf`. Qt Test feeds a slot named like `gcdValue` with the rows of its `_data` partner and
// calls `init` before each row, so no test inherits another's key. Many rows sit outside the
// mathematical domain on purpose: they pin which value comes back for zero, negative or wrapped
// input.
class tst_arithmetic : public QObject
{
    Q_OBJECT

private slots:
    void init();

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
    void inverseModValue_data();
    void inverseModValue();
    void integerRules_data();
    void integerRules();
    void fmodReduceValue_data();
    void fmodReduceValue();
    void remainder64Value_data();
    void remainder64Value();
    void computeMuForBase_data();
    void computeMuForBase();
    void decryptWithKey_data();
    void decryptWithKey();
    void encryptWithKey_data();
    void encryptWithKey();
    void homomorphicProducts_data();
    void homomorphicProducts();
    void messageSideAtEdges_data();
    void messageSideAtEdges();
    void lFunctionForms();
    void negativeQKey();
    void outsideDomainsReturn();
    void keyPairGcdValue_data();
    void keyPairGcdValue();
    void everyPrimePairHasAWorkingKeyOrNone();
};

namespace {

// The key of the worked classroom example: p = 7, q = 11, g = 2.
void setExampleKey()
{
    state.p = 7;
    state.q = 11;
    state.n = 77;
    state.nSquared = 5929;
    state.lambda = 30;
    state.g = 2;
    // This has to come last, because `computeMu` works from the fields set above. With g = 2, 2^30
    // mod 5929 = 5853, L = (5853 - 1) / 77 = 76, and 76 is its own inverse mod 77 since 76 · 76 =
    // 5776 = 75 · 77 + 1, so μ = 76.
    state.mu = state.computeMu();
}

// A key as the receiver's button builds it, with the first base its rules
// accept (gcd(g, n²) = 1, μ ≠ 0, μ ≠ g); false when there is none.
bool makeKey(int32_t p, int32_t q)
{
    // Replaces the whole record, so a caller has to set `k` after this call, not before. The plain
    // int products below need small primes: for p = q = 97, n² is 88529281 and fits, but n² leaves
    // 32 bits once n exceeds 46340.
    state = PaillierState();
    state.p = p;
    state.q = q;
    state.n = p * q;
    state.nSquared = state.n * state.n;
    state.lambda = lcm(p - 1, q - 1);
    // The record's own `g` is the loop variable because `computeMu` reads it from there. On
    // success the record is left holding the accepted base with its μ; for 7 and 11, g = 1 gives L
    // = 0 and so μ = 0, and g = 2 is taken with μ = 76.
    for (state.g = 1; state.g < state.n; ++state.g) {
        if (gcd(state.g, state.nSquared) != 1)
            continue;
        state.mu = state.computeMu();
        if (state.mu != 0 && state.mu != state.g)
            return true;
    }
    return false;
}

// The first message in 0 … n − 1 that does not decrypt back under the
// record's k, or -1.
int32_t firstFailingMessage()
{
    // Tries the complete message range, so the cost grows with n. A result of -1 is unambiguous,
    // since messages start at 0.
    for (int32_t message = 0; message < state.n; ++message) {
        if (decrypt(keyOf(state), encrypt(keyOf(state), state.k, message)) != message)
            return message;
    }
    return -1;
}

} // namespace

void tst_arithmetic::init()
{
    // Qt Test runs this before every test function and again before every data row. The tests that
    // use a key rely on it: `outsideDomainsReturn`, for one, starts from n = 0 without setting it.
    state = PaillierState();
}

void tst_arithmetic::freshRecord()
{
    const PaillierState fresh;
    // The list names the fields one by one, so a new field would go unchecked here; the size
    // comparison below fails in that case and points back to this list.
    const int32_t fields[] = { fresh.q, fresh.p,  fresh.n,   fresh.nSquared, fresh.lambda,
                               fresh.g, fresh.mu, fresh.k,   fresh.m,        fresh.c,
                               fresh.r, fresh.pm, fresh.pm1, fresh.pm2 };
    for (int32_t field : fields)
        QCOMPARE(field, 0);
    QCOMPARE(sizeof(PaillierState), 14 * sizeof(int32_t));
    QVERIFY(!primesReady(state.p, state.q));
    state.p = 7;
    QVERIFY(!primesReady(state.p, state.q));
    // Readiness asks for both primes to be set, not for them to be positive: 7 with 0 is refused,
    // 7 with -5 is accepted. That is why `negativeQKey` follows such a key through.
    state.q = -5;
    QVERIFY(primesReady(state.p, state.q));
}

void tst_arithmetic::isPrimeVerdict_data()
{
    // The odd squares 9, 25 and 49 catch a divisor search that stops just short of the root. The
    // product 46327 · 46337 = 2146654199 has no factor below 46327, so the search must run almost
    // to the limit, and for 2147483647 a 32-bit square of the divisor would overflow at 46341.
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("prime");
    const struct
    {
        int a;
        bool prime;
    } cases[] = {
        { 1, false },         { 2, true },           { 3, true },
        { 4, false },         { 5, true },           { 9, false },
        { 25, false },        { 49, false },         { 91, false },
        { 97, true },         { 100, false },        { 0, false },
        { -1, false },        { -8, false },         { INT_MIN, false },
        { 2147483647, true }, { 2147483645, false }, { 46327 * 46337, false },
        { 65537, true },      { 65537 * 3, false },  { 10007 * 10009, false },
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
    // The sign follows from Euclid's steps with remainders that keep the dividend's sign: 2 rem
    // -35 = 2, -35 rem 2 = -1, 2 rem -1 = 0, which leaves -1. Callers that compare a gcd with 1
    // therefore see a coprime pair with a negative member as not coprime in some orders.
    QTest::newRow("negative b gives a negative result") << 2 << -35 << -1;
    QTest::newRow("4,-6") << 4 << -6 << -2;
    QTest::newRow("-4,6") << -4 << 6 << 2;
    QTest::newRow("1,-35") << 1 << -35 << 1;
    QTest::newRow("2 against 5929") << 2 << 5929 << 1;
    QTest::newRow("INT_MIN meets -1 without trapping") << INT_MIN << -1 << -1;
    QTest::newRow("-1 meets INT_MIN") << -1 << INT_MIN << -1;
    QTest::newRow("INT_MIN, INT_MIN") << INT_MIN << INT_MIN << INT_MIN;
    QTest::newRow("INT_MIN, 0") << INT_MIN << 0 << INT_MIN;
    QTest::newRow("0, INT_MIN") << 0 << INT_MIN << INT_MIN;
    QTest::newRow("INT_MIN, INT_MAX ends on -1") << INT_MIN << INT_MAX << -1;
}

void tst_arithmetic::gcdValue()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(gcd(a, b), expected);
}

void tst_arithmetic::lcmValue_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("6,10") << 6 << 10 << 30;
    QTest::newRow("4,6") << 4 << 6 << 12;
    QTest::newRow("96,96") << 96 << 96 << 96;
    QTest::newRow("6,-6") << 6 << -6 << 6;
    // The search begins at the larger argument and moves upwards until both divide the candidate.
    // From 4 it reaches 12 for -6 and 4; from -4 it meets 0 first, which every nonzero number
    // divides, so two negatives can yield 0.
    QTest::newRow("start is the larger argument") << -6 << 4 << 12;
    QTest::newRow("both negative stops at the first multiple above") << -6 << -4 << 0;
    QTest::newRow("96,88") << 96 << 88 << 1056;
    // Past INT32_MAX the upward count wraps to INT32_MIN and goes on.
    QTest::newRow("wraps to INT_MIN") << 16 << INT_MIN << INT_MIN;
    // The true multiple lies far beyond 32 bits. After the wrap no negative candidate is divisible
    // by both numbers, so the count runs on until 0.
    QTest::newRow("no common multiple in range ends at 0") << 2147483646 << 2147483645 << 0;
    QTest::newRow("equal negatives") << -6 << -6 << -6;
    QTest::newRow("out of domain: zero") << 0 << 5 << 0;
    QTest::newRow("INT_MIN, INT_MIN") << INT_MIN << INT_MIN << INT_MIN;
    QTest::newRow("INT_MIN, -1 stops at 0") << INT_MIN << -1 << 0;
    QTest::newRow("-1, -1") << -1 << -1 << -1;
    QTest::newRow("INT_MAX, INT_MIN wraps round to 0") << INT_MAX << INT_MIN << 0;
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
    QTest::newRow("exponent 0 is not reduced") << 5 << 0 << 1 << 1;
    QTest::newRow("exponent 0 with modulus 0") << 5 << 0 << 0 << 1;
    // Exact arithmetic would give -8, or 17 as a positive residue. The expected 1 comes from
    // splitting the power as (-2) · (-2)²: the running value -2 counts as 2^32 - 2, which is 19
    // mod 25, and 19 · 4 = 76 leaves 1.
    QTest::newRow("negative r counts as r + 2^32") << -2 << 3 << 25 << 1;
    QTest::newRow("negative modulus") << 3 << 4 << -7 << 4;
    QTest::newRow("g^lambda of the example") << 2 << 30 << 5929 << 5853;
    QTest::newRow("2^31 mod INT_MAX") << 2 << 31 << INT_MAX << 1;
    QTest::newRow("INT_MIN squared mod 1000") << INT_MIN << 2 << 1000 << 904;
    QTest::newRow("largest operands") << INT_MAX << INT_MAX << INT_MAX << 0;
    QTest::newRow("out of domain: negative exponent") << 2 << -1 << 7 << 0;
    QTest::newRow("out of domain: INT_MIN exponent") << 2 << INT_MIN << 7 << 0;
    QTest::newRow("out of domain: zero modulus") << 2 << 5 << 0 << 0;
    QTest::newRow("modulus 1") << 5 << 3 << 1 << 0;
    QTest::newRow("modulus -1") << 5 << 3 << -1 << 0;
    QTest::newRow("modulus INT_MIN") << 3 << 5 << INT_MIN << 243;
    QTest::newRow("INT_MAX mod INT_MIN") << INT_MAX << 1 << INT_MIN << INT_MAX;
    QTest::newRow("INT_MIN mod INT_MIN") << INT_MIN << 1 << INT_MIN << 0;
    QTest::newRow("0^0 with modulus 0") << 0 << 0 << 0 << 1;
    // 46341 is the smallest integer whose square passes INT_MAX: 2147488281 - 2147483647 = 4634. A
    // product formed in 32 bits would give something else.
    QTest::newRow("46341 squared mod INT_MAX") << 46341 << 2 << INT_MAX << 4634;
    QTest::newRow("INT_MIN squared mod INT_MAX") << INT_MIN << 2 << INT_MAX << 1;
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
    QTest::newRow("a = 0 divides by nothing")
            << quint64(0) << quint64(5) << quint64(0) << quint64(0);
    QTest::newRow("7*9 mod 10") << quint64(7) << quint64(9) << quint64(10) << quint64(3);
    QTest::newRow("123*456 mod 1000")
            << quint64(123) << quint64(456) << quint64(1000) << quint64(88);
    QTest::newRow("cipher product of the example")
            << quint64(167) << quint64(381) << quint64(5929) << quint64(4337);
    // Converting -1 to an unsigned 64-bit value yields 18446744073709551615, whose last digit
    // gives 5 mod 10. A negative operand is thus not treated as its signed residue, which would be
    // 9.
    QTest::newRow("widened -1 is 2^64 - 1")
            << quint64(-1) << quint64(1) << quint64(10) << quint64(5);
    QTest::newRow("out of domain: zero modulus")
            << quint64(3) << quint64(4) << quint64(0) << quint64(0);
    QTest::newRow("modulus 1") << quint64(7) << quint64(9) << quint64(1) << quint64(0);
    // Both operands are -1 modulo 2^63, so the product is 1. The full product needs 128 bits, and
    // a multiplication cut to 64 bits happens to agree only because the modulus is a power of two.
    QTest::newRow("largest operands mod 2^63")
            << quint64(UINT64_MAX) << quint64(UINT64_MAX) << (quint64(1) << 63) << quint64(1);
    QTest::newRow("small operands, largest modulus")
            << quint64(3) << quint64(5) << quint64(UINT64_MAX) << quint64(15);
}

void tst_arithmetic::mulModValue()
{
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QFETCH(quint64, m);
    QFETCH(quint64, expected);
    QCOMPARE(quint64(mulMod(a, b, m)), expected);
}

void tst_arithmetic::inverseModValue_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("expected");
    QTest::newRow("3 mod 7") << 3 << 7 << 5;
    QTest::newRow("10 mod 7") << 10 << 7 << 5;
    QTest::newRow("no inverse") << 6 << 9 << 0;
    QTest::newRow("zero") << 0 << 7 << 0;
    // Zero is the answer for "no inverse", and it cannot be mistaken for a real one when the
    // modulus is at least 2. Multiples of a negative number keep negative or zero remainders, so
    // none of them equals 1, although -1 · 4 is congruent to 1 mod 5.
    QTest::newRow("negative a never finds one") << -1 << 5 << 0;
    QTest::newRow("modulus below 2") << 5 << 1 << 0;
    QTest::newRow("negative modulus") << 3 << -7 << 0;
    QTest::newRow("remainder 1") << 8 << 7 << 1;
    QTest::newRow("inverse of m - 1") << 76 << 77 << 76;
    QTest::newRow("largest prime modulus") << 2 << INT_MAX << 1073741824;
    QTest::newRow("modulus 0") << 5 << 0 << 0;
    QTest::newRow("modulus -1") << 5 << -1 << 0;
    QTest::newRow("modulus INT_MIN") << 5 << INT_MIN << 0;
    QTest::newRow("INT_MIN leaves a negative remainder") << INT_MIN << INT_MAX << 0;
    QTest::newRow("INT_MAX - 1 is -1, its own inverse") << INT_MAX - 1 << INT_MAX << INT_MAX - 1;
    QTest::newRow("46341 mod INT_MAX") << 46341 << INT_MAX << 2147020238;
}

void tst_arithmetic::inverseModValue()
{
    QFETCH(int, a);
    QFETCH(int, m);
    QFETCH(int, expected);
    QCOMPARE(inverseMod(a, m), expected);
}

void tst_arithmetic::integerRules_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("quotient");
    QTest::addColumn<int>("remainder");
    QTest::addColumn<int>("viaFmod");
    QTest::newRow("-7, 5") << -7 << 5 << -1 << -2 << -2;
    QTest::newRow("7, -5") << 7 << -5 << -1 << 2 << 2;
    QTest::newRow("-7, -5") << -7 << -5 << 1 << -2 << -2;
    // The true quotient 2147483648 does not fit, and the bare C++ division would be undefined
    // behaviour. The pinned rule is that the quotient wraps back to INT_MIN with remainder 0,
    // while a zero divisor gives 0 for both.
    QTest::newRow("INT_MIN, -1 wraps") << INT_MIN << -1 << INT_MIN << 0 << 0;
    QTest::newRow("INT_MAX, 77") << INT_MAX << 77 << 27889398 << 1 << 1;
    QTest::newRow("zero divisor") << 5 << 0 << 0 << 0 << 0;
    QTest::newRow("INT_MIN, 0") << INT_MIN << 0 << 0 << 0 << 0;
    QTest::newRow("INT_MIN, 1") << INT_MIN << 1 << INT_MIN << 0 << 0;
    QTest::newRow("INT_MAX, -1") << INT_MAX << -1 << -INT_MAX << 0 << 0;
    QTest::newRow("INT_MIN, INT_MIN") << INT_MIN << INT_MIN << 1 << 0 << 0;
    QTest::newRow("INT_MAX, INT_MIN") << INT_MAX << INT_MIN << 0 << INT_MAX << INT_MAX;
    QTest::newRow("INT_MIN, INT_MAX") << INT_MIN << INT_MAX << -1 << -1 << -1;
}

// The draws and the decryption reduce a double; whatever it holds, the
// remainder is the exact one of its integer part, or 0 where there is none.
void tst_arithmetic::fmodReduceValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("modulus");
    QTest::addColumn<int>("expected");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 77 << 0;
    QTest::newRow("NaN, modulus 0") << std::numeric_limits<double>::quiet_NaN() << 0 << 0;
    QTest::newRow("infinity") << infinity << 77 << 0;
    QTest::newRow("minus infinity") << -infinity << INT_MIN << 0;
    // Large doubles are whole numbers, so an exact remainder exists even here. DBL_MAX is a
    // multiple of 2^971, which is why the INT_MIN row expects 0, whereas 77 leaves 47.
    QTest::newRow("largest double") << DBL_MAX << 77 << 47;
    QTest::newRow("largest negative double") << -DBL_MAX << 77 << -47;
    QTest::newRow("largest double, INT_MIN") << DBL_MAX << INT_MIN << 0;
    QTest::newRow("1e300") << 1e300 << 77 << 29;
    QTest::newRow("2^63") << std::ldexp(1.0, 63) << 77 << 8;
    QTest::newRow("2^31, INT_MAX") << 2147483648.0 << INT_MAX << 1;
    QTest::newRow("-2^31, INT_MIN") << -2147483648.0 << INT_MIN << 0;
    QTest::newRow("fraction cut toward zero") << 7.9 << 5 << 2;
    QTest::newRow("negative fraction cut toward zero") << -7.9 << 5 << -2;
    QTest::newRow("minus zero") << -0.0 << 7 << 0;
    QTest::newRow("tiny") << 1e-300 << 7 << 0;
    QTest::newRow("modulus -1") << 12345.0 << -1 << 0;
}

void tst_arithmetic::fmodReduceValue()
{
    QFETCH(double, value);
    QFETCH(int, modulus);
    QFETCH(int, expected);
    QCOMPARE(fmodReduce(value, modulus), expected);
}

void tst_arithmetic::remainder64Value_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("modulus");
    QTest::addColumn<int>("expected");
    QTest::newRow("-7, 5") << qint64(-7) << 5 << -2;
    QTest::newRow("7, -5") << qint64(7) << -5 << 2;
    QTest::newRow("zero modulus") << qint64(INT64_MIN) << 0 << 0;
    QTest::newRow("INT64_MIN, -1") << qint64(INT64_MIN) << -1 << 0;
    QTest::newRow("INT64_MIN, 1") << qint64(INT64_MIN) << 1 << 0;
    QTest::newRow("INT64_MAX, -1") << qint64(INT64_MAX) << -1 << 0;
    QTest::newRow("INT64_MIN, INT_MIN") << qint64(INT64_MIN) << INT_MIN << 0;
    // 2^31 leaves 1 when divided by INT_MAX, so 2^62 leaves 1 and 2^63 leaves 2; the dividend's
    // sign makes it -2.
    QTest::newRow("INT64_MIN, INT_MAX") << qint64(INT64_MIN) << INT_MAX << -2;
    QTest::newRow("INT64_MAX, INT_MAX") << qint64(INT64_MAX) << INT_MAX << 1;
    QTest::newRow("INT64_MIN, 77") << qint64(INT64_MIN) << 77 << -8;
    QTest::newRow("INT64_MAX, 77") << qint64(INT64_MAX) << 77 << 7;
}

void tst_arithmetic::remainder64Value()
{
    QFETCH(qint64, value);
    QFETCH(int, modulus);
    QFETCH(int, expected);
    QCOMPARE(remainder64(value, modulus), expected);
}

void tst_arithmetic::integerRules()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, quotient);
    QFETCH(int, remainder);
    QFETCH(int, viaFmod);
    QCOMPARE(truncDiv(a, b), quotient);
    QCOMPARE(truncRem(a, b), remainder);
    // Both ints convert to double exactly, so the floating-point route must agree with `truncRem`,
    // including the sign and the 0 for a zero divisor.
    QCOMPARE(fmodReduce(a, b), viaFmod);
    QCOMPARE(wrapAdd(INT_MAX, 1), INT_MIN);
    QCOMPARE(wrapMul(65536, 65536), 0);
    // 3 · -1431655765 = -4294967295, and adding 2^32 gives 1. These three wrapping checks do not
    // depend on the row and simply repeat with it.
    QCOMPARE(wrapMul(3, -1431655765), 1);
}

void tst_arithmetic::computeMuForBase_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("mu");
    QTest::newRow("g = 2") << 2 << 76;
    // 3^30 mod 5929 = 848, so L = 847 / 77 = 11, which shares the factor 11 with n = 77 and has no
    // inverse. For g = 15 the power is 2773, L = 36, and 36 · 15 = 540 = 7 · 77 + 1, so μ equals
    // g; `makeKey` passes over such a base.
    QTest::newRow("g = 3 has no inverse") << 3 << 0;
    QTest::newRow("g = 1 gives L = 0") << 1 << 0;
    QTest::newRow("g = 15 gives mu = g") << 15 << 15;
}

void tst_arithmetic::computeMuForBase()
{
    QFETCH(int, g);
    QFETCH(int, mu);
    setExampleKey();
    state.g = g;
    QCOMPARE(state.computeMu(), mu);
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
    // 1812 is 906 · 2 mod 5929, the cipher text of 76 multiplied by g once more, so it stands for
    // message 77, which is 0 mod n. A message is recovered only modulo n.
    QTest::newRow("1812 (message n)") << 1812 << 0;
    QTest::newRow("16") << 16 << 4;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("0") << 0 << 0;
    // The exponent λ = 30 is even, so the sign drops out: 5^30 mod 5929 = 1926, L = 1925 / 77 =
    // 25, and 25 · 76 = 1900 leaves 52 mod 77.
    QTest::newRow("negative cipher text") << -5 << 52;
}

void tst_arithmetic::decryptWithKey()
{
    QFETCH(int, cipher);
    QFETCH(int, message);
    setExampleKey();
    QCOMPARE(state.mu, 76);
    QCOMPARE(decrypt(keyOf(state), cipher), message);
}

void tst_arithmetic::encryptWithKey_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cipher");
    // 3^77 mod 5929 = 3155 and 2^5 = 32, so the cipher text is 100960 mod 5929 = 167. With k = 0
    // the factor k^n is 0 and wipes out the message.
    QTest::newRow("5, k = 3") << 5 << 3 << 167;
    QTest::newRow("1, k = 3") << 1 << 3 << 381;
    QTest::newRow("0 is k^n alone") << 0 << 3 << 3155;
    QTest::newRow("n - 1") << 76 << 3 << 906;
    QTest::newRow("without k every message is 0") << 5 << 0 << 0;
}

void tst_arithmetic::encryptWithKey()
{
    QFETCH(int, message);
    QFETCH(int, k);
    QFETCH(int, cipher);
    setExampleKey();
    state.k = k;
    QCOMPARE(encrypt(keyOf(state), state.k, message), cipher);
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
    // INT_MAX leaves 1 mod 77, so 76 · INT_MAX leaves 76, though the product itself needs more
    // than 32 bits. The sum 76 + 10 = 86 passes n and comes back as 9.
    QTest::newRow("r · m past 32 bits, m1 + m2 past n")
            << 906 << INT_MAX << 5344 << 2964 << 76 << 3600 << 9;
}

// Each product decrypts to what the property says, the message side formed
// without wrapping.
void tst_arithmetic::homomorphicProducts()
{
    QFETCH(int, cipher);
    QFETCH(int, r);
    QFETCH(int, other);
    QFETCH(int, power);
    QFETCH(int, scaled);
    QFETCH(int, product);
    QFETCH(int, sum);
    setExampleKey();
    QCOMPARE(raiseCipherText(keyOf(state), cipher, r), power);
    QCOMPARE(multiplyMessage(keyOf(state), decrypt(keyOf(state), cipher), r), scaled);
    // Closes the circle: the message side is computed from decrypted texts, the cipher side from
    // the cipher texts alone, and decrypting the latter must give the same number. A mistake in
    // only one of the two sides shows up here.
    QCOMPARE(decrypt(keyOf(state), power), scaled);
    QCOMPARE(multiplyCipherTexts(keyOf(state), cipher, other), product);
    QCOMPARE(addMessages(keyOf(state), decrypt(keyOf(state), cipher), decrypt(keyOf(state), other)),
             sum);
    QCOMPARE(decrypt(keyOf(state), product), sum);
}

// The message side of both properties under the n that wrapped keys leave.
void tst_arithmetic::messageSideAtEdges_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("sum");
    QTest::newRow("no key") << 0 << INT_MIN << INT_MIN << 0 << 0;
    QTest::newRow("n = 1") << 1 << INT_MIN << INT_MIN << 0 << 0;
    QTest::newRow("n = -1") << -1 << INT_MIN << INT_MIN << 0 << 0;
    // INT_MAX is -1 modulo 2^31, so its square leaves 1, while the sum 2^32 - 2 leaves 2^31 - 2.
    // With n = INT_MAX the sum of two INT_MIN is -2^32, which leaves -2: results keep the
    // dividend's sign and may be negative.
    QTest::newRow("n = INT_MIN") << INT_MIN << INT_MAX << INT_MAX << 1 << INT_MAX - 1;
    QTest::newRow("n = INT_MAX") << INT_MAX << INT_MIN << INT_MIN << 1 << -2;
}

void tst_arithmetic::messageSideAtEdges()
{
    QFETCH(int, n);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, product);
    QFETCH(int, sum);
    state.n = n;
    QCOMPARE(multiplyMessage(keyOf(state), a, b), product);
    QCOMPARE(addMessages(keyOf(state), a, b), sum);
}

void tst_arithmetic::lFunctionForms()
{
    PaillierState other;
    other.n = 10;
    state.n = 7;
    // The member form divides by its own object's n, here 10, even though the shared record holds
    // 7: (71 - 1) / 10 = 7, against 70 / 7 = 10 for the free function.
    QCOMPARE(other.lFunction(71), 7);
    QCOMPARE(lFunction(71, state.n), 10);
    QCOMPARE(lFunction(-6, state.n), -1);
    state.n = 1;
    // Subtracting 1 from INT_MIN wraps to INT_MAX before the division by 1.
    QCOMPARE(lFunction(INT_MIN, state.n), INT_MAX);
}

void tst_arithmetic::negativeQKey()
{
    state.p = 7;
    state.q = -5;
    state.n = wrapMul(state.p, state.q);
    state.nSquared = wrapMul(state.n, state.n);
    state.lambda = lcm(state.p - 1, state.q - 1);
    QCOMPARE(state.n, -35);
    QCOMPARE(state.nSquared, 1225);
    // λ is lcm(6, -6); the search starts at 6, which both divide.
    QCOMPARE(state.lambda, 6);
    // No base can work here, since `inverseMod` answers 0 for a modulus below 2 and n is -35. A
    // negative prime therefore passes `primesReady` but ends without a usable μ.
    for (state.g = 0; state.g < 35; ++state.g)
        QCOMPARE(state.computeMu(), 0);
}

// Keys whose products wrapped leave the functions outside their domains;
// each must still come back with a value.
void tst_arithmetic::outsideDomainsReturn()
{
    QCOMPARE(decrypt(keyOf(state), 167), 0); // no key: n = 0
    QCOMPARE(lFunction(5, state.n), 0);

    state.n = -1;
    state.nSquared = 1;
    // A negative exponent is outside the domain of `powMod`, which answers 0. The later λ = 2
    // repeats the call with a valid exponent and leaves only the odd n; that λ also stays in force
    // for the last block.
    state.lambda = INT_MIN;
    state.mu = 3;
    QCOMPARE(decrypt(keyOf(state), INT_MIN), 0);
    QCOMPARE(decrypt(keyOf(state), INT_MAX), 0);
    state.lambda = 2;
    QCOMPARE(decrypt(keyOf(state), INT_MIN), 0);

    state.n = -196608; // n² wraps to 0
    state.nSquared = wrapMul(state.n, state.n);
    QCOMPARE(state.nSquared, 0);
    state.g = 5;
    QCOMPARE(state.computeMu(), 0);
    QCOMPARE(decrypt(keyOf(state), 12345), 0);
}

void tst_arithmetic::keyPairGcdValue_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("7, 11 has a key") << 7 << 11 << qint64(1);
    QTest::newRow("3, 7 shares 3") << 3 << 7 << qint64(3);
    QTest::newRow("5, 11 shares 5") << 5 << 11 << qint64(5);
    QTest::newRow("2 with any odd prime shares 2") << 2 << 11 << qint64(2);
    QTest::newRow("p = q passes the gcd rule") << 7 << 7 << qint64(1);
    // Both primes exceed 46340, so pq passes INT_MAX and a 32-bit product would give a different
    // gcd; hence the 64-bit expected type.
    QTest::newRow("does not wrap") << 46349 << 46351 << qint64(1);
    QTest::newRow("INT_MIN, INT_MIN") << INT_MIN << INT_MIN << qint64(1);
    QTest::newRow("INT_MIN, INT_MAX") << INT_MIN << INT_MAX << qint64(2);
    QTest::newRow("0, 0 against 1") << 0 << 0 << qint64(1);
    QTest::newRow("0, 1 against 0") << 0 << 1 << qint64(0);
    QTest::newRow("-1, -1") << -1 << -1 << qint64(1);
}

void tst_arithmetic::keyPairGcdValue()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(qint64, expected);
    QCOMPARE(keyPairGcd(p, q), expected);
    // The rule is symmetric in p and q, including at the extreme values, so swapping the primes
    // cannot change whether a pair is admitted.
    QCOMPARE(keyPairGcd(q, p), expected);
}

// Every ordered pair of primes below 100: the pair rule (p ≠ q and
// gcd(pq, (p − 1)(q − 1)) = 1) admits exactly the pairs whose key decrypts
// every message back. Refused pairs are shown to have no working base at all
// where that is cheap to try (n below 1500).
void tst_arithmetic::everyPrimePairHasAWorkingKeyOrNone()
{
    const std::vector<int32_t> primes = literal::primesBelow100();
    // The count of refused pairs at the end depends on the full table, so a short or padded list
    // is caught here first.
    QCOMPARE(primes.size(), size_t(25));
    int refusedOddPairs = 0;
    for (int32_t p : primes) {
        for (int32_t q : primes) {
            const QByteArray pair = QStringLiteral("p=%1 q=%2").arg(p).arg(q).toLatin1();
            const bool admitted = p != q && keyPairGcd(p, q) == 1;
            const bool hasKey = makeKey(p, q);
            // Set after `makeKey`, which clears the record. The loop finds the smallest k from 2
            // up that shares no factor with n, as encryption needs for a text that decrypts: n =
            // 77 keeps 2, n = 6 needs 5.
            state.k = 2;
            while (gcd(state.k, state.n) != 1)
                ++state.k;
            if (admitted) {
                QVERIFY2(hasKey, pair);
                QVERIFY2(firstFailingMessage() == -1, pair);
                continue;
            }
            // Counts each unordered pair once, and leaves out p = q and the prime 2.
            if (p < q && p != 2)
                ++refusedOddPairs;
            if (p * q >= 1500)
                continue;
            // No base of the refused pair gives a key that decrypts every message.
            for (state.g = 1; state.g < state.n; ++state.g) {
                state.mu = state.computeMu();
                // A base passes as useless either because it has no μ or because some message
                // fails to return. The order matters for time: with μ = 0 the message search is
                // skipped.
                QVERIFY2(state.mu == 0 || firstFailingMessage() != -1,
                         pair + " g=" + QByteArray::number(state.g));
            }
        }
    }
    // For odd primes p < q the gcd exceeds 1 exactly when p divides q - 1. Below 100 that happens
    // 11 times for p = 3, 5 for 5, 3 each for 7 and 11, 2 for 13, and once each for 23, 29 and 41,
    // which makes 27.
    QCOMPARE(refusedOddPairs, 27);
}

// Runs the tests without creating an application object, so a test that needs an event loop or
// widgets does not fit here.
QTEST_APPLESS_MAIN(tst_arithmetic)
#include "tst_arithmetic.moc"
