// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "hostileinput.h"

// Constant inputs at and past the edges of 32-bit arithmetic. The wrapping rows are worked out
// modulo 2^32: 3 * -1431655765 is -4294967295, which leaves n = 1.
const HostileKey hostileKeys[10] = {
    { "q = INT32_MAX", 3, "2147483647" },
    { "q = INT32_MAX, p = 97", 97, "2147483647" },
    { "q = 2147483629", 3, "2147483629" },
    { "n^2 past 2^31", 97, "46349" },
    { "negative q", 7, "-5" },
    { "n wraps to 1", 3, "-1431655765" },
    { "n wraps to -1", 19, "-678152731" },
    { "n^2 wraps to 0", 3, "-65536" },
    { "lambda wraps to INT32_MIN", 17, "-2147483647" },
    { "q = INT32_MIN", 3, "-2147483648" },
};

const char *const rangeEnds[2] = { "2147483647", "-2147483648" };
const char *const pastTheRange = "2147483648";
