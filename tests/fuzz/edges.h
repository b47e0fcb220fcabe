// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef EDGES_H
#define EDGES_H

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

// Operands where integer arithmetic breaks: the ends of each type, the
// values next to them, ±1 and 0, the square roots of the 32-bit range and
// the p and q that wrap n to 1, n² to 0 and λ to INT32_MIN. Left to chance,
// a fuzzer meets them rarely; each operand is drawn from these tables as
// often as freely.
namespace edges {

inline const int32_t int32Values[] = {
    0,           1,
    -1,          2,
    -2,          3,
    7,           11,
    77,          5929,
    46340,       46341,
    -46340,      -46341,
    65536,       -65536,
    INT32_MAX,   INT32_MAX - 1,
    INT32_MIN,   INT32_MIN + 1,
    -1431655765, -196608,
    2147395600,  -2147395600,
};

inline const int64_t int64Values[] = {
    0,
    1,
    -1,
    2,
    -2,
    INT32_MAX,
    INT32_MIN,
    int64_t(1) << 32,
    -(int64_t(1) << 32),
    int64_t(1) << 62,
    -(int64_t(1) << 62) + (int64_t(1) << 31),
    INT64_MAX,
    INT64_MAX - 1,
    INT64_MIN,
    INT64_MIN + 1,
};

inline const uint64_t uint64Values[] = {
    0,
    1,
    2,
    77,
    5929,
    uint64_t(INT32_MAX),
    uint64_t(int64_t(INT32_MIN)),
    uint64_t(1) << 32,
    (uint64_t(1) << 63) - 1,
    uint64_t(1) << 63,
    (uint64_t(1) << 63) + 1,
    UINT64_MAX - 1,
    UINT64_MAX,
};

inline const double doubleValues[] = {
    0.0,
    -0.0,
    0.5,
    -0.5,
    7.9,
    -7.9,
    2147483647.0,
    2147483647.5,
    2147483648.0,
    -2147483648.0,
    -2147483648.5,
    -2147483649.0,
    0x1p53 + 2,
    0x1p63,
    -0x1p63,
    1e300,
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};

template <typename T, size_t size>
T consume(FuzzedDataProvider &input, const T (&table)[size])
{
    const uint8_t pick = input.ConsumeIntegral<uint8_t>();
    if (pick < 128) {
        if constexpr (std::is_floating_point_v<T>)
            return input.ConsumeBool() ? T(input.ConsumeIntegral<int64_t>())
                                       : input.ConsumeFloatingPoint<T>();
        else
            return input.ConsumeIntegral<T>();
    }
    return table[pick % size];
}

inline int32_t int32(FuzzedDataProvider &input)
{
    return consume(input, int32Values);
}

inline int64_t int64(FuzzedDataProvider &input)
{
    return consume(input, int64Values);
}

inline uint64_t uint64(FuzzedDataProvider &input)
{
    return consume(input, uint64Values);
}

inline double real(FuzzedDataProvider &input)
{
    return consume(input, doubleValues);
}

} // namespace edges

#endif // EDGES_H
