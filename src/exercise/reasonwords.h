// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef REASONWORDS_H
#define REASONWORDS_H

#include "reason.h"

#include <QString>

// Every reason of the exercise in words, with its numbers, in the
// language of the run (translated in the context "Exercise"); nothing for
// no reason.
QString reasonWords(const Reason &reason);
// The sentences one after the other.
QString reasonWords(const Reasons &reasons);

#endif // REASONWORDS_H
