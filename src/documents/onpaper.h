// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef ONPAPER_H
#define ONPAPER_H

#include <QString>

// The HTML of a page to be written as a PDF, with μ drawn from Lato. PT Sans
// draws μ with the glyph of the micro sign µ, and a PDF names each glyph by
// one character, the lowest that the face maps to it: a reader would find
// and copy µ. Lato has a glyph of its own for μ, as it has for λ and φ.
QString onPaper(QString html);

#endif // ONPAPER_H
