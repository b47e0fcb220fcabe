// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "literal.h"

#include <cmath>

namespace literal {

namespace {

// 32-bit sums and products wrap modulo 2^32.
int32_t add(int32_t a, int32_t b)
{
    // Signed overflow is undefined in C++, so the sum is formed unsigned, where it wraps:
    // INT32_MAX + 1 becomes INT32_MIN.
    return int32_t(uint32_t(a) + uint32_t(b));
}

int32_t mul(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) * uint32_t(b));
}

// The truncating remainder, sign of the dividend. Formed in 64 bits so that
// INT32_MIN rem -1 is its true value 0 rather than a hardware trap.
int32_t rem(int32_t a, int32_t b)
{
    return int32_t(int64_t(a) % int64_t(b));
}

int32_t fmodTruncated(int32_t value, int32_t modulus)
{
    // A double holds every 32-bit integer exactly, so nothing is rounded. The result takes the
    // sign of value, and modulus must not be 0, since fmod would give NaN.
    return int32_t(std::fmod(double(value), double(modulus)));
}

} // namespace

bool isPrime(int32_t a)
{
    if (a < 2)
        return false;
    const int32_t s = a / 2;
    // Lets 2 and 3 through before the test for even numbers, which would refuse 2.
    if (s <= 1)
        return true;
    if (a % 2 == 0)
        return false;
    for (int32_t i = 3; i <= s; ++i) {
        if (a % i == 0)
            return false;
    }
    return true;
}

std::vector<int32_t> primesBelow100()
{
    std::vector<int32_t> primes;
    for (int32_t a = 2; a < 100; ++a) {
        if (isPrime(a))
            primes.push_back(a);
    }
    return primes;
}

int32_t gcd(int32_t a, int32_t b)
{
    while (b != 0) {
        const int32_t t = rem(a, b);
        a = b;
        b = t;
    }
    return a;
}

int32_t lcm(int32_t a, int32_t b)
{
    int32_t x = a >= b ? a : b;
    while (rem(x, a) != 0 || rem(x, b) != 0)
        x = add(x, 1);
    return x;
}

int32_t powMod(int32_t base, int32_t exponent, int32_t modulus)
{
    if (exponent == 0)
        return 1;
    uint32_t r = 1;
    do {
        // With base and modulus both positive 32-bit numbers, each product stays below 2^62, so 64
        // bits are enough.
        if (exponent & 1)
            r = uint32_t((int64_t(base) * int64_t(uint64_t(r))) % int64_t(modulus));
        base = int32_t(uint32_t((int64_t(base) * int64_t(base)) % int64_t(modulus)));
        exponent >>= 1;
    } while (exponent != 0);
    return int32_t(r);
}

uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m)
{
    if (a == 0)
        return 0;
    uint64_t s = 0;
    do {
        // Adds b for each set bit of a while b doubles modulo m. Neither the sum nor the doubling
        // overflows for m up to 2^63, provided b also starts below 2^63.
        if (a & 1)
            s = (s + b) % m;
        a >>= 1;
        b = (b * 2) % m;
    } while (a != 0);
    return s;
}

int32_t lFunction(int32_t u, int32_t n)
{
    return add(u, -1) / n;
}

int32_t inverseMod(int32_t a, int32_t m)
{
    if (m < 2)
        return 0;
    const int32_t t = a % m;
    if (t == 1)
        return 1;
    // At the top of each pass multiple is i * t, starting at 2t because i = 1 was settled above.
    // For a = 3, m = 7 it runs 6, 9, 12, 15, and 15 % 7 = 1 returns 5.
    int32_t multiple = mul(2, t);
    for (int32_t i = 2; i <= m - 1; ++i) {
        if (multiple % m == 1)
            return i;
        multiple = add(multiple, t);
    }
    return 0;
}

int32_t computeMu(const Key &key)
{
    // For n = 77, g = 2 and lambda = 30, u is 5853, L is 5852 / 77 = 76, and mu is 76 because 76 *
    // 76 = 75 * 77 + 1.
    const int32_t u = powMod(key.g, key.lambda, key.nSquared);
    return inverseMod(lFunction(u, key.n), key.n);
}

int32_t decrypt(const Key &key, int32_t c)
{
    const int32_t t = key.lambda == 0 ? 0 : add(powMod(c, key.lambda, key.nSquared), -1);
    const int32_t l = t / key.n;
    // With that same key c = 167 gives u = 5545 and l = 72; 72 * 76 = 5472 leaves 5 modulo 77, the
    // message.
    const int32_t p = mul(l, key.mu);
    return fmodTruncated(p, key.n);
}

bool hasKey(int32_t p, int32_t q)
{
    const int32_t n = mul(p, q);
    const int32_t phi = mul(add(p, -1), add(q, -1));
    // For 3 and 7, n = 21 and phi = 12 share the factor 3, so the pair has no key.
    return p != q && gcd(n, phi) == 1;
}

Key keyFor(int32_t p, int32_t q)
{
    Key key;
    key.n = mul(p, q);
    key.lambda = lcm(add(p, -1), add(q, -1));
    key.nSquared = mul(key.n, key.n);
    return key;
}

void drawG(Key &key, const std::function<int()> &draw)
{
    for (;;) {
        key.g = fmodTruncated(draw(), key.n);
        if (gcd(key.g, key.nSquared) != 1)
            continue;
        key.mu = computeMu(key);
        // g = 1 passes the gcd test but gives L(1) = 0 and so mu = 0, and is drawn again.
        if (key.mu != 0 && key.mu != key.g)
            return;
    }
}

int32_t drawK(int32_t n, const std::function<int()> &draw)
{
    for (;;) {
        const int32_t k = fmodTruncated(draw(), n);
        // gcd(0, n) is n, so the test against 0 only matters for n = 1.
        if (gcd(k, n) == 1 && k != 0)
            return k;
    }
}

int32_t encrypt(const Key &key, int32_t k, int32_t message)
{
    const int32_t a = powMod(key.g, message, key.nSquared);
    const int32_t b = powMod(k, key.n, key.nSquared);
    const uint64_t widenedA = uint64_t(int64_t(a));
    const uint64_t widenedB = uint64_t(int64_t(b));
    const uint64_t widenedN2 = uint64_t(int64_t(key.nSquared));
    return int32_t(uint32_t(mulMod(widenedA, widenedB, widenedN2)));
}

} // namespace literal
