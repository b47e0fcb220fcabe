// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "language.h"
#include "checksession.h"
#include "qttranslations.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

namespace {

Language spoken = Language::Russian;

// The language part of a locale or LANGUAGE entry: "en" of en_GB.UTF-8@euro.
QString languagePart(const QString &locale)
{
    QString part = locale;
    for (const QChar stop : { QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@') })
        part = part.section(stop, 0, 0);
    return part;
}

bool isCLocale(const QString &locale)
{
    const QString part = languagePart(locale);
    return part.isEmpty() || part == QLatin1String("C") || part == QLatin1String("POSIX");
}

QTranslator &programTexts()
{
    static QTranslator translator;
    return translator;
}

QTranslator &qtTexts()
{
    static QTranslator translator;
    return translator;
}

} // namespace

Language languageOfEnvironment(const QProcessEnvironment &environment)
{
    QString locale;
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    if (isCLocale(locale))
        return Language::Russian;
    const QStringList asked = environment.value(QStringLiteral("LANGUAGE"))
                                      .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : asked) {
        if (const std::optional<Language> language = languageNamed(languagePart(entry)))
            return *language;
    }
    return languageNamed(languagePart(locale)).value_or(Language::Russian);
}

std::optional<Language> languageNamed(const QString &name)
{
    if (name == QLatin1String("ru"))
        return Language::Russian;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

void useLanguage(Language language)
{
    spoken = language;
    CheckSession::rewordAll();
    // Qt's texts are English as written, the program's Russian: each
    // language needs the other's translator and not its own.
    QCoreApplication::removeTranslator(&programTexts());
    QCoreApplication::removeTranslator(&qtTexts());
    if (language == Language::English) {
        // Compiled in: missing only from a broken build, which then shows
        // its Russian.
        if (programTexts().isEmpty()
            && !programTexts().load(QStringLiteral(":/translations/paillier_en.qm")))
            qWarning("paillier: the English translation is missing from the program");
        QCoreApplication::installTranslator(&programTexts());
    } else {
        // Without Qt's Russian installed its texts stay English; the window
        // works all the same.
        if (qtTexts().isEmpty())
            loadQtTranslations(qtTexts());
        QCoreApplication::installTranslator(&qtTexts());
    }
}

Language currentLanguage()
{
    return spoken;
}
