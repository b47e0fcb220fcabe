// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "paillier.h"
#include "squareandmultiply.h"
#include "working.h"

#include <cstdlib>
#include <numeric>

PaillierState state;

PaillierState::PaillierState()
    : q(0), p(0), n(0), nSquared(0), lambda(0), g(0), mu(0), k(0), m(0), c(0), r(0), pm(0), pm1(0),
      pm2(0)
{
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

bool isPrime(int32_t a)
{
    if (a < 2)
        return false;
    // 2 has to be accepted here, before the test for even numbers would refuse it.
    if (a < 4)
        return true;
    if (a % 2 == 0)
        return false;
    // An odd composite has an odd divisor no larger than its square root, so
    // this bound gives the same verdict as trying every divisor up to a / 2.
    for (int32_t i = 3; i <= a / i; i += 2) {
        // For 49 the loop tries 3, 5 and 7, and 7 is still within the bound 49 / 7. Dividing in
        // the bound, rather than squaring i, cannot overflow.
        if (a % i == 0)
            return false;
    }
    return true;
}

bool primesReady(int32_t p, int32_t q)
{
    return p != 0 && q != 0;
}

// gcd(a, 0) is a and gcd(0, b) is b, so a zero shares the whole of the other number: gcd(0, 35) is
// 35, never taken for coprime.
int32_t gcd(int32_t a, int32_t b)
{
    // In 64 bits no remainder traps, not even INT32_MIN by -1.
    int64_t x = a;
    int64_t y = b;
    while (y != 0) {
        const int64_t rest = x % y;
        x = y;
        y = rest;
    }
    return static_cast<int32_t>(x);
}

int32_t lcm(int32_t a, int32_t b)
{
    if (a == 0 || b == 0)
        return 0;
    const int64_t x = std::llabs(a);
    const int64_t y = std::llabs(b);
    // Dividing before multiplying keeps the intermediate value no larger than the result: for 4
    // and 6 it is 4 / 2 · 6 = 12.
    return static_cast<int32_t>(x / std::gcd(x, y) * y);
}

int32_t powMod(int32_t base, int32_t exponent, int32_t modulus)
{
    return squareAndMultiply(base, exponent, modulus, [](int32_t, bool, int32_t) { });
}

uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m)
{
    if (m == 0)
        return 0;
    // Both factors are reduced first, so each is below m and their product stays below 2^64 for
    // the range of m promised.
    return (a % m) * (b % m) % m;
}

int32_t productMod(int32_t a, int32_t b, int32_t modulus)
{
    return static_cast<int32_t>(mulMod(static_cast<uint64_t>(a), static_cast<uint64_t>(b),
                                       static_cast<uint64_t>(modulus)));
}

int32_t lFunction(int32_t u, int32_t n)
{
    if (n == 0)
        return 0;
    return static_cast<int32_t>((int64_t(u) - 1) / n);
}

int32_t encrypt(const PaillierKey &key, int32_t k, int32_t message)
{
    return cipherWorking(key, k, message).c;
}

int32_t decrypt(const PaillierKey &key, int32_t c)
{
    return decryptionWorking(key, c).decrypted;
}

bool isCipherText(const PaillierKey &key, int32_t c)
{
    // The range is tested before the factor: with n = 35, 36 passes, 35 fails because it shares 35
    // with n, and 1225 is already n² and out of range.
    return key.exists() && c > 0 && c < key.nSquared && gcd(c, key.n) == 1;
}
