#ifndef PAILLIER_H
#define PAILLIER_H

#include <cstdint>

// Every number of one run of the exercise. Zero marks a field that has not
// been set yet, so the record is never reset: a field keeps its last value
// until a handler writes it again.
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

bool isPrime(int32_t a);
bool primesReady();
int32_t gcd(int32_t a, int32_t b);
// gcd(p·q, (p − 1)(q − 1)), formed without wrapping. Only a pair of distinct
// primes for which it is 1 has a working key: otherwise no base g has an
// inverse of L(g^λ mod n²) modulo n, and no cipher text decrypts back.
int64_t keyPairGcd(int32_t p, int32_t q);
int32_t lcm(int32_t a, int32_t b);
int32_t powMod(int32_t base, int32_t exponent, int32_t modulus);
uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m);
int32_t lFunction(int32_t u);
int32_t inverseMod(int32_t a, int32_t m);
int32_t decrypt(int32_t c);

// P(M) = g^M · k^n mod n² with the record's g, k, n and n².
int32_t encrypt(int32_t message);
// The homomorphic products and what they decrypt to: P(m)^r mod n² decrypts
// to (r · m) mod n, and P(m1) · P(m2) mod n² to (m1 + m2) mod n. The
// message-side results are formed in 64 bits, so they never wrap.
int32_t raiseCipherText(int32_t cipherText, int32_t exponent);
int32_t multiplyMessage(int32_t message, int32_t factor);
int32_t multiplyCipherTexts(int32_t first, int32_t second);
int32_t addMessages(int32_t first, int32_t second);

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
