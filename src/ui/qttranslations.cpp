// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

bool installQtTranslations(QCoreApplication &application)
{
    // Owned by the application, so that it lasts as long as the texts it
    // translates.
    auto *translator = new QTranslator(&application);
    if (!loadQtTranslations(*translator)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
