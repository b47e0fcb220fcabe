#include "check.h"
#include "literal.h"
#include "paillier.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>

// The prime test, gcd and lcm on any pair of 32-bit values: each agrees with
// the classroom search wherever that search stops within a few thousand
// steps, and lcm's result is always a common multiple.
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
    const int32_t a = input.ConsumeIntegral<int32_t>();
    const int32_t b = input.ConsumeIntegral<int32_t>();

    const bool prime = isPrime(a);
    if (literalPrimeTestIsShort(a))
        FUZZ_CHECK(prime == literal::isPrime(a), "isPrime(%d) = %d", a, prime);

    FUZZ_CHECK(gcd(a, b) == literal::gcd(a, b), "gcd(%d, %d) = %d", a, b, gcd(a, b));

    const int32_t multiple = lcm(a, b);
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
