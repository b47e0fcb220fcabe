// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef SQUAREANDMULTIPLY_H
#define SQUAREANDMULTIPLY_H

#include <cstdint>

// base^exponent mod modulus by right-to-left square-and-multiply, the one
// loop behind powMod and behind its working: step(power, multiplies, result)
// sees each bit of the exponent from the lowest, with base^(2^i) mod modulus
// as used for that bit and the running result after it. Both factors of a
// product are below 2^31, so it is exact in 64 bits.
template <typename Step>
int32_t squareAndMultiply(int32_t base, int32_t exponent, int32_t modulus, Step step)
{
    if (exponent == 0)
        return 1;
    // Without a key there is no modulus, and a negative exponent would
    // never shift down to 0: neither has a value, and 0 stands for that.
    if (exponent < 0 || modulus == 0)
        return 0;
    int64_t power = base;
    int64_t result = 1;
    while (exponent != 0) {
        const bool multiplies = exponent & 1;
        if (multiplies)
            result = power * result % modulus;
        step(static_cast<int32_t>(power), multiplies, static_cast<int32_t>(result));
        power = power * power % modulus;
        exponent >>= 1;
    }
    return static_cast<int32_t>(result);
}

#endif // SQUAREANDMULTIPLY_H
