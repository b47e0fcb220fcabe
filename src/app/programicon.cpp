// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "programicon.h"
#include "programiconengine.h"

#include <QDir>
#include <QImageReader>

namespace {

// The build names each rendered picture after its size, paillier-<size>.png,
// which spares opening an image reader on every file; a picture named
// otherwise has its size read from its header.
QSize pictureSize(const QDir &pictures, const QString &name)
{
    bool named = false;
    const int side =
            name.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0).toInt(&named);
    if (named && side > 0)
        return QSize(side, side);
    return QImageReader(pictures.filePath(name)).size();
}

} // namespace

// Only the sizes are known at start-up; a picture is decoded when its size is
// drawn.
QIcon programIcon()
{
    const QDir pictures(QStringLiteral(":/icons"));
    const QStringList names = pictures.entryList(QDir::Files);
    if (names.isEmpty())
        return QIcon();
    auto *engine = new ProgramIconEngine;
    for (const QString &name : names)
        engine->addPicture(pictures.filePath(name), pictureSize(pictures, name));
    return QIcon(engine);
}
