// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef EMBEDDEDFONT_H
#define EMBEDDEDFONT_H

void useEmbeddedFont();

#endif // EMBEDDEDFONT_H
