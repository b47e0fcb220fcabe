/*
 * Gathers the files of the :/icons resource folder into one QIcon.
 */
#include "programicon.h"

#include <QDir>

QIcon programIcon()
{
    QIcon icon;
    const QDir pictures(QStringLiteral(":/icons"));
    for (const QString &name : pictures.entryList(QDir::Files))
        icon.addFile(pictures.filePath(name));
    return icon;
}
