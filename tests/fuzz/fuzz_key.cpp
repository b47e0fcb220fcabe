// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "check.h"
#include "edges.h"
#include "literal.h"
#include "paillier.h"
#include "wide.h"
#include "working.h"

#include <fuzzer/FuzzedDataProvider.h>

// A key generated from two primes up to 100 with any draws, then a k, a
// message, any typed cipher texts and any r: the key follows the
// receiver's rules and is the classroom's for the same draws, every
// message decrypts back, only a unit below n² counts as a cipher text, and
// both properties hold, each result as worked out in 128 bits.
namespace {

int32_t decryption(const PaillierKey &key, int32_t c)
{
    const wide::Int u = wide::power(c, key.lambda, key.nSquared);
    return int32_t((u - 1) / key.n * key.mu % key.n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int32_t p = edges::prime(input);
    const int32_t q = edges::prime(input);
    int32_t draws[8];
    for (int32_t &draw : draws)
        draw = edges::entry(input);
    size_t next = 0;
    const Draw draw = [&] { return draws[next++ % std::size(draws)]; };

    const KeyGeneration generation = generateKey(p, q, draw);
    for (const RefusedDraw &refused : generation.refused) {
        const KeyWorking working = keyWorking(p, q, refused.g);
        const bool shares = wide::gcd(refused.g, working.nSquared) != 1;
        FUZZ_CHECK(shares == (refused.reason == RefusedDraw::SharesFactor)
                           && (shares || !working.mu.exists || working.mu.inverse == refused.g),
                   "refused draw %d for reason %d", refused.g, int(refused.reason));
    }
    if (generation.refusal != KeyGeneration::None)
        return 0;
    const PaillierKey &key = generation.key;
    literal::Key reference = literal::keyFor(p, q);
    size_t again = 0;
    literal::drawG(reference, [&] { return draws[again++ % std::size(draws)]; });
    FUZZ_CHECK(key.n == reference.n && key.nSquared == reference.nSquared
                       && key.lambda == reference.lambda && key.g == reference.g
                       && key.mu == reference.mu,
               "key (%d, %d) (%d, %d) for p = %d, q = %d", key.n, key.g, key.mu, key.lambda, p, q);

    // Draws that are all 0 or share a factor with n give no k; drawing
    // stops rather than hang.
    const int32_t k = drawK(key.n, draw);
    if (k == 0) {
        for (const int32_t drawn : draws)
            FUZZ_CHECK(wide::gcd(drawn % key.n, key.n) != 1, "no k from %d for n = %d", drawn,
                       key.n);
        return 0;
    }
    FUZZ_CHECK(k > 0 && k < key.n && wide::gcd(k, key.n) == 1, "k = %d for n = %d", k, key.n);
    const int32_t message = edges::below(input, key.n);
    const CipherWorking cipher = cipherWorking(key, k, message);
    const wide::Int expected = wide::power(key.g, message, key.nSquared)
            * wide::power(k, key.n, key.nSquared) % key.nSquared;
    FUZZ_CHECK(cipher.c == expected && cipher.c == literal::encrypt(reference, k, message)
                       && isCipherText(key, cipher.c),
               "P(%d) = %d with k = %d, n = %d", message, cipher.c, k, key.n);
    FUZZ_CHECK(decryptionWorking(key, cipher.c).decrypted == message,
               "D(P(%d)) = %d with k = %d, n = %d", message,
               decryptionWorking(key, cipher.c).decrypted, k, key.n);

    // Typed cipher texts: anything an entry takes, mostly below n².
    int32_t typed[2];
    for (int32_t &c : typed)
        c = input.ConsumeBool() ? edges::entry(input) : edges::below(input, key.nSquared);
    const int32_t r = edges::entry(input);
    for (const int32_t c : typed) {
        FUZZ_CHECK(isCipherText(key, c) == (c > 0 && c < key.nSquared && wide::gcd(c, key.n) == 1),
                   "isCipherText(%d) with n = %d", c, key.n);
    }
    if (!isCipherText(key, typed[0]) || !isCipherText(key, typed[1]))
        return 0;
    const int32_t m1 = decryption(key, typed[0]);
    const int32_t m2 = decryption(key, typed[1]);
    FUZZ_CHECK(decrypt(key, typed[0]) == m1 && m1 == literal::decrypt(reference, typed[0]),
               "D(%d) = %d with n = %d", typed[0], decrypt(key, typed[0]), key.n);

    const FirstPropertyWorking first = firstPropertyWorking(key, typed[0], r);
    FUZZ_CHECK(first.left.decrypted == first.right && first.right == wide::Int(r) * m1 % key.n
                       && first.power == int32_t(wide::power(typed[0], r, key.nSquared)),
               "first property of %d, r = %d with n = %d", typed[0], r, key.n);
    const SecondPropertyWorking second = secondPropertyWorking(key, typed[0], typed[1]);
    FUZZ_CHECK(second.left.decrypted == second.right && second.right == (m1 + m2) % key.n
                       && second.product == wide::Int(typed[0]) * typed[1] % key.nSquared,
               "second property of %d, %d with n = %d", typed[0], typed[1], key.n);
    return 0;
}
