// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef EXAMPLEKEY_H
#define EXAMPLEKEY_H

#include "paillier.h"

// The key of the worked classroom example: p = 7, q = 11, g = 2.
inline PaillierKey exampleKey()
{
    PaillierKey key;
    key.n = 77;
    key.nSquared = 5929;
    key.lambda = 30;
    key.g = 2;
    key.mu = 76;
    return key;
}

#endif // EXAMPLEKEY_H
