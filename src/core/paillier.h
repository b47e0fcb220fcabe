// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef PAILLIER_H
#define PAILLIER_H

#include <cstdint>

// The exercise's numbers: primes p, q ≤ 100, so n = p · q ≤ 9409 and
// n² < 2^27; g, k and M below n, cipher texts below n² and r below 2^31.
// A product of any two of them fits in 64 bits and every result in 32, so
// the arithmetic below is exact and needs no wrapping rules. Outside that
// range a function still returns, without trapping or looping, but its
// value means nothing: whoever takes a number from outside keeps it out.

// Every number of one run of the exercise. Zero marks a field that has not
// been set yet, so the record is never reset: a field keeps its last value
// until a handler writes it again. The window keeps the one record; nothing
// in this library reads it.
struct PaillierState
{
    PaillierState();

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
// Euclid's algorithm; a negative argument can give a negative result.
int32_t gcd(int32_t a, int32_t b);
// The least common multiple of |a| and |b|; 0 when either is 0.
int32_t lcm(int32_t a, int32_t b);
// base^exponent mod modulus; 1 for the exponent 0, and 0 without a modulus
// (no key yet) or for a negative exponent.
int32_t powMod(int32_t base, int32_t exponent, int32_t modulus);
// a · b mod m, exact for m up to 2^32; 0 without a modulus.
uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m);
// The same for two of the record's numbers, which are never negative.
int32_t productMod(int32_t a, int32_t b, int32_t modulus);
// Paillier's L(u) = (u − 1) / n; 0 without a key.
int32_t lFunction(int32_t u, int32_t n);

// Each is the last step of its working (working.h), which shows how it
// arose: P(M) = g^M · k^n mod n², D(c) = L(c^λ mod n²) · μ mod n.
int32_t encrypt(const PaillierKey &key, int32_t k, int32_t message);
int32_t decrypt(const PaillierKey &key, int32_t c);
// A cipher text under the key is a unit modulo n²: 1 … n² − 1 and coprime
// to n. Nothing else decrypts to a message, whatever the formula gives:
// an entry takes numbers up to 2^31 − 1, far past n².
bool isCipherText(const PaillierKey &key, int32_t c);

#endif // PAILLIER_H
