/*
 * Settles in the constructor what a start of the program leads to, and keeps the answer as texts,
 * a status and the window flag. The constructor registers the options and then parses, which fills
 * either standardOutput or standardError; answer() later only writes out what is stored. Options
 * have to be added before parse() runs, because the parser rejects a name it does not know and
 * helpText() lists what addOption() has gathered. Texts come in English and Russian pairs, and the
 * constructor's locale picks one of each.
 */
#include "commandline.h"
#include "version.h"

#include <cstdio>

namespace {

const char programName[] = "paillier";
const int usageError = 2;

// A name from the parser has no dashes: "h" gives "-h" and "help" gives "--help".
QString dashed(const QString &name)
{
    return (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
}

void write(FILE *stream, const QString &text)
{
    // The length is that of the encoded bytes, not of the text: a Cyrillic letter can take more
    // than one byte.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments, const QLocale &locale)
    : speaksRussian(locale.language() == QLocale::Russian)
{
    // A word after one dash is one option, as in -help, rather than a run
    // of one-letter options, so that a mistyped option is named as typed.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOption({ QStringLiteral("h"), QStringLiteral("help") },
              QStringLiteral("Show this help and exit."),
              QStringLiteral("Показать эту справку и выйти."));
    addOption({ QStringLiteral("v"), QStringLiteral("version") },
              QStringLiteral("Show the program's version and exit."),
              QStringLiteral("Показать версию программы и выйти."));
    parse(arguments);
}

QStringList CommandLine::arguments(int argc, char *argv[])
{
    // The program's name at index 0 stays in the list, since QCommandLineParser::parse() takes the
    // first element for it and skips it.
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

int CommandLine::answer() const
{
    // At most one of the two texts is filled, so the other write puts out no bytes.
    write(stdout, standardOutput);
    write(stderr, standardError);
    return status;
}

void CommandLine::addOption(const QStringList &names, const QString &english,
                            const QString &russian)
{
    QCommandLineOption option(names);
    parser.addOption(option);
    // The parser needs the option to recognise it, this list to print it: help shows the options
    // in the order they were added.
    options.append({ option, english, russian });
}

void CommandLine::parse(const QStringList &arguments)
{
    if (!parser.parse(arguments)) {
        // Parsing can also fail without an unknown name, as when --help=x gives a value to an
        // option that takes none; then Qt's own message is shown.
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            fail(parser.errorText());
        else
            fail(text(QStringLiteral("unknown option '%1'."),
                      QStringLiteral("неизвестный параметр «%1»."))
                         .arg(dashed(unknown.first())));
        return;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fail(text(QStringLiteral("unexpected argument '%1'; the program takes none."),
                  QStringLiteral("лишний аргумент «%1»: программа их не принимает."))
                     .arg(parser.positionalArguments().first()));
        return;
    }
    // Errors have returned by now, so help next to a stray argument still counts as a usage error.
    // With both options given, help wins over version.
    if (parser.isSet(QStringLiteral("help"))) {
        window = false;
        standardOutput = helpText();
    } else if (parser.isSet(QStringLiteral("version"))) {
        window = false;
        standardOutput = QStringLiteral("%1 %2\n").arg(QLatin1String(programName),
                                                       QLatin1String(PAILLIER_VERSION));
    }
}

void CommandLine::fail(const QString &message)
{
    window = false;
    status = usageError;
    standardError =
            QStringLiteral("%1: %2\n\n").arg(QLatin1String(programName), message) + helpText();
}

QString CommandLine::helpText() const
{
    QStringList columns;
    // The first pass finds the widest column, the second pads to it: "-h, --help" has 10
    // characters and "-v, --version" 13, so both descriptions start after 13 and two spaces.
    int width = 0;
    for (const Option &entry : options) {
        QStringList names;
        for (const QString &name : entry.option.names())
            names.append(dashed(name));
        QString column = names.join(QLatin1String(", "));
        if (!entry.option.valueName().isEmpty())
            column += QStringLiteral(" <%1>").arg(entry.option.valueName());
        width = qMax(width, column.size());
        columns.append(column);
    }

    QString help = text(QStringLiteral("Usage: %1 [options]\n"
                                       "Paillier Cryptosystem: a teaching program in which a "
                                       "student works through\n"
                                       "Paillier public-key encryption by hand, on toy numbers.\n"
                                       "\n"
                                       "Options:\n"),
                        QStringLiteral("Использование: %1 [параметры]\n"
                                       "Криптосистема Пэйе: учебная программа, в которой студент "
                                       "вручную, на малых\n"
                                       "числах, проходит шифрование с открытым ключом по схеме "
                                       "Пэйе.\n"
                                       "\n"
                                       "Параметры:\n"))
                           .arg(QLatin1String(programName));
    for (int i = 0; i < options.size(); ++i) {
        const Option &entry = options.at(i);
        help += QStringLiteral("  %1  %2\n")
                        .arg(columns.at(i).leftJustified(width),
                             text(entry.english, entry.russian));
    }
    return help;
}

QString CommandLine::text(const QString &english, const QString &russian) const
{
    return speaksRussian ? russian : english;
}
