#ifndef SEEDEDDRAWS_H
#define SEEDEDDRAWS_H

#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <initializer_list>

// Tests and benchmarks steer the window's random draws by seeding the
// generator that its handlers draw from.

inline void seedRandom(uint seed)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(seed);
    QT_WARNING_POP
}

inline int nextRandom()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return qrand();
    QT_WARNING_POP
}

// The next draw reduced modulo n as the window reduces it, through fmod.
inline int32_t drawModulo(int32_t n)
{
    return int32_t(std::fmod(double(nextRandom()), double(n)));
}

// The first seed whose draws, reduced modulo n, come out as the given values.
inline uint seedFor(int32_t n, std::initializer_list<int32_t> draws)
{
    for (uint seed = 1;; ++seed) {
        seedRandom(seed);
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
