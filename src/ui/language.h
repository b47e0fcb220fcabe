// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef LANGUAGE_H
#define LANGUAGE_H

#include <QProcessEnvironment>
#include <QString>

#include <optional>

// The languages the program speaks: Russian, in which its texts are
// written, and English, from translations compiled in.
enum class Language { Russian, English };

// The language the desktop asks for, read as gettext reads it: the locale
// of messages (LC_ALL, then LC_MESSAGES, then LANG) and, unless that locale
// is C or POSIX, the first of LANGUAGE's list that the program speaks
// before it. English when that asks for English, Russian otherwise, so that
// a C locale keeps the Russian the program always spoke.
Language languageOfEnvironment(
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// "ru" or "en" as a user types it for --language; none for anything else.
std::optional<Language> languageNamed(const QString &name);
QString languageCode(Language language);

// Makes the program speak the language from now on, Qt's own texts too:
// every widget is sent a LanguageChange and words itself anew. The
// translators live as long as the program.
void useLanguage(Language language);
Language currentLanguage();

#endif // LANGUAGE_H
