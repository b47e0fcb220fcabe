// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef HOSTILEINPUT_H
#define HOSTILEINPUT_H

#include <cstdint>

// A prime p and a q typed whole, for which the classroom key generation
// wraps past 32 bits: n of 1 or -1, n² of 0, a negative n or λ, q at either
// end of the 32-bit range. The q entry keeps only what fits its range, but
// a handler called directly sees the whole text.
struct HostileKey
{
    const char *name;
    int32_t p;
    const char *q;
};

extern const HostileKey hostileKeys[10];

// The extreme texts of a 32-bit entry, and one just past the range.
extern const char *const rangeEnds[2];
extern const char *const pastTheRange;

#endif // HOSTILEINPUT_H
