// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "check.h"
#include "edges.h"
#include "literal.h"
#include "paillier.h"
#include "referencekey.h"
#include "wide.h"
#include "working.h"

#include <fuzzer/FuzzedDataProvider.h>

// Any record the window can end up with, wrapped keys and the ends of the
// 32-bit range included: L, μ, the decryption, the encryption, the
// homomorphic products and the working behind each are the values worked
// out in 128 bits (see wide.h), and agree with the classroom algorithms
// wherever those are defined (and, for μ, short).
namespace {

bool powerDefined(int32_t exponent, int32_t modulus)
{
    return exponent == 0 || (exponent > 0 && modulus != 0);
}

bool quotientDefined(int32_t dividend, int32_t divisor)
{
    return divisor != 0 && !(dividend == INT32_MIN && divisor == -1);
}

int32_t expectedL(int32_t u, int32_t n)
{
    return wide::truncDiv(wide::wrap32(wide::Int(u) - 1), n);
}

int32_t inverse(int32_t value, int32_t modulus)
{
    const int32_t found = inverseMod(value, modulus);
    FUZZ_CHECK(wide::isInverse(found, value, modulus), "inverseMod(%d, %d) = %d", value, modulus,
               found);
    return found;
}

DecryptionWorking decryption(const PaillierState &key, int32_t c)
{
    DecryptionWorking expected { c, key.lambda, key.n, key.nSquared, key.mu, {}, 0, 0, 0, 0 };
    expected.power = wide::powMod(c, key.lambda, key.nSquared);
    expected.l = expectedL(expected.power, key.n);
    expected.product = wide::wrap32(wide::Int(expected.l) * key.mu);
    expected.decrypted = wide::truncRem(expected.product, key.n);
    return expected;
}

void checkDecryption(const PaillierState &key, int32_t c)
{
    const DecryptionWorking expected = decryption(key, c);
    const DecryptionWorking working = decryptionWorking(keyOf(key), c);
    FUZZ_CHECK(working.power == expected.power && working.l == expected.l
                       && working.product == expected.product
                       && working.decrypted == expected.decrypted,
               "decryption of %d: %d, %d, %d, %d with n = %d, n^2 = %d, lambda = %d, mu = %d", c,
               working.power, working.l, working.product, working.decrypted, key.n, key.nSquared,
               key.lambda, key.mu);
}

// The rows of the extended Euclidean algorithm: falling remainders down to
// 0, each ≡ its coefficient times the reduced value, the last non-zero one
// their gcd.
void checkInverseWorking(int32_t value, int32_t modulus)
{
    const InverseWorking working = inverseWorking(value, modulus);
    FUZZ_CHECK(working.inverse == inverse(value, modulus), "inverseWorking(%d, %d) = %d", value,
               modulus, working.inverse);
    if (working.steps.empty()) {
        FUZZ_CHECK(!working.exists && (modulus < 2 || wide::Int(value) % modulus <= 0),
                   "no rows for %d mod %d", value, modulus);
        return;
    }
    FUZZ_CHECK(working.reduced == wide::Int(value) % modulus && working.steps.size() >= 3
                       && working.steps.back().remainder == 0,
               "rows of %d mod %d", value, modulus);
    for (size_t i = 0; i < working.steps.size(); ++i) {
        const EuclidStep &step = working.steps[i];
        FUZZ_CHECK((wide::Int(step.coefficient) * working.reduced - step.remainder) % modulus == 0
                           && (i == 0 || step.remainder < working.steps[i - 1].remainder),
                   "row %zu of %d mod %d", i, value, modulus);
    }
    FUZZ_CHECK(working.divisor == wide::gcd(working.reduced, modulus)
                       && working.exists == (working.divisor == 1),
               "gcd %" PRId64 " of %d mod %d", working.divisor, value, modulus);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    state = PaillierState();
    state.p = edges::int32(input);
    state.q = edges::int32(input);
    // Mostly the key that generation forms from p and q, sometimes anything.
    const bool formed = input.ConsumeBool();
    state.n = formed ? wrapMul(state.p, state.q) : edges::int32(input);
    state.nSquared =
            formed || input.ConsumeBool() ? wrapMul(state.n, state.n) : edges::int32(input);
    state.lambda = formed ? lcm(wrapAdd(state.p, -1), wrapAdd(state.q, -1)) : edges::int32(input);
    state.mu = edges::int32(input);
    state.g = edges::int32(input);
    state.k = edges::int32(input);
    const int32_t c = edges::int32(input);
    const int32_t other = edges::int32(input);
    const int32_t message = edges::int32(input);

    const literal::Key key = referenceKey(state);

    const int32_t l = lFunction(c, state.n);
    FUZZ_CHECK(l == expectedL(c, state.n) && l == state.lFunction(c), "L(%d) = %d with n = %d", c,
               l, state.n);
    if (quotientDefined(wrapAdd(c, -1), state.n))
        FUZZ_CHECK(l == literal::lFunction(c, state.n), "L(%d) = %d with n = %d", c, l, state.n);

    const int32_t mu = state.computeMu();
    FUZZ_CHECK(mu
                       == inverse(expectedL(wide::powMod(state.g, state.lambda, state.nSquared),
                                            state.n),
                                  state.n),
               "mu = %d for g = %d, lambda = %d, n^2 = %d, n = %d", mu, state.g, state.lambda,
               state.nSquared, state.n);
    if (powerDefined(state.lambda, state.nSquared) && state.n <= 46340) {
        const int32_t u = literal::powMod(state.g, state.lambda, state.nSquared);
        if (quotientDefined(wrapAdd(u, -1), state.n))
            FUZZ_CHECK(mu == literal::computeMu(key),
                       "mu = %d for g = %d, lambda = %d, n^2 = %d, n = %d, classroom", mu, state.g,
                       state.lambda, state.nSquared, state.n);
    }

    const int32_t decrypted = decrypt(keyOf(state), c);
    FUZZ_CHECK(decrypted == decryption(state, c).decrypted,
               "decrypt(%d) = %d with n = %d, n^2 = %d, lambda = %d, mu = %d", c, decrypted,
               state.n, state.nSquared, state.lambda, state.mu);
    if (state.n != 0 && (state.lambda == 0 || powerDefined(state.lambda, state.nSquared))) {
        const int32_t t = state.lambda == 0
                ? 0
                : wrapAdd(literal::powMod(c, state.lambda, state.nSquared), -1);
        if (quotientDefined(t, state.n))
            FUZZ_CHECK(decrypted == literal::decrypt(key, c), "decrypt(%d) = %d, classroom %d", c,
                       decrypted, literal::decrypt(key, c));
    }
    checkDecryption(state, c);

    const int32_t messagePower = wide::powMod(state.g, message, state.nSquared);
    const int32_t blindingPower = wide::powMod(state.k, state.n, state.nSquared);
    const int32_t cipherText = encrypt(keyOf(state), state.k, message);
    FUZZ_CHECK(cipherText == wide::productMod(messagePower, blindingPower, state.nSquared),
               "encrypt(%d) = %d with g = %d, k = %d, n = %d, n^2 = %d", message, cipherText,
               state.g, state.k, state.n, state.nSquared);
    const CipherWorking cipher = cipherWorking(keyOf(state), state.k, message);
    FUZZ_CHECK(cipher.messagePower == messagePower && cipher.blindingPower == blindingPower
                       && cipher.c == cipherText,
               "cipher working of %d", message);

    FUZZ_CHECK(raiseCipherText(keyOf(state), c, other) == wide::powMod(c, other, state.nSquared),
               "raiseCipherText(%d, %d)", c, other);
    FUZZ_CHECK(multiplyCipherTexts(keyOf(state), c, other)
                       == wide::productMod(c, other, state.nSquared),
               "multiplyCipherTexts(%d, %d)", c, other);
    FUZZ_CHECK(multiplyMessage(keyOf(state), message, other)
                       == wide::remainder64(wide::Int(message) * other, state.n),
               "multiplyMessage(%d, %d) with n = %d", message, other, state.n);
    FUZZ_CHECK(addMessages(keyOf(state), message, other)
                       == wide::remainder64(wide::Int(message) + other, state.n),
               "addMessages(%d, %d) with n = %d", message, other, state.n);

    const FirstPropertyWorking first = firstPropertyWorking(keyOf(state), c, other);
    const int32_t raised = wide::powMod(c, other, state.nSquared);
    FUZZ_CHECK(first.power == raised && first.left.decrypted == decryption(state, raised).decrypted
                       && first.message.decrypted == decrypted
                       && first.right == wide::remainder64(wide::Int(other) * decrypted, state.n),
               "first property of %d, %d", c, other);
    const SecondPropertyWorking second = secondPropertyWorking(keyOf(state), c, other);
    const int32_t multiplied = wide::productMod(c, other, state.nSquared);
    const int32_t otherDecrypted = decryption(state, other).decrypted;
    FUZZ_CHECK(second.product == multiplied
                       && second.left.decrypted == decryption(state, multiplied).decrypted
                       && second.right
                               == wide::remainder64(wide::Int(decrypted) + otherDecrypted, state.n),
               "second property of %d, %d", c, other);

    const KeyWorking working = keyWorking(state.p, state.q, state.g);
    const int32_t n = wide::wrap32(wide::Int(state.p) * state.q);
    const int32_t nSquared = wide::wrap32(wide::Int(n) * n);
    const int32_t lambda =
            wide::lcm(wide::wrap32(wide::Int(state.p) - 1), wide::wrap32(wide::Int(state.q) - 1));
    const int32_t u = wide::powMod(state.g, lambda, nSquared);
    FUZZ_CHECK(working.n == n && working.nSquared == nSquared && working.lambda == lambda
                       && working.u == u && working.l == expectedL(u, n),
               "key working of p = %d, q = %d, g = %d", state.p, state.q, state.g);
    checkInverseWorking(working.l, n);
    checkInverseWorking(c, other);

    // A draw is refused for its first failing rule, with that rule's number,
    // and the g kept passes them all.
    const int32_t draws[] = { c, other, state.g };
    size_t next = 0;
    const KeyGeneration generation =
            generateKey(state.p, state.q, [&] { return draws[next++ % std::size(draws)]; });
    // n, n² and λ of the pair, whether or not a g was kept.
    const KeyWorking made = keyWorking(state.p, state.q, 0);
    for (const RefusedDraw &draw : generation.refused) {
        const int32_t mu = computeMu(draw.g, made.lambda, made.n, made.nSquared);
        const bool shares = gcd(draw.g, made.nSquared) != 1;
        FUZZ_CHECK(shares == (draw.reason == RefusedDraw::SharesFactor)
                           && (!shares || draw.detail == gcd(draw.g, made.nSquared))
                           && (shares || mu == 0 || mu == draw.g)
                           && (draw.reason != RefusedDraw::MuIsG || draw.detail == draw.g),
                   "refused draw %d for reason %d", draw.g, int(draw.reason));
    }
    if (generation.refusal == KeyGeneration::None) {
        const PaillierKey &key = generation.key;
        FUZZ_CHECK(gcd(key.g, key.nSquared) == 1 && key.mu != 0 && key.mu != key.g
                           && key.mu == computeMu(key.g, key.lambda, key.n, key.nSquared),
                   "key g = %d, mu = %d for p = %d, q = %d", key.g, key.mu, state.p, state.q);
    }
    return 0;
}
