// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "check.h"
#include "edges.h"
#include "literal.h"
#include "paillier.h"
#include "wide.h"
#include "working.h"

#include <fuzzer/FuzzedDataProvider.h>

// Modular power, product, L and inverse on the numbers a key meets: bases
// and factors below n², exponents up to 2^31 − 1, L and its inverse below
// n. Each result is the one worked out in 128 bits and the classroom's.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int32_t n = edges::prime(input) * edges::prime(input);
    const int32_t nSquared = n * n;
    const int32_t base = edges::below(input, nSquared);
    const int32_t other = edges::below(input, nSquared);
    const int32_t exponent = edges::entry(input);
    const int32_t l = edges::below(input, n);

    const int32_t power = powMod(base, exponent, nSquared);
    FUZZ_CHECK(power == int32_t(wide::power(base, exponent, nSquared))
                       && (exponent == 0 || power == literal::powMod(base, exponent, nSquared)),
               "powMod(%d, %d, %d) = %d", base, exponent, nSquared, power);
    const PowerWorking working = powerWorking(base, exponent, nSquared);
    FUZZ_CHECK(working.result == power
                       && (working.steps.empty() || working.steps.back().result == power),
               "powerWorking(%d, %d, %d)", base, exponent, nSquared);

    const uint64_t product = mulMod(uint64_t(base), uint64_t(other), uint64_t(nSquared));
    FUZZ_CHECK(
            product == uint64_t(wide::Int(base) * other % nSquared)
                    && product
                            == literal::mulMod(uint64_t(base), uint64_t(other), uint64_t(nSquared))
                    && productMod(base, other, nSquared) == int32_t(product),
            "mulMod(%d, %d, %d) = %llu", base, other, nSquared, (unsigned long long)product);

    FUZZ_CHECK(lFunction(base, n) == literal::lFunction(base, n)
                       && lFunction(base, n) == (wide::Int(base) - 1) / n,
               "lFunction(%d, %d) = %d", base, n, lFunction(base, n));

    const int32_t inverse = inverseWorking(l, n).inverse;
    FUZZ_CHECK(wide::isInverse(inverse, l, n) && inverse == literal::inverseMod(l, n),
               "inverse of %d mod %d = %d", l, n, inverse);
    return 0;
}
