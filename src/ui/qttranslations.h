// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef QTTRANSLATIONS_H
#define QTTRANSLATIONS_H

#include <QString>

class QTranslator;

// Qt's own texts, such as an entry's context menu, in Russian whenever the
// program speaks Russian (useLanguage), as the window's own texts are, and
// the command line's parser errors with them. Debian ships them apart from Qt (qttranslations5-l10n
// for Qt 5, qt6-translations-l10n for Qt 6); where they are missing, Qt's English texts stay.

// Where this Qt looks for its translations.
QString qtTranslationsFolder();

// Loads Qt's Russian texts from the folder; false when they are not there.
bool loadQtTranslations(QTranslator &translator, const QString &folder = qtTranslationsFolder());

#endif // QTTRANSLATIONS_H
