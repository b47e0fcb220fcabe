// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef LITERAL_H
#define LITERAL_H

#include "paillier.h"

#include <cstdint>
#include <functional>
#include <vector>

// The classroom algorithms exactly as the exercise describes them: every
// search linear, every bound the naive one, every 32-bit sum and product
// wrapping. They are slow on purpose and are only called where they are
// defined (see each function), so the tests and benchmarks can compare the
// program's bounded versions against them.
namespace literal {

// Defined for every a; divides by every integer from 3 up to a / 2.
bool isPrime(int32_t a);

// The primes a student can enter for p and q: those below 100 that isPrime
// passes.
std::vector<int32_t> primesBelow100();

// Defined for every pair.
int32_t gcd(int32_t a, int32_t b);

// Needs a != 0 and b != 0; counts upward from the larger argument,
// wrapping past INT32_MAX, up to 2^32 steps.
int32_t lcm(int32_t a, int32_t b);

// Needs exponent >= 0 and, for a positive exponent, modulus != 0.
int32_t powMod(int32_t base, int32_t exponent, int32_t modulus);

// Needs m != 0 when a != 0.
uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m);

// Needs n != 0, and not u - 1 = INT32_MIN with n = -1.
int32_t lFunction(int32_t u, int32_t n);

// Defined for every pair; tries every candidate up to m - 1 with a running
// 32-bit multiple, so it is the true inverse only while that multiple does
// not wrap.
int32_t inverseMod(int32_t a, int32_t m);

// The numbers of a key are the program's own record of them; only what is
// computed from them is the classroom's.
using Key = PaillierKey;

// mu for the key's g, lambda, nSquared and n.
int32_t computeMu(const Key &key);

// Needs key.n != 0 and powMod's domain for (c, lambda, nSquared).
int32_t decrypt(const Key &key, int32_t c);

// Whether the primes p and q have a working key: p != q and
// gcd(pq, (p - 1)(q - 1)) = 1; needs both products to fit in 32 bits.
bool hasKey(int32_t p, int32_t q);

// n, nSquared and lambda of the primes p and q.
Key keyFor(int32_t p, int32_t q);

// Draws g from the given source until one is accepted (gcd(g, n^2) = 1,
// mu != 0 and mu != g), as the receiver's button does; never gives up.
void drawG(Key &key, const std::function<int()> &draw);

// Draws k until one is accepted, as the sender's button does.
int32_t drawK(int32_t n, const std::function<int()> &draw);

// g^M * k^n mod n^2; needs M >= 0, n >= 0 and nSquared != 0 unless both
// exponents are 0.
int32_t encrypt(const Key &key, int32_t k, int32_t message);

} // namespace literal

#endif // LITERAL_H
