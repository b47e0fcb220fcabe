// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef PAILLIER_H
#define PAILLIER_H

#include <cstdint>

// Every number of one run of the exercise. Zero marks a field that has not
// been set yet, so the record is never reset: a field keeps its last value
// until a handler writes it again. The window keeps the one record; nothing
// in this library reads it.
struct PaillierState
{
    PaillierState();

    int32_t computeMu() const;
    int32_t lFunction(int32_t u) const;

    int32_t q;
    int32_t p;
    int32_t n;
    int32_t nSquared;
    int32_t lambda;
    int32_t g;
    int32_t mu;
    int32_t k;
    int32_t m;
    int32_t c;
    int32_t r;
    int32_t pm;
    int32_t pm1;
    int32_t pm2;
};

extern PaillierState state;

// A key pair as the scheme uses it: the public (n, g) with n², the private
// (μ, λ). All 0 while there is none.
struct PaillierKey
{
    int32_t n = 0;
    int32_t nSquared = 0;
    int32_t lambda = 0;
    int32_t g = 0;
    int32_t mu = 0;

    // A key that can decrypt: every accepted key has μ ≠ 0, and a refused
    // one is all 0.
    bool exists() const { return n != 0 && mu != 0; }
};

PaillierKey keyOf(const PaillierState &record);

bool isPrime(int32_t a);
bool primesReady(int32_t p, int32_t q);
int32_t gcd(int32_t a, int32_t b);
// gcd(p·q, (p − 1)(q − 1)), formed without wrapping. Only a pair of distinct
// primes for which it is 1 has a working key: otherwise no base g has an
// inverse of L(g^λ mod n²) modulo n, and no cipher text decrypts back.
int64_t keyPairGcd(int32_t p, int32_t q);
int32_t lcm(int32_t a, int32_t b);
int32_t powMod(int32_t base, int32_t exponent, int32_t modulus);
uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m);
// Paillier's L(u) = (u − 1) / n, with the 32-bit rules below.
int32_t lFunction(int32_t u, int32_t n);
int32_t inverseMod(int32_t a, int32_t m);
// μ = L(g^λ mod n²)^−1 mod n, 0 when there is no inverse.
int32_t computeMu(int32_t g, int32_t lambda, int32_t n, int32_t nSquared);

// Each is the last step of its working (working.h), which shows how it
// arose: P(M) = g^M · k^n mod n², D(c) = L(c^λ mod n²) · μ mod n, and the
// homomorphic products, P(m)^r mod n² decrypting to (r · m) mod n and
// P(m1) · P(m2) mod n² to (m1 + m2) mod n.
int32_t encrypt(const PaillierKey &key, int32_t k, int32_t message);
int32_t decrypt(const PaillierKey &key, int32_t c);
int32_t raiseCipherText(const PaillierKey &key, int32_t cipherText, int32_t exponent);
int32_t multiplyCipherTexts(const PaillierKey &key, int32_t first, int32_t second);
// The message-side results are formed in 64 bits, so they never wrap.
int32_t multiplyMessage(const PaillierKey &key, int32_t message, int32_t factor);
int32_t addMessages(const PaillierKey &key, int32_t first, int32_t second);
// A cipher text under the key is a unit modulo n²: 1 … n² − 1 and coprime
// to n. Nothing else decrypts to a message, whatever the formula gives.
bool isCipherText(const PaillierKey &key, int32_t c);

// The 32-bit integer rules that every computation of the program follows:
// sums and products wrap modulo 2^32, quotients truncate toward zero and a
// remainder takes the sign of the dividend. A zero divisor gives 0 and the
// one quotient that does not fit (INT32_MIN / -1) wraps, so no input traps;
// a value that is not a finite number has no remainder, and gives 0 too.
int32_t wrapAdd(int32_t a, int32_t b);
int32_t wrapMul(int32_t a, int32_t b);
int32_t truncDiv(int32_t a, int32_t b);
int32_t truncRem(int32_t a, int32_t b);
int32_t fmodReduce(double value, int32_t modulus);
// a · b mod m of two values below m, exact in 64 bits and read back as the
// 32-bit number the record stores; a 64-bit value's remainder (0 for m = 0).
int32_t productMod(int32_t a, int32_t b, int32_t modulus);
int32_t remainder64(int64_t value, int32_t modulus);

#endif // PAILLIER_H
