// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "check.h"
#include "edges.h"
#include "literal.h"
#include "paillier.h"
#include "wide.h"
#include "working.h"

#include <fuzzer/FuzzedDataProvider.h>

// The prime test of every number the entries take, and gcd, lcm and the
// pair's gcd on the numbers a key meets: each agrees with the value worked
// out in 128 bits and with the classroom search.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int32_t entry = input.ConsumeIntegralInRange<int32_t>(0, 100);
    const bool prime = isPrime(entry);
    FUZZ_CHECK(prime == wide::isPrime(entry) && prime == literal::isPrime(entry),
               "isPrime(%d) = %d", entry, prime);

    const int32_t p = edges::prime(input);
    const int32_t q = edges::prime(input);
    const int32_t n = p * q;
    const int32_t k = edges::below(input, n);
    const int32_t c = edges::below(input, n * n);
    for (const int32_t value : { k, c }) {
        const int32_t divisor = gcd(value, n);
        FUZZ_CHECK(divisor == wide::gcd(value, n) && divisor == literal::gcd(value, n),
                   "gcd(%d, %d) = %d", value, n, divisor);
    }

    const int32_t lambda = lcm(p - 1, q - 1);
    FUZZ_CHECK(lambda == literal::lcm(p - 1, q - 1)
                       && lambda == wide::Int(p - 1) * (q - 1) / wide::gcd(p - 1, q - 1),
               "lcm(%d, %d) = %d", p - 1, q - 1, lambda);

    // A pair is refused at once, before any draw, or gets its key from the
    // first draw that passes.
    const KeyGeneration generation = generateKey(p, q, [] { return 2; });
    FUZZ_CHECK(generation.common == wide::gcd(n, (p - 1) * (q - 1)), "pair gcd of %d, %d", p, q);
    const bool refused = p == q || generation.common != 1;
    FUZZ_CHECK(refused
                               == (generation.refusal == KeyGeneration::SamePrimes
                                   || generation.refusal == KeyGeneration::SharedFactor)
                       && refused == !literal::hasKey(p, q),
               "refusal %d of %d, %d", int(generation.refusal), p, q);
    return 0;
}
