// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "check.h"
#include "edges.h"
#include "literal.h"
#include "paillier.h"
#include "wide.h"

#include <fuzzer/FuzzedDataProvider.h>

// Modular power, product and inverse, the remainders and the 32-bit integer
// rules on any operands, the ends of every range drawn on purpose: each
// result is the one worked out in 128 bits, or the classroom algorithm's
// where that algorithm wraps on the way.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int32_t x = edges::int32(input);
    const int32_t y = edges::int32(input);
    const int32_t z = edges::int32(input);
    const uint64_t a = edges::uint64(input);
    const uint64_t b = edges::uint64(input);
    const uint64_t m = edges::uint64(input);
    const int64_t wide64 = edges::int64(input);
    const double real = edges::real(input);

    FUZZ_CHECK(wrapAdd(x, y) == wide::wrap32(wide::Int(x) + y), "wrapAdd(%d, %d)", x, y);
    FUZZ_CHECK(wrapMul(x, y) == wide::wrap32(wide::Int(x) * y), "wrapMul(%d, %d)", x, y);
    FUZZ_CHECK(truncDiv(x, y) == wide::truncDiv(x, y), "truncDiv(%d, %d) = %d", x, y,
               truncDiv(x, y));
    FUZZ_CHECK(truncRem(x, y) == wide::truncRem(x, y), "truncRem(%d, %d) = %d", x, y,
               truncRem(x, y));
    FUZZ_CHECK(fmodReduce(x, y) == wide::truncRem(x, y), "fmodReduce(%d, %d) = %d", x, y,
               fmodReduce(x, y));
    FUZZ_CHECK(fmodReduce(real, y) == wide::fmodReduce(real, y), "fmodReduce(%a, %d) = %d", real, y,
               fmodReduce(real, y));
    FUZZ_CHECK(remainder64(wide64, y) == wide::remainder64(wide64, y),
               "remainder64(%" PRId64 ", %d) = %d", wide64, y, remainder64(wide64, y));
    const int64_t product64 = int64_t(x) * y;
    FUZZ_CHECK(remainder64(product64, z) == wide::remainder64(product64, z),
               "remainder64(%" PRId64 ", %d) = %d", product64, z, remainder64(product64, z));

    const int32_t power = powMod(x, y, z);
    FUZZ_CHECK(power == wide::powMod(x, y, z), "powMod(%d, %d, %d) = %d", x, y, z, power);
    if (y > 0 && z != 0)
        FUZZ_CHECK(power == literal::powMod(x, y, z), "powMod(%d, %d, %d) = %d, classroom %d", x, y,
                   z, power, literal::powMod(x, y, z));

    const uint64_t product = mulMod(a, b, m);
    FUZZ_CHECK(product == wide::mulMod(a, b, m),
               "mulMod(%" PRIu64 ", %" PRIu64 ", %" PRIu64 ") = %" PRIu64, a, b, m, product);
    if (a == 0 || m != 0)
        FUZZ_CHECK(product == literal::mulMod(a, b, m),
                   "mulMod(%" PRIu64 ", %" PRIu64 ", %" PRIu64 ") = %" PRIu64 " unlike the class",
                   a, b, m, product);
    FUZZ_CHECK(productMod(x, y, z) == wide::productMod(x, y, z), "productMod(%d, %d, %d) = %d", x,
               y, z, productMod(x, y, z));

    // The literal inverse search is short for moduli up to 46340.
    const int32_t inverse = inverseMod(x, z);
    FUZZ_CHECK(wide::isInverse(inverse, x, z), "inverseMod(%d, %d) = %d", x, z, inverse);
    if (z <= 46340)
        FUZZ_CHECK(inverse == literal::inverseMod(x, z), "inverseMod(%d, %d) = %d, classroom %d", x,
                   z, inverse, literal::inverseMod(x, z));
    return 0;
}
