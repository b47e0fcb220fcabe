// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "referencekey.h"

#include "paillier.h"

literal::Key referenceKey(const PaillierState &record)
{
    return keyOf(record);
}
