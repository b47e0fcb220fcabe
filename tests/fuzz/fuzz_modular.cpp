#include "check.h"
#include "literal.h"
#include "paillier.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

// Modular power, product and inverse and the 32-bit integer rules, on any
// operands: the classroom algorithms' values inside their domains, 0 outside.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int32_t base = input.ConsumeIntegral<int32_t>();
    const int32_t exponent = input.ConsumeIntegral<int32_t>();
    const int32_t modulus = input.ConsumeIntegral<int32_t>();
    const uint64_t a = input.ConsumeIntegral<uint64_t>();
    const uint64_t b = input.ConsumeIntegral<uint64_t>();
    const uint64_t m = input.ConsumeIntegral<uint64_t>();

    const int32_t power = powMod(base, exponent, modulus);
    if (exponent == 0)
        FUZZ_CHECK(power == 1, "powMod(%d, 0, %d) = %d", base, modulus, power);
    else if (exponent < 0 || modulus == 0)
        FUZZ_CHECK(power == 0, "powMod(%d, %d, %d) = %d outside its domain", base, exponent,
                   modulus, power);
    else
        FUZZ_CHECK(power == literal::powMod(base, exponent, modulus), "powMod(%d, %d, %d) = %d",
                   base, exponent, modulus, power);

    const uint64_t product = mulMod(a, b, m);
    if (a != 0 && m == 0)
        FUZZ_CHECK(product == 0, "mulMod(%" PRIu64 ", %" PRIu64 ", 0) = %" PRIu64, a, b, product);
    else
        FUZZ_CHECK(product == literal::mulMod(a, b, m),
                   "mulMod(%" PRIu64 ", %" PRIu64 ", %" PRIu64 ") = %" PRIu64, a, b, m, product);

    // The literal inverse search is exact and short for moduli up to 46340;
    // above, the result must be the least positive inverse or 0.
    const int32_t inverse = inverseMod(base, modulus);
    if (modulus <= 46340) {
        FUZZ_CHECK(inverse == literal::inverseMod(base, modulus), "inverseMod(%d, %d) = %d", base,
                   modulus, inverse);
    } else {
        const int64_t rest = int64_t(base) % modulus;
        const bool exists = rest >= 1 && literal::gcd(int32_t(rest), modulus) == 1;
        if (exists)
            FUZZ_CHECK(inverse >= 1 && inverse < modulus && rest * inverse % modulus == 1,
                       "inverseMod(%d, %d) = %d", base, modulus, inverse);
        else
            FUZZ_CHECK(inverse == 0, "inverseMod(%d, %d) = %d without an inverse", base, modulus,
                       inverse);
    }

    const int32_t x = base, y = exponent;
    FUZZ_CHECK(wrapAdd(x, y) == int32_t(uint32_t(x) + uint32_t(y)), "wrapAdd(%d, %d)", x, y);
    FUZZ_CHECK(wrapMul(x, y) == int32_t(uint32_t(x) * uint32_t(y)), "wrapMul(%d, %d)", x, y);
    if (y == 0) {
        FUZZ_CHECK(truncDiv(x, y) == 0 && truncRem(x, y) == 0 && fmodReduce(x, y) == 0,
                   "division of %d by 0", x);
    } else {
        FUZZ_CHECK(truncDiv(x, y) == int32_t(uint32_t(int64_t(x) / y)), "truncDiv(%d, %d)", x, y);
        FUZZ_CHECK(truncRem(x, y) == int32_t(int64_t(x) % y), "truncRem(%d, %d)", x, y);
        FUZZ_CHECK(fmodReduce(x, y) == truncRem(x, y), "fmodReduce(%d, %d)", x, y);
    }
    return 0;
}
