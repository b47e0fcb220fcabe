// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef DRAWSEED_H
#define DRAWSEED_H

#include <QtGlobal>

#include <optional>

// The seed of the window's random draws of g and k. A teacher may fix it for
// a class (paillier --seed N), so that the same p and q and the same presses
// give the same keys on every machine; without one the clock's time seeds,
// and every run draws differently.
void setDrawSeed(std::optional<uint> seed);
uint drawSeed();
// The seed a teacher gave, if any; nothing when the clock seeds.
std::optional<uint> teacherSeed();

// The one generator that g and k are drawn from, for the window and for the
// tests that steer its draws: Qt 5.15's qsrand and qrand, whose sequence the
// teacher's seeds are known by, and the same sequence under Qt 6, which has
// neither.
void seedDraws(uint seed);
int nextDraw();

#endif // DRAWSEED_H
