// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef PROGRAMFONT_H
#define PROGRAMFONT_H

#include <QString>

// Makes PT Sans, with Lato behind it, the application's font: compiled into
// the program, or the system's when the build was told to leave them out
// (PAILLIER_CARRY_FONTS).
void useProgramFont();

// The HTML of a page to be written as a PDF, with μ drawn from Lato. PT Sans
// draws μ with the glyph of the micro sign µ, and a PDF names each glyph by
// one character, the lowest that the face maps to it: a reader would find
// and copy µ. Lato has a glyph of its own for μ, as it has for λ and φ.
QString onPaper(QString html);

#endif // PROGRAMFONT_H
