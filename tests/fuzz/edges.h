// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef EDGES_H
#define EDGES_H

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <iterator>

// The numbers the exercise can hold, with the ends of each range drawn as
// often as the rest: primes up to 100 for p and q, and below a bound (n or
// n²) the values 0, 1 and bound − 1. Left to chance, a fuzzer meets them
// rarely.
namespace edges {

inline const int32_t primes[] = { 2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                  43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97 };

inline int32_t prime(FuzzedDataProvider &input)
{
    return primes[input.ConsumeIntegralInRange<size_t>(0, std::size(primes) - 1)];
}

// 0 … bound − 1.
inline int32_t below(FuzzedDataProvider &input, int32_t bound)
{
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return 0;
    case 1:
        return bound > 1 ? 1 : 0;
    case 2:
        return bound - 1;
    default:
        return input.ConsumeIntegralInRange<int32_t>(0, bound - 1);
    }
}

// What an entry or a draw gives: 0 … 2^31 − 1.
inline int32_t entry(FuzzedDataProvider &input)
{
    return input.ConsumeBool() ? INT32_MAX : input.ConsumeIntegralInRange<int32_t>(0, INT32_MAX);
}

} // namespace edges

#endif // EDGES_H
