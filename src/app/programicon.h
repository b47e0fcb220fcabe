// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef PROGRAMICON_H
#define PROGRAMICON_H

#include <QIcon>

// The program's icon in every size rendered from its drawing, so that a
// window list or title bar never has to scale a picture of another size.
QIcon programIcon();

#endif // PROGRAMICON_H
