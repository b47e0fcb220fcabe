// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "applicationattributes.h"

#include <QApplication>

void setApplicationAttributes()
{
    // On a dense screen the form's fixed pixel boxes grow with its fonts;
    // without it, fonts sized in points outgrow the boxes and are cut. Qt 6
    // always scales, but by a screen's fractional factor unless told to round
    // it as Qt 5 does, which would lay the boxes out differently.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // The program draws no OpenGL, yet Qt 5 gives every top-level window a
    // GL-capable surface unless told otherwise; on X that loads the
    // machine's GL driver (Mesa's, and with it LLVM) at the first show, costs
    // start-up time and memory, and leaves blocks the driver never frees.
    // Qt 6 loads no GL for plain widgets.
    QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
#endif
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}
