// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WORKING_H
#define WORKING_H

#include "paillier.h"

#include <cstdint>
#include <functional>
#include <vector>

// The intermediate numbers behind every result the window shows, so that a
// student who works the scheme by hand can find the step where their numbers
// part from the program's. Each result is the last step of its working: the
// window shows the value and the working of one computation.

// One bit of the exponent in square-and-multiply, from the lowest: the
// power base^(2^i) mod modulus that the bit stands for, whether the bit is 1
// and so multiplies it in, and the running result after that bit.
struct PowerStep
{
    int32_t power;
    bool multiplies;
    int32_t result;
};

// base^exponent mod modulus as powMod computes it, every step kept. An
// exponent of 0, a negative one or a zero modulus has no steps.
struct PowerWorking
{
    int32_t base;
    int32_t exponent;
    int32_t modulus;
    std::vector<PowerStep> steps;
    int32_t result;
};

PowerWorking powerWorking(int32_t base, int32_t exponent, int32_t modulus);

// One row of the extended Euclidean algorithm on (m, a): the remainder, the
// quotient that divides it into the row before, and the coefficient x with
// remainder ≡ x · a (mod m).
struct EuclidStep
{
    int64_t remainder;
    int64_t quotient;
    int64_t coefficient;
};

// How inverseMod(value, modulus) finds its inverse, which is the least
// positive one, or 0 when there is none. The rows start with
// (modulus, 0) and (value mod modulus, 1) and end at remainder 0; the
// remainder before it is the greatest common divisor. A reduced value of 0
// or less, or a modulus below 2, gives no rows and no inverse.
struct InverseWorking
{
    int32_t value;
    int32_t modulus;
    int32_t reduced;
    std::vector<EuclidStep> steps;
    int64_t divisor;
    bool exists;
    int32_t inverse;
};

InverseWorking inverseWorking(int32_t value, int32_t modulus);

// Which λ the key uses: Paillier's lcm(p − 1, q − 1), or φ(n) =
// (p − 1)(q − 1), the simplified form most textbooks take. Both decrypt
// every cipher text to the same message; λ and μ differ.
enum class LambdaForm { Lcm, Totient };

// The key from p, q and g: n = p · q, λ in its form, u = g^λ mod n²,
// L(u) = (u − 1) / n and μ = L(u)^−1 mod n.
struct KeyWorking
{
    LambdaForm form;
    int32_t p;
    int32_t q;
    int32_t n;
    int32_t nSquared;
    int32_t pMinusOne;
    int32_t qMinusOne;
    int32_t lambda;
    int32_t g;
    PowerWorking power;
    int32_t u;
    int32_t l;
    InverseWorking mu;
};

KeyWorking keyWorking(int32_t p, int32_t q, int32_t g, LambdaForm form = LambdaForm::Lcm);
// The same key with λ in the other form: n and g stay, λ, u, L(u) and μ
// follow.
KeyWorking withLambda(const KeyWorking &working, LambdaForm form);

// Why a drawn g was not kept for the key.
struct RefusedDraw
{
    enum Reason { SharesFactor, NoInverse, MuIsG };

    int32_t g;
    Reason reason;
    // gcd(g, n²) for SharesFactor, gcd(L(u), n) for NoInverse, μ for MuIsG.
    int64_t detail;
};

// A key for the primes p and q, with g drawn until one is accepted: gcd(g, n²) = 1,
// μ exists and μ ≠ g. A pair gets none when p = q or when
// gcd(p·q, (p − 1)(q − 1)) ≠ 1 (no g would ever do), and, in theory, when
// every one of maxDraws draws is refused.
struct KeyGeneration
{
    enum Refusal { None, SamePrimes, SharedFactor, NoBase };
    // How g came: drawn, or typed by the student, for whom the scheme's own
    // rule holds and not the draw's extra one (μ ≠ g).
    enum Origin { Drawn, Typed };

    Refusal refusal = None;
    int32_t p = 0;
    int32_t q = 0;
    // p · q, (p − 1)(q − 1) and their gcd.
    int64_t product = 0;
    int64_t totient = 0;
    int64_t common = 0;
    int draws = 0;
    Origin origin = Drawn;
    // The key made (all 0 when refused), the working of its g, and the
    // draws refused before it, in order.
    PaillierKey key;
    KeyWorking working {};
    std::vector<RefusedDraw> refused;
};

// A source of random numbers 0 … 2^31 − 1, each reduced modulo n.
using Draw = std::function<int()>;

const int maxDraws = 1000;

KeyGeneration generateKey(int32_t p, int32_t q, const Draw &draw,
                          LambdaForm form = LambdaForm::Lcm);
// Why g, typed by the student, is no base for the key of p and q (which
// must have one): 0 or n² and above is no residue, g sharing a factor with
// n has no inverse, and where L(g^λ mod n²) shares one with n there is no
// μ. The working of g^λ and L comes with the reason.
struct TypedBase
{
    enum Fault { Fits, NotResidue, SharesFactor, NoInverse };

    Fault fault = Fits;
    int64_t g = 0;
    // gcd(g, n) for SharesFactor; gcd(L(u), n) for NoInverse.
    int64_t detail = 0;
    KeyWorking working {};
};

TypedBase typedBase(int32_t p, int32_t q, int64_t g, LambdaForm form = LambdaForm::Lcm);
// The key with that g, which typedBase() accepted; draws nothing.
KeyGeneration typedKey(int32_t p, int32_t q, int32_t g, LambdaForm form = LambdaForm::Lcm);
// k from 1 to n − 1 and coprime to n, drawn until one is; 0 when maxDraws
// draws find none, and at once for n < 2, which has no such k.
int32_t drawK(int32_t n, const Draw &draw);

// c = g^M · k^n mod n².
struct CipherWorking
{
    int32_t g;
    int32_t m;
    int32_t k;
    int32_t n;
    int32_t nSquared;
    PowerWorking messageWorking;
    PowerWorking blindingWorking;
    int32_t messagePower;
    int32_t blindingPower;
    int32_t c;
};

CipherWorking cipherWorking(const PaillierKey &key, int32_t k, int32_t m);

// D(c) = L(c^λ mod n²) · μ mod n.
struct DecryptionWorking
{
    int32_t c;
    int32_t lambda;
    int32_t n;
    int32_t nSquared;
    int32_t mu;
    PowerWorking raising;
    int32_t power;
    int32_t l;
    int32_t product;
    int32_t decrypted;
};

DecryptionWorking decryptionWorking(const PaillierKey &key, int32_t c);

// D(P(m)^r mod n²) on the left, (r · m) mod n on the right, with m the
// decryption of the typed P(m).
struct FirstPropertyWorking
{
    int32_t pm;
    int32_t r;
    int32_t n;
    int32_t nSquared;
    PowerWorking raising;
    int32_t power;
    DecryptionWorking left;
    DecryptionWorking message;
    int32_t right;
};

FirstPropertyWorking firstPropertyWorking(const PaillierKey &key, int32_t pm, int32_t r);

// D(P(m1) · P(m2) mod n²) on the left, (m1 + m2) mod n on the right.
struct SecondPropertyWorking
{
    int32_t pm1;
    int32_t pm2;
    int32_t n;
    int32_t nSquared;
    int32_t product;
    DecryptionWorking left;
    DecryptionWorking first;
    DecryptionWorking second;
    int32_t right;
};

SecondPropertyWorking secondPropertyWorking(const PaillierKey &key, int32_t pm1, int32_t pm2);

#endif // WORKING_H
