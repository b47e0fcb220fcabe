// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "qttranslations.h"

#include <QLibraryInfo>
#include <QTranslator>

// Finds the translations folder of the Qt in use, through the call that Qt 6 renamed, and loads
// the Russian qtbase catalogue without installing the translator.
QString qtTranslationsFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

bool loadQtTranslations(QTranslator &translator, const QString &folder)
{
    return translator.load(QStringLiteral("qtbase_ru"), folder);
}
