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

#endif // DRAWSEED_H
