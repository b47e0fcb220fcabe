// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
// The draws must be Qt 5's qsrand and qrand, by which the teachers' seeds are
// known; Qt 5.15 deprecates them, and the build removes every API that Qt
// has deprecated. This one file keeps those two.
#if defined(QT_DISABLE_DEPRECATED_BEFORE) && QT_DISABLE_DEPRECATED_BEFORE >= 0x050F00 \
        && QT_DISABLE_DEPRECATED_BEFORE < 0x060000
#undef QT_DISABLE_DEPRECATED_BEFORE
#define QT_DISABLE_DEPRECATED_BEFORE 0x050E00
#endif

#include "drawseed.h"

#include <QDateTime>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <random>
#endif

namespace {

std::optional<uint> fixedSeed;

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Qt 6 has no qsrand and qrand. Qt 5.15's, whose sequence the teachers' seeds
// are known by, keep one minimal standard generator for each thread, seeded
// by qsrand and with seed 1 until then; the standard library's is the same
// generator, so a seed draws the same g and k under either Qt.
thread_local std::minstd_rand qt5Draws;
#endif

} // namespace

void setDrawSeed(std::optional<uint> seed)
{
    fixedSeed = seed;
}

uint drawSeed()
{
    return fixedSeed.value_or(uint(QDateTime::currentSecsSinceEpoch()));
}

std::optional<uint> teacherSeed()
{
    return fixedSeed;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)

void seedDraws(uint seed)
{
    qt5Draws.seed(seed);
}

int nextDraw()
{
    return int(qt5Draws());
}

#else

void seedDraws(uint seed)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(seed);
    QT_WARNING_POP
}

int nextDraw()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return qrand();
    QT_WARNING_POP
}

#endif
