// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "working.h"

#include "squareandmultiply.h"

#include <numeric>

namespace {

// Without a key there is no modulus: nothing is reduced, and 0 stands for
// the value.
int32_t residue(int64_t value, int32_t modulus)
{
    return modulus == 0 ? 0 : static_cast<int32_t>(value % modulus);
}

// gcd(p·q, (p − 1)(q − 1)). Only a pair of distinct primes for which it is 1
// has a working key: otherwise no base g has an inverse of L(g^λ mod n²)
// modulo n, and no cipher text decrypts back.
int64_t keyPairGcd(int32_t p, int32_t q)
{
    // For 3 and 7 this is gcd(21, 12) = 3, a refused pair; for 5 and 7 it is gcd(35, 24) = 1.
    return std::gcd(int64_t(p) * q, (int64_t(p) - 1) * (int64_t(q) - 1));
}

} // namespace

PowerWorking powerWorking(int32_t base, int32_t exponent, int32_t modulus)
{
    PowerWorking working { base, exponent, modulus, {}, 0 };
    // The result is the loop's return value and not the last step's, because an exponent of 0
    // records no step and still gives 1.
    working.result = squareAndMultiply(base, exponent, modulus,
                                       [&](int32_t power, bool multiplies, int32_t result) {
                                           working.steps.push_back({ power, multiplies, result });
                                       });
    return working;
}

InverseWorking inverseWorking(int32_t value, int32_t modulus)
{
    InverseWorking working { value, modulus, 0, {}, 0, false, 0 };
    if (modulus < 2)
        return working;
    working.reduced = value % modulus;
    // Multiples of a non-positive remainder never leave the remainder 1.
    if (working.reduced <= 0) {
        // For a remainder of 0 the greatest common divisor is the modulus itself, which is what a
        // refusal for want of an inverse then reports.
        working.divisor = modulus;
        return working;
    }
    // Both starting rows satisfy remainder ≡ coefficient · value (mod modulus), and subtracting a
    // multiple of one row from another keeps that true for each row that follows.
    working.steps.push_back({ modulus, 0, 0 });
    working.steps.push_back({ working.reduced, 0, 1 });
    while (working.steps.back().remainder != 0) {
        EuclidStep &current = working.steps.back();
        const EuclidStep &before = working.steps[working.steps.size() - 2];
        current.quotient = before.remainder / current.remainder;
        // The new row is built as a value of its own before it is appended: push_back() may move
        // the rows, after which current and before refer to nothing. For 2 modulo 35 the quotient
        // is 17, and the new row has remainder 1 and coefficient −17.
        const EuclidStep next { before.remainder - current.quotient * current.remainder, 0,
                                before.coefficient - current.quotient * current.coefficient };
        working.steps.push_back(next);
    }
    // The last row has remainder 0, so the divisor stands one row above it. The loop has run at
    // least once, because the reduced value is positive here.
    const EuclidStep &last = working.steps[working.steps.size() - 2];
    working.divisor = last.remainder;
    working.exists = working.divisor == 1;
    // A coefficient can be negative, so it is brought into the range from 1 to modulus − 1: for 2
    // modulo 35 it is −17, which becomes 18, and 2 · 18 = 36 leaves 1.
    if (working.exists)
        working.inverse = static_cast<int32_t>((last.coefficient % modulus + modulus) % modulus);
    return working;
}

// Works everything out without judging it: callers check the pair, g and mu.exists themselves. For
// p = 5, q = 7, g = 36 and the Lcm form, n = 35, n² = 1225 and λ = lcm(4, 6) = 12; then u = 421,
// L(u) = 420 / 35 = 12 and μ = 3, since 12 · 3 = 36 leaves 1 modulo 35.
KeyWorking keyWorking(int32_t p, int32_t q, int32_t g, LambdaForm form)
{
    KeyWorking working {};
    working.form = form;
    working.p = p;
    working.q = q;
    working.n = static_cast<int32_t>(int64_t(p) * q);
    working.nSquared = static_cast<int32_t>(int64_t(working.n) * working.n);
    working.pMinusOne = static_cast<int32_t>(int64_t(p) - 1);
    working.qMinusOne = static_cast<int32_t>(int64_t(q) - 1);
    working.lambda = form == LambdaForm::Totient
            ? static_cast<int32_t>(int64_t(working.pMinusOne) * working.qMinusOne)
            : lcm(working.pMinusOne, working.qMinusOne);
    working.g = g;
    working.power = powerWorking(g, working.lambda, working.nSquared);
    working.u = working.power.result;
    working.l = lFunction(working.u, working.n);
    working.mu = inverseWorking(working.l, working.n);
    return working;
}

namespace {

// Why a drawn g is no base for the key, if it is not.
bool refuses(const KeyWorking &working, RefusedDraw &reason)
{
    // The order of the tests matters: mu.inverse is 0 when there is no inverse, so it may be
    // compared with g only after mu.exists. A drawn 0 is caught by the first test, as gcd(0, n²)
    // is n². The reason is written only on a refusal.
    const int32_t common = gcd(working.g, working.nSquared);
    if (common != 1)
        reason = { working.g, RefusedDraw::SharesFactor, common };
    else if (!working.mu.exists)
        reason = { working.g, RefusedDraw::NoInverse, working.mu.divisor };
    else if (working.mu.inverse == working.g)
        reason = { working.g, RefusedDraw::MuIsG, working.mu.inverse };
    else
        return false;
    return true;
}

} // namespace

KeyWorking withLambda(const KeyWorking &working, LambdaForm form)
{
    // Everything is computed anew, since u, L(u) and μ all hang on λ. For p = 5, q = 7 and g = 36,
    // going from Lcm to Totient turns λ = 12, μ = 3 into λ = 24, μ = 19.
    return keyWorking(working.p, working.q, working.g, form);
}

namespace {

// The pair's own checks, before any g: a refusal, or None.
KeyGeneration pairChecked(int32_t p, int32_t q)
{
    KeyGeneration generation;
    generation.p = p;
    generation.q = q;
    generation.product = int64_t(p) * q;
    generation.totient = (int64_t(p) - 1) * (int64_t(q) - 1);
    generation.common = keyPairGcd(p, q);
    // Equal primes need a test of their own, because the gcd does not catch them: for p = q = 5 it
    // is gcd(25, 16) = 1.
    if (p == q)
        generation.refusal = KeyGeneration::SamePrimes;
    else if (generation.common != 1)
        generation.refusal = KeyGeneration::SharedFactor;
    return generation;
}

} // namespace

TypedBase typedBase(int32_t p, int32_t q, int64_t g, LambdaForm form)
{
    TypedBase base;
    base.g = g;
    const int64_t n = int64_t(p) * q;
    // The range is checked on the 64-bit g, before it is narrowed for keyWorking(). It also keeps
    // n = 0 away from the remainder below, since no positive g is under n² = 0.
    if (g <= 0 || g >= n * n) {
        base.fault = TypedBase::NotResidue;
        return base;
    }
    base.working = keyWorking(p, q, static_cast<int32_t>(g), form);
    // Reducing g modulo n first leaves its common divisor with n unchanged.
    const int64_t common = gcd(static_cast<int32_t>(g % n), static_cast<int32_t>(n));
    if (common != 1) {
        base.fault = TypedBase::SharesFactor;
        base.detail = common;
    } else if (!base.working.mu.exists) {
        // g = 1 ends here: it shares no factor with n, but u = 1 gives L(u) = 0, and the divisor
        // reported is n.
        base.fault = TypedBase::NoInverse;
        base.detail = base.working.mu.divisor;
    }
    return base;
}

KeyGeneration typedKey(int32_t p, int32_t q, int32_t g, LambdaForm form)
{
    KeyGeneration generation = pairChecked(p, q);
    generation.origin = KeyGeneration::Typed;
    if (generation.refusal != KeyGeneration::None)
        return generation;
    // The pair has passed its checks, so only g can fail now. The refusal says just NoBase; the
    // precise fault is to be had from typedBase().
    const TypedBase base = typedBase(p, q, g, form);
    if (base.fault != TypedBase::Fits) {
        generation.refusal = KeyGeneration::NoBase;
        return generation;
    }
    generation.working = base.working;
    generation.key = { base.working.n, base.working.nSquared, base.working.lambda, g,
                       base.working.mu.inverse };
    return generation;
}

KeyGeneration generateKey(int32_t p, int32_t q, const Draw &draw, LambdaForm form)
{
    KeyGeneration generation = pairChecked(p, q);
    if (generation.refusal != KeyGeneration::None)
        return generation;
    // n and λ do not depend on g: one working, with g and what follows
    // from it worked out again for each draw.
    KeyWorking working = keyWorking(p, q, 0, form);
    for (int i = 0; i < maxDraws; ++i) {
        ++generation.draws;
        // The draw is never negative, so g falls between 0 and n − 1, whereas a typed g may go up
        // to n² − 1.
        working.g = draw() % working.n;
        // These four lines repeat the tail of keyWorking() and must stay in step with it and in
        // this order, each using the result before it.
        working.power = powerWorking(working.g, working.lambda, working.nSquared);
        working.u = working.power.result;
        working.l = lFunction(working.u, working.n);
        working.mu = inverseWorking(working.l, working.n);
        RefusedDraw reason {};
        if (refuses(working, reason)) {
            generation.refused.push_back(reason);
            continue;
        }
        generation.working = working;
        generation.key = { working.n, working.nSquared, working.lambda, working.g,
                           working.mu.inverse };
        return generation;
    }
    // Reached only when every draw was refused: draws then equals maxDraws, refused holds a reason
    // for each, and the key stays all 0.
    generation.refusal = KeyGeneration::NoBase;
    return generation;
}

int32_t drawK(int32_t n, const Draw &draw)
{
    if (n < 2)
        return 0;
    for (int i = 0; i < maxDraws; ++i) {
        const int32_t k = draw() % n;
        if (k != 0 && gcd(k, n) == 1)
            return k;
    }
    // 0 cannot be mistaken for a drawn k, which is at least 1.
    return 0;
}

// k and m are taken as given. With n = 35, g = 36, k = 2 and m = 3, the message power is 36^3 mod
// 1225 = 106, the blinding power 2^35 mod 1225 = 18, and c = 106 · 18 mod 1225 = 683.
CipherWorking cipherWorking(const PaillierKey &key, int32_t k, int32_t m)
{
    CipherWorking working { key.g, m, k, key.n, key.nSquared, {}, {}, 0, 0, 0 };
    working.messageWorking = powerWorking(key.g, m, key.nSquared);
    working.blindingWorking = powerWorking(k, key.n, key.nSquared);
    working.messagePower = working.messageWorking.result;
    working.blindingPower = working.blindingWorking.result;
    working.c = productMod(working.messagePower, working.blindingPower, key.nSquared);
    return working;
}

DecryptionWorking decryptionWorking(const PaillierKey &key, int32_t c)
{
    DecryptionWorking working { c, key.lambda, key.n, key.nSquared, key.mu, {}, 0, 0, 0, 0 };
    working.raising = powerWorking(c, key.lambda, key.nSquared);
    working.power = working.raising.result;
    working.l = lFunction(working.power, key.n);
    // Under a key both L and μ are below n, so the product is below n² and fits in 32 bits. For c
    // = 683 with λ = 12 and μ = 3, the power is 36, L is 1 and the product 3, the message that was
    // encrypted.
    working.product = static_cast<int32_t>(int64_t(working.l) * key.mu);
    working.decrypted = residue(working.product, key.n);
    return working;
}

FirstPropertyWorking firstPropertyWorking(const PaillierKey &key, int32_t pm, int32_t r)
{
    FirstPropertyWorking working {};
    working.pm = pm;
    working.r = r;
    working.n = key.n;
    working.nSquared = key.nSquared;
    working.raising = powerWorking(pm, r, key.nSquared);
    working.power = working.raising.result;
    // The two sides go separate ways, so that their agreement shows the property: the left
    // decrypts the power, the right multiplies the decrypted message. For m = 3, r = 13 and n = 35
    // both give 39 mod 35 = 4.
    working.left = decryptionWorking(key, working.power);
    working.message = decryptionWorking(key, pm);
    working.right = residue(int64_t(r) * working.message.decrypted, key.n);
    return working;
}

SecondPropertyWorking secondPropertyWorking(const PaillierKey &key, int32_t pm1, int32_t pm2)
{
    SecondPropertyWorking working {};
    working.pm1 = pm1;
    working.pm2 = pm2;
    working.n = key.n;
    working.nSquared = key.nSquared;
    working.product = productMod(pm1, pm2, key.nSquared);
    working.left = decryptionWorking(key, working.product);
    working.first = decryptionWorking(key, pm1);
    working.second = decryptionWorking(key, pm2);
    // The sum has to be reduced as well, since decryption yields only values below n: messages 3
    // and 34 with n = 35 give 37 mod 35 = 2 on both sides.
    working.right = residue(int64_t(working.first.decrypted) + working.second.decrypted, key.n);
    return working;
}
