// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef SEEDEDDRAWS_H
#define SEEDEDDRAWS_H

#include "drawseed.h"
#include "paillier.h"

#include <cstdint>
#include <initializer_list>

// Tests and benchmarks steer the window's random draws by seeding the
// generator that its handlers draw from.

inline void seedRandom(uint seed)
{
    seedDraws(seed);
}

inline int nextRandom()
{
    return nextDraw();
}

// The next draw reduced modulo n as the window reduces it.
inline int32_t drawModulo(int32_t n)
{
    return nextDraw() % n;
}

// The first seed whose draws, reduced modulo n, come out as the given values.
inline uint seedFor(int32_t n, std::initializer_list<int32_t> draws)
{
    for (uint seed = 1;; ++seed) {
        seedDraws(seed);
        bool matches = true;
        for (int32_t draw : draws) {
            if (drawModulo(n) != draw) {
                matches = false;
                break;
            }
        }
        if (matches)
            return seed;
    }
}

#endif // SEEDEDDRAWS_H
