// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "drawseed.h"

#include <QDateTime>

namespace {

// One optional seed, kept for the whole run, decides between repeatable and clock-based draws;
// drawSeed only returns a number, so seedDraws must pass it to qsrand before nextDraw follows it.
std::optional<uint> fixedSeed;

} // namespace

void setDrawSeed(std::optional<uint> seed)
{
    fixedSeed = seed;
}

uint drawSeed()
{
    return fixedSeed.value_or(QDateTime::currentDateTime().toTime_t());
}

std::optional<uint> teacherSeed()
{
    return fixedSeed;
}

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
