// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef REFERENCEKEY_H
#define REFERENCEKEY_H

#include "literal.h"

struct PaillierState;

// The key fields of the record, for the classroom algorithms.
literal::Key referenceKey(const PaillierState &record);

#endif // REFERENCEKEY_H
