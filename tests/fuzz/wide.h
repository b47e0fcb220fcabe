// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WIDE_H
#define WIDE_H

#include "literal.h"

#include <cmath>
#include <cstdint>

// What each function of the core must return, worked out in 128-bit
// integers, where no operand of the core can overflow: the exact value,
// wrapped to 32 bits where the program's integer rules wrap it. Where the
// classroom algorithm itself wraps on the way (a negative remainder read
// back as unsigned, a 64-bit sum past 2^64), the exact value is not what the
// exercise computes, and the classroom algorithm is the reference.
namespace wide {

using Int = __int128;
using Unsigned = unsigned __int128;

inline Int magnitude(Int value)
{
    return value < 0 ? -value : value;
}

// The 32-bit number whose value is congruent to value modulo 2^32.
inline int32_t wrap32(Int value)
{
    return int32_t(uint32_t(uint64_t(Unsigned(value))));
}

inline Int gcd(Int a, Int b)
{
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// The least x >= value that is a multiple of step > 0.
inline Int firstMultipleFrom(Int value, Int step)
{
    const Int below = value % step;
    return below == 0 ? value : value + (below > 0 ? step - below : -below);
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

inline int32_t truncDiv(int32_t a, int32_t b)
{
    return b == 0 ? 0 : wrap32(Int(a) / b);
}

inline int32_t truncRem(int32_t a, int32_t b)
{
    return b == 0 ? 0 : int32_t(Int(a) % b);
}

inline int32_t remainder64(Int value, int32_t modulus)
{
    return modulus == 0 ? 0 : int32_t(value % modulus);
}

// The remainder of a double's integer part, which the double may hold
// beyond any integer type: above 2^62 it is its 53-bit mantissa times a
// power of two, each reduced on its own.
inline int32_t fmodReduce(double value, int32_t modulus)
{
    if (modulus == 0 || !std::isfinite(value))
        return 0;
    if (std::fabs(value) < 0x1p62)
        return int32_t(Int(int64_t(value)) % modulus);
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const Unsigned mantissa = uint64_t(std::ldexp(fraction, 53));
    const Unsigned divisor = Unsigned(magnitude(modulus));
    const Unsigned rest = mantissa % divisor * power(2, Unsigned(exponent - 53), divisor) % divisor;
    return int32_t(value < 0 ? -Int(rest) : Int(rest));
}

// x^e mod m follows the exact power whenever no remainder it forms is
// negative: a base of 0 or more, or an even exponent whose first squaring
// makes the base positive. A negative base to an odd exponent leaves a
// negative remainder that the algorithm reads back unsigned.
inline int32_t powMod(int32_t base, int32_t exponent, int32_t modulus)
{
    if (exponent == 0)
        return 1;
    if (exponent < 0 || modulus == 0)
        return 0;
    if (base >= 0 || exponent % 2 == 0)
        return int32_t(
                power(Unsigned(magnitude(base)), Unsigned(exponent), Unsigned(magnitude(modulus))));
    return literal::powMod(base, exponent, modulus);
}

// a · b mod m by doubling and adding is exact while b · 2 and a sum of two
// remainders stay below 2^64.
inline uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m)
{
    if (a == 0 || m == 0)
        return 0;
    const uint64_t half = uint64_t(1) << 63;
    if (m <= half && b < half)
        return uint64_t(Unsigned(a) * b % m);
    return literal::mulMod(a, b, m);
}

inline int32_t productMod(int32_t a, int32_t b, int32_t modulus)
{
    const auto widen = [](int32_t value) { return uint64_t(int64_t(value)); };
    return wrap32(mulMod(widen(a), widen(b), widen(modulus)));
}

// The least positive inverse of the truncated remainder a rem m, or 0 where
// there is none: a modulus below 2, a remainder of 0 or less (no positive
// multiple of it is ever 1 above a multiple of m), or a common factor.
inline bool isInverse(int32_t inverse, int32_t a, int32_t m)
{
    const Int rest = m < 2 ? 0 : Int(a) % m;
    if (rest <= 0 || gcd(rest, m) != 1)
        return inverse == 0;
    return inverse >= 1 && inverse < m && rest * inverse % m == 1;
}

// The first common multiple of a and b that the classroom's count meets,
// going up from the larger one and wrapping past INT32_MAX to INT32_MIN.
inline int32_t lcm(int32_t a, int32_t b)
{
    if (a == 0 || b == 0)
        return 0;
    const Int step = magnitude(a) / gcd(a, b) * magnitude(b);
    const Int first = firstMultipleFrom(a > b ? a : b, step);
    return int32_t(first <= INT32_MAX ? first : firstMultipleFrom(INT32_MIN, step));
}

// Deterministic Miller–Rabin: the bases 2, 7 and 61 decide every number
// below 2^32.
inline bool isPrime(int32_t a)
{
    if (a < 2)
        return false;
    for (int32_t small : { 2, 3, 5, 7, 11, 13, 61 }) {
        if (a % small == 0)
            return a == small;
    }
    const Unsigned n = Unsigned(a);
    Unsigned odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2)
        ++twos;
    for (Unsigned witness : { 2, 7, 61 }) {
        Unsigned x = power(witness, odd, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int i = 1; i < twos && composite; ++i) {
            x = x * x % n;
            composite = x != n - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

} // namespace wide

#endif // WIDE_H
