// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "programfaces.h"

#include <QFile>
#include <QString>

// Loads the font files into raw fonts, from the Qt resources or the system directory as
// PAILLIER_CARRY_FONTS decides at build time. A file that cannot be opened ends the run through
// qFatal, so no substitute face is compared.
QRawFont programFace(const char *file)
{
#if PAILLIER_CARRY_FONTS
    const QString path = QStringLiteral(":/fonts/") + QLatin1String(file);
#else
    const QString path = QStringLiteral(PAILLIER_SYSTEM_FACES_DIR "/") + QLatin1String(file);
#endif
    QFile font(path);
    if (!font.open(QIODevice::ReadOnly))
        qFatal("the program's face %s is not at %s", file, qPrintable(path));
    return QRawFont(font.readAll(), 12);
}

QList<QRawFont> programFaces(bool bold)
{
    if (bold)
        return { programFace("PTSans-Bold.ttf"), programFace("Lato-Bold.ttf") };
    return { programFace("PTSans-Regular.ttf"), programFace("Lato-Regular.ttf") };
}
