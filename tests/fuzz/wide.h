// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WIDE_H
#define WIDE_H

#include <cstdint>

// What each function of the core must return, worked out in 128-bit
// integers in the plainest way, where nothing can overflow.
namespace wide {

using Int = __int128;
using Unsigned = unsigned __int128;

inline Int gcd(Int a, Int b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

inline Unsigned power(Unsigned base, Unsigned exponent, Unsigned modulus)
{
    Unsigned result = 1 % modulus;
    base %= modulus;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = result * base % modulus;
        base = base * base % modulus;
    }
    return result;
}

// The least positive inverse of a mod m, or 0 where there is none.
inline bool isInverse(int32_t inverse, int32_t a, int32_t m)
{
    const Int rest = Int(a) % m;
    if (rest == 0 || gcd(rest, m) != 1)
        return inverse == 0;
    return inverse >= 1 && inverse < m && rest * inverse % m == 1;
}

// Trial division: every number the entries take is below 2^7.
inline bool isPrime(int32_t a)
{
    if (a < 2)
        return false;
    for (int32_t d = 2; d * d <= a; ++d) {
        if (a % d == 0)
            return false;
    }
    return true;
}

} // namespace wide

#endif // WIDE_H
