// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef PROGRAMFACES_H
#define PROGRAMFACES_H

#include <QList>
#include <QRawFont>

// The faces the program draws its texts with, read from where the program
// takes them: compiled into it, or the system's files when it carries none.
// The tests hold what the window shows against these files, not against
// whatever the font configuration would resolve.
QRawFont programFace(const char *file); // "PTSans-Regular.ttf" and the like

// PT Sans and Lato, regular or bold, at the window's 12 pixels.
QList<QRawFont> programFaces(bool bold);

#endif // PROGRAMFACES_H
