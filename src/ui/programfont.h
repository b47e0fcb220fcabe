// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef PROGRAMFONT_H
#define PROGRAMFONT_H

// Makes PT Sans, with Lato behind it, the application's font: compiled into
// the program, or the system's when the build was told to leave them out
// (PAILLIER_CARRY_FONTS).
void useProgramFont();

#endif // PROGRAMFONT_H
