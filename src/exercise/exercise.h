// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef EXERCISE_H
#define EXERCISE_H

#include "working.h"

#include <cstdint>
#include <optional>

// How far the exercise has come: the primes typed, the last press of the
// receiver's button (a key or why there is none), k, and the working of every
// result on screen, exactly as the window computed it. A result that is not
// on screen is not here either.
struct Exercise
{
    int32_t p = 0;
    int32_t q = 0;
    bool pressed = false;
    KeyGeneration generation;
    int32_t k = 0;
    std::optional<CipherWorking> cipher;
    std::optional<DecryptionWorking> decryption;
    std::optional<FirstPropertyWorking> first;
    std::optional<SecondPropertyWorking> second;
};

#endif // EXERCISE_H
