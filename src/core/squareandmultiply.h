// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef SQUAREANDMULTIPLY_H
#define SQUAREANDMULTIPLY_H

#include <cstdint>

// base^exponent rem modulus by right-to-left square-and-multiply, the one
// loop behind powMod and behind its working: step(power, multiplies, result)
// sees each bit of the exponent from the lowest, with base^(2^i) rem modulus
// as used for that bit and the running result after it. The loop keeps 32
// bits as it goes: a product is formed in 64 bits, its signed remainder taken
// and its low 32 bits kept, the result read as unsigned in the next product,
// so that a negative base gives what the classroom's 32-bit arithmetic gives.
template <typename Step>
int32_t squareAndMultiply(int32_t base, int32_t exponent, int32_t modulus, Step step)
{
    if (exponent == 0)
        return 1;
    // A negative exponent never shifts down to 0 and a zero modulus leaves
    // no remainder: neither has a value, and 0 stands for that.
    if (exponent < 0 || modulus == 0)
        return 0;
    uint32_t result = 1;
    while (exponent != 0) {
        const bool multiplies = exponent & 1;
        if (multiplies)
            result = static_cast<uint32_t>((int64_t(base) * int64_t(result)) % modulus);
        step(base, multiplies, static_cast<int32_t>(result));
        base = static_cast<int32_t>(static_cast<uint32_t>((int64_t(base) * base) % modulus));
        exponent >>= 1;
    }
    return static_cast<int32_t>(result);
}

#endif // SQUAREANDMULTIPLY_H
