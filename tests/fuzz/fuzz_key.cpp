#include "check.h"
#include "literal.h"
#include "paillier.h"
#include "referencekey.h"

#include <fuzzer/FuzzedDataProvider.h>

// Any record the window can end up with, wrapped keys included: mu, L and
// decryption agree with the classroom algorithms wherever those are defined
// (and, for mu, exact and short), and return 0 without trapping elsewhere.
namespace {

bool powerDefined(int32_t exponent, int32_t modulus)
{
    return exponent == 0 || (exponent > 0 && modulus != 0);
}

bool quotientDefined(int32_t dividend, int32_t divisor)
{
    return divisor != 0 && !(dividend == INT32_MIN && divisor == -1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    state = PaillierState();
    state.n = input.ConsumeIntegral<int32_t>();
    // Mostly the square the key generation forms, sometimes anything.
    state.nSquared =
            input.ConsumeBool() ? wrapMul(state.n, state.n) : input.ConsumeIntegral<int32_t>();
    state.lambda = input.ConsumeIntegral<int32_t>();
    state.mu = input.ConsumeIntegral<int32_t>();
    state.g = input.ConsumeIntegral<int32_t>();
    const int32_t c = input.ConsumeIntegral<int32_t>();

    const literal::Key key = referenceKey(state);

    const int32_t l = lFunction(c);
    FUZZ_CHECK(l == state.lFunction(c), "the two forms of L differ for %d", c);
    if (quotientDefined(wrapAdd(c, -1), state.n))
        FUZZ_CHECK(l == literal::lFunction(c, state.n), "L(%d) = %d with n = %d", c, l, state.n);

    const int32_t mu = state.computeMu();
    if (powerDefined(state.lambda, state.nSquared) && state.n <= 46340) {
        const int32_t u = literal::powMod(state.g, state.lambda, state.nSquared);
        if (quotientDefined(wrapAdd(u, -1), state.n))
            FUZZ_CHECK(mu == literal::computeMu(key),
                       "mu = %d for g = %d, lambda = %d, n^2 = %d, n = %d", mu, state.g,
                       state.lambda, state.nSquared, state.n);
    }

    const int32_t message = decrypt(c);
    if (state.n == 0) {
        FUZZ_CHECK(message == 0, "decrypt(%d) = %d without a key", c, message);
    } else if (state.lambda == 0 || powerDefined(state.lambda, state.nSquared)) {
        const int32_t t = state.lambda == 0
                ? 0
                : wrapAdd(literal::powMod(c, state.lambda, state.nSquared), -1);
        if (quotientDefined(t, state.n))
            FUZZ_CHECK(message == literal::decrypt(key, c),
                       "decrypt(%d) = %d with n = %d, n^2 = %d, lambda = %d, mu = %d", c, message,
                       state.n, state.nSquared, state.lambda, state.mu);
    }
    return 0;
}
