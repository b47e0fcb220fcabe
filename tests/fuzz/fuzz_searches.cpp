// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "check.h"
#include "edges.h"
#include "literal.h"
#include "paillier.h"
#include "wide.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>

// The prime test, gcd, lcm and the key pair's gcd on any pair of 32-bit
// values, the ends of the range drawn on purpose: each agrees with the value
// worked out in 128 bits, and with the classroom search wherever that search
// stops within a few thousand steps.
namespace {

// The literal prime test of an odd a > 3 runs up to its first divisor.
bool literalPrimeTestIsShort(int32_t a)
{
    if (a <= 65536 || a % 2 == 0)
        return true;
    for (int32_t i = 3; i <= 4096; i += 2) {
        if (a % i == 0)
            return true;
    }
    return false;
}

// Steps of the literal lcm walk when it ends before the wrap, else -1.
int64_t literalLcmWalk(int32_t a, int32_t b)
{
    const int64_t divisor = std::llabs(int64_t(literal::gcd(a, b)));
    const int64_t common = std::llabs(int64_t(a)) / divisor * std::llabs(int64_t(b));
    if (common > INT32_MAX)
        return -1;
    const int64_t start = std::max(a, b);
    return start > 0 ? common - start : -start % common;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int32_t a = edges::int32(input);
    const int32_t b = edges::int32(input);

    const bool prime = isPrime(a);
    FUZZ_CHECK(prime == wide::isPrime(a), "isPrime(%d) = %d", a, prime);
    if (literalPrimeTestIsShort(a))
        FUZZ_CHECK(prime == literal::isPrime(a), "isPrime(%d) = %d", a, prime);

    // The classroom's remainders keep signs, so only the size is the gcd.
    const int32_t divisor = gcd(a, b);
    FUZZ_CHECK(divisor == literal::gcd(a, b), "gcd(%d, %d) = %d", a, b, divisor);
    FUZZ_CHECK(wide::magnitude(divisor) == wide::gcd(a, b), "gcd(%d, %d) = %d", a, b, divisor);

    const int64_t pairGcd = keyPairGcd(a, b);
    FUZZ_CHECK(pairGcd == wide::gcd(wide::Int(a) * b, (wide::Int(a) - 1) * (wide::Int(b) - 1)),
               "keyPairGcd(%d, %d) = %" PRId64, a, b, pairGcd);

    const int32_t multiple = lcm(a, b);
    FUZZ_CHECK(multiple == wide::lcm(a, b), "lcm(%d, %d) = %d", a, b, multiple);
    if (a == 0 || b == 0) {
        FUZZ_CHECK(multiple == 0, "lcm(%d, %d) = %d outside its domain", a, b, multiple);
        return 0;
    }
    FUZZ_CHECK(int64_t(multiple) % a == 0 && int64_t(multiple) % b == 0,
               "lcm(%d, %d) = %d is no common multiple", a, b, multiple);
    const int64_t walk = literalLcmWalk(a, b);
    if (walk >= 0 && walk <= 4096)
        FUZZ_CHECK(multiple == literal::lcm(a, b), "lcm(%d, %d) = %d", a, b, multiple);
    return 0;
}
