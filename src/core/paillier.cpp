// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "paillier.h"
#include "squareandmultiply.h"
#include "working.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

PaillierState state;

PaillierState::PaillierState()
    : q(0), p(0), n(0), nSquared(0), lambda(0), g(0), mu(0), k(0), m(0), c(0), r(0), pm(0), pm1(0),
      pm2(0)
{
}

int32_t PaillierState::lFunction(int32_t u) const
{
    return ::lFunction(u, n);
}

int32_t PaillierState::computeMu() const
{
    return ::computeMu(g, lambda, n, nSquared);
}

PaillierKey keyOf(const PaillierState &record)
{
    PaillierKey key;
    key.n = record.n;
    key.nSquared = record.nSquared;
    key.lambda = record.lambda;
    key.g = record.g;
    key.mu = record.mu;
    return key;
}

int32_t wrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t wrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t truncDiv(int32_t a, int32_t b)
{
    if (b == 0)
        return 0;
    if (b == -1)
        return wrapMul(a, -1);
    return a / b;
}

int32_t truncRem(int32_t a, int32_t b)
{
    if (b == 0 || b == -1)
        return 0;
    return a % b;
}

int32_t fmodReduce(double value, int32_t modulus)
{
    // fmod of an infinity or NaN is NaN, which no integer type can hold.
    if (modulus == 0 || !std::isfinite(value))
        return 0;
    // Below the modulus in size, so the remainder always fits.
    return static_cast<int32_t>(std::fmod(value, static_cast<double>(modulus)));
}

bool isPrime(int32_t a)
{
    if (a < 2)
        return false;
    if (a < 4)
        return true;
    if (a % 2 == 0)
        return false;
    // An odd composite has an odd divisor no larger than its square root, so
    // this bound gives the same verdict as trying every divisor up to a / 2.
    for (int32_t i = 3; i <= a / i; i += 2) {
        if (a % i == 0)
            return false;
    }
    return true;
}

bool primesReady(int32_t p, int32_t q)
{
    return p != 0 && q != 0;
}

int64_t keyPairGcd(int32_t p, int32_t q)
{
    return std::gcd(int64_t(p) * q, (int64_t(p) - 1) * (int64_t(q) - 1));
}

int32_t gcd(int32_t a, int32_t b)
{
    while (b != 0) {
        const int32_t rest = truncRem(a, b);
        a = b;
        b = rest;
    }
    return a;
}

namespace {

// mulMod works on 64-bit operands: a 32-bit value goes in with its sign, and
// a product below n² comes back in the low 32 bits.
uint64_t widen(int32_t value)
{
    return static_cast<uint64_t>(static_cast<int64_t>(value));
}

int32_t low32(uint64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

int64_t ceilDiv(int64_t value, int64_t divisor)
{
    return value >= 0 ? (value + divisor - 1) / divisor : -(-value / divisor);
}

} // namespace

int32_t lcm(int32_t a, int32_t b)
{
    if (a == 0 || b == 0)
        return 0;
    // Counting upward from the larger argument, wrapping past INT32_MAX to
    // INT32_MIN, stops at the first common multiple of |a| and |b| it meets;
    // that value follows from their least common multiple without the walk.
    const int64_t absA = std::llabs(a);
    const int64_t absB = std::llabs(b);
    const int64_t step = absA / std::gcd(absA, absB) * absB;
    const int64_t first = ceilDiv(std::max(a, b), step) * step;
    if (first <= INT32_MAX)
        return static_cast<int32_t>(first);
    return static_cast<int32_t>(-((int64_t(1) << 31) / step) * step);
}

int32_t powMod(int32_t base, int32_t exponent, int32_t modulus)
{
    return squareAndMultiply(base, exponent, modulus, [](int32_t, bool, int32_t) { });
}

uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m)
{
    if (a == 0 || m == 0)
        return 0;
    uint64_t sum = 0;
    while (a != 0) {
        if (a & 1)
            sum = (sum + b) % m;
        a >>= 1;
        b = (b * 2) % m;
    }
    return sum;
}

int32_t lFunction(int32_t u, int32_t n)
{
    return truncDiv(wrapAdd(u, -1), n);
}

// The extended Euclidean algorithm, with every row kept for the working.
int32_t inverseMod(int32_t a, int32_t m)
{
    return inverseWorking(a, m).inverse;
}

int32_t computeMu(int32_t g, int32_t lambda, int32_t n, int32_t nSquared)
{
    return inverseMod(lFunction(powMod(g, lambda, nSquared), n), n);
}

int32_t encrypt(const PaillierKey &key, int32_t k, int32_t message)
{
    return cipherWorking(key, k, message).c;
}

int32_t decrypt(const PaillierKey &key, int32_t c)
{
    return decryptionWorking(key, c).decrypted;
}

int32_t raiseCipherText(const PaillierKey &key, int32_t cipherText, int32_t exponent)
{
    return powMod(cipherText, exponent, key.nSquared);
}

int32_t multiplyMessage(const PaillierKey &key, int32_t message, int32_t factor)
{
    return remainder64(int64_t(factor) * message, key.n);
}

int32_t multiplyCipherTexts(const PaillierKey &key, int32_t first, int32_t second)
{
    return productMod(first, second, key.nSquared);
}

// Two decryptions of a key whose n is near 2^31 could overflow a 32-bit
// sum; for every real key the 64-bit sum is the same number.
int32_t addMessages(const PaillierKey &key, int32_t first, int32_t second)
{
    return remainder64(int64_t(first) + second, key.n);
}

bool isCipherText(const PaillierKey &key, int32_t c)
{
    return key.exists() && c > 0 && c < key.nSquared && gcd(c, key.n) == 1;
}

int32_t productMod(int32_t a, int32_t b, int32_t modulus)
{
    return low32(mulMod(widen(a), widen(b), widen(modulus)));
}

int32_t remainder64(int64_t value, int32_t modulus)
{
    // Every value is a multiple of 1 and -1; asking the hardware would trap
    // on INT64_MIN / -1, whose quotient does not fit.
    if (modulus == 0 || modulus == 1 || modulus == -1)
        return 0;
    return static_cast<int32_t>(value % modulus);
}
