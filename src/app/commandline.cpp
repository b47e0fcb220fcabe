// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "commandline.h"
#include "classpack.h"
#include "packfolder.h"
#include "variantcode.h"
#include "version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Turns the command line into one of four outcomes: a window to open, a text to print, a class
// pack to write, or a refusal. Constructing CommandLine settles the language, registers the
// options and parses, leaving the result in window, status and the two pending texts,
// standardOutput and standardError. Nothing is printed until answer() runs. writeClassFiles() is
// for a run whose class options were accepted, since it uses the seed, students and folder that
// parsing stored, and it ends in answer() itself. PrivateRuntimeFolder stands apart and lends the
// process a temporary runtime directory for its own lifetime.
const char programName[] = "paillier";
// The exit status when standard output could not be written; it replaces whatever status the run
// had. A refused command line or class pack ends with usageError instead.
const int outputError = 1;
const int usageError = 2;
const char seedOption[] = "seed";
const char variantsOption[] = "variants";
const char namesOption[] = "names";
const char outOption[] = "out";
const char replaceOption[] = "replace";
const char variantOption[] = "variant";
const char languageOption[] = "language";
// Arguments quoted back in a message are cut to this many characters, so
// that a pasted page stays a readable line.
const int longestQuote = 40;

// The parser's errors as Qt words them. The command line is read before any
// application object exists, so Qt cannot translate them as it makes them;
// they are recognised here and translated through Qt's own translations.
const char parserContext[] = "QCommandLineParser";
// Has a name of its own because parse() also uses it, for the missing values that Qt's parser lets
// through. The English must match Qt's wording letter for letter: it is both the pattern that
// parserError() compares with and the key under which the translation is found.
const char missingValue[] = QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'.");
const char *const parserErrors[] = {
    missingValue,
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// One-letter names get one dash and longer ones two: "h" gives "-h", "seed" gives "--seed".
// Messages, the help and the matching of typed arguments all take their spelling from here.
QString dashed(const QString &name)
{
    return (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
}

// Control characters and those that turn text around, as escapes: a path
// with a newline stays one line, and an escape sequence never reaches the
// terminal.
QString escaped(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        // Works on UTF-16 units, which is enough because the characters looked for all lie in the
        // Basic Multilingual Plane; surrogate halves fall through to the last branch and are
        // copied in order. The range from 0x7f to 0x9f takes in DEL and the C1 controls, some of
        // which terminals obey as they do ESC.
        const ushort code = c.unicode();
        const bool control = code < 0x20 || (code >= 0x7f && code < 0xa0);
        // The embeddings and overrides, the isolates, and the three invisible direction marks.
        // Left raw, one of them could make the rest of a message display in another order than it
        // is stored.
        const bool turning = (code >= 0x202a && code <= 0x202e)
                || (code >= 0x2066 && code <= 0x2069) || code == 0x200e || code == 0x200f
                || code == 0x061c;
        if (control)
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (turning)
            shown += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// Cuts first and escapes afterwards, so the cut never falls inside an escape. The result can
// therefore be longer than longestQuote: forty newlines come out as 160 characters.
QString quoted(const QString &argument)
{
    // Exactly 40 units are shown whole. With 41 or more the first 40 are kept and an ellipsis
    // follows, or the first 39 when the fortieth is the leading half of a surrogate pair.
    if (argument.size() <= longestQuote)
        return escaped(argument);
    // Never half a character outside the Basic Multilingual Plane.
    const int end =
            argument.at(longestQuote - 1).isHighSurrogate() ? longestQuote - 1 : longestQuote;
    return escaped(argument.left(end)) + QChar(0x2026);
}

// False when the text did not reach its stream: a full disk, a closed
// descriptor.
bool write(FILE *stream, const QString &text)
{
    // An empty text counts as written without its stream being touched, so a run with nothing to
    // print does not fail because its standard output is closed.
    if (text.isEmpty())
        return true;
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    // fwrite may merely fill the buffer, so a full disk can show up as late as the flush. ferror
    // also catches a failure that fwrite met itself, which is why its count need not be looked at.
    return std::fflush(stream) == 0 && !std::ferror(stream);
}

// The language that --language names, looked for before the parser reads
// the rest, so that its errors are worded in it too. A name that is no
// language changes nothing here: the parser's turn refuses it.
std::optional<Language> askedLanguage(const QStringList &arguments)
{
    const QString end = QStringLiteral("--");
    std::optional<Language> asked;
    // Skips the program's name and stops at "--", after which nothing is an option.
    for (int i = 1; i < arguments.size() && arguments.at(i) != end; ++i) {
        const QString argument = arguments.at(i);
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        // The single-dash spelling is matched too, because the parser is set to read "-language"
        // as the long option.
        if (name != dashed(QLatin1String(languageOption))
            && name != QLatin1Char('-') + QLatin1String(languageOption))
            continue;
        // "--language=ru" yields the part after the first equals sign; "--language ru" yields the
        // next argument. When the option comes last, value() returns an empty string rather than
        // reading past the end of the list.
        const QString value = argument.contains(QLatin1Char('='))
                ? argument.section(QLatin1Char('='), 1)
                : arguments.value(i + 1);
        // The last recognised name wins, as QCommandLineParser::value() also returns the last
        // value given: "--language ru --language en" speaks English in both readings.
        if (const std::optional<Language> language = languageNamed(value))
            asked = language;
    }
    return asked;
}

} // namespace

// The order matters. inRussian is settled first, because text() reads it for every message; Qt's
// translations are loaded before parse(), because qtError() looks them up; and the options must
// all be registered before parse() reads the arguments against them. A language asked for on the
// command line overrides the one passed in.
CommandLine::CommandLine(const QStringList &arguments, Language language,
                         const QString &qtTranslations)
    : inRussian(askedLanguage(arguments).value_or(language) == Language::Russian)
{
    // Without them the parser's errors simply stay English.
    loadQtTranslations(qtTexts, qtTranslations);
    // A word after one dash is one option, as in -help, rather than a run
    // of one-letter options, so that a mistyped option is named as typed.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The order of these calls is the order of the lines in the help. An option given a value name
    // takes a value; one without it is a plain switch, and optionWithoutValue() relies on that
    // difference.
    addOption({ QStringLiteral("h"), QStringLiteral("help") },
              QStringLiteral("Show this help and exit."),
              QStringLiteral("Показать эту справку и выйти."));
    addOption({ QStringLiteral("v"), QStringLiteral("version") },
              QStringLiteral("Show the program's version and exit."),
              QStringLiteral("Показать версию программы и выйти."));
    addOption({ QLatin1String(seedOption) },
              QStringLiteral("Draw g and k from seed N (0 to 4294967295), not the clock:\n"
                             "the same N, p, q and presses give the same keys everywhere."),
              QStringLiteral("Выбирать g и k по начальному числу N (0 … 4294967295),\n"
                             "а не по часам: одинаковые N, p, q и нажатия дают\n"
                             "везде одинаковые ключи."),
              QStringLiteral("N"));
    addOption({ QLatin1String(variantOption) },
              QStringLiteral("Open the window with the variant of CODE set, the code\n"
                             "on a task sheet of the class pack."),
              QStringLiteral("Открыть окно с заданным вариантом CODE — кодом с листа\n"
                             "задания из набора вариантов."),
              QStringLiteral("CODE"));
    addOption({ QLatin1String(variantsOption) },
              QStringLiteral("Write variants for N students (1 to 500) into the folder\n"
                             "of --out, with no window."),
              QStringLiteral("Записать варианты для N студентов (1 … 500) в папку\n"
                             "из --out, не открывая окна."),
              QStringLiteral("N"));
    addOption({ QLatin1String(namesOption) },
              QStringLiteral("The same, a variant for each name of FILE\n"
                             "(UTF-8, one name a line)."),
              QStringLiteral("То же, по варианту на каждое имя из файла FILE\n"
                             "(UTF-8, по имени в строке)."),
              QStringLiteral("FILE"));
    addOption({ QLatin1String(outOption) },
              QStringLiteral("The folder for variants.csv, tasks.pdf, answers.pdf\n"
                             "and moodle.xml; made if missing."),
              QStringLiteral("Папка для variants.csv, tasks.pdf, answers.pdf\n"
                             "и moodle.xml; создаётся, если её нет."),
              QStringLiteral("DIR"));
    addOption({ QLatin1String(replaceOption) },
              QStringLiteral("Replace the files of an earlier class pack in that folder;\n"
                             "without it such a folder is refused."),
              QStringLiteral("Заменить прежний набор вариантов в этой папке; без этого\n"
                             "папка с прежним набором не трогается."));
    addOption({ QLatin1String(languageOption) },
              QStringLiteral("Speak LANG, ru or en, whatever the desktop's language."),
              QStringLiteral("Говорить на языке LANG, ru или en, каким бы ни был\n"
                             "язык рабочего стола."),
              QStringLiteral("LANG"));
    parse(arguments);
}

// The program's name in argv[0] stays in the list: QCommandLineParser::parse() skips the first
// entry, and the two scans of the arguments here start at index 1 for the same reason.
QStringList CommandLine::arguments(int argc, char *argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

// The help or the version that never arrived is a failure, or a script
// that reads them would go on with nothing.
int CommandLine::answer() const
{
    // Both texts are attempted whatever happens to the other, but just the first decides the
    // result. A lost standard error leaves nowhere to report to, so its failure is ignored.
    const bool answered = write(stdout, standardOutput);
    write(stderr, standardError);
    if (answered)
        return status;
    write(stderr,
          QStringLiteral("%1: %2\n")
                  .arg(QLatin1String(programName),
                       text(QStringLiteral("the standard output could not be written."),
                            QStringLiteral("не удалось записать стандартный вывод."))));
    return outputError;
}

// Keeps two records of an option: one in the parser, which recognises it, and one in options,
// which carries both descriptions for helpText() and the names and value name for
// optionWithoutValue(). An option added to the parser alone would be missing from the help and
// from the check for missing values.
void CommandLine::addOption(const QStringList &names, const QString &english,
                            const QString &russian, const QString &valueName)
{
    QCommandLineOption option(names);
    option.setValueName(valueName);
    parser.addOption(option);
    options.append({ option, english, russian });
}

// The first problem found is the one reported, as each failed check returns at once. Language,
// seed and variant are checked before help and version, so "--help --seed x" is refused rather
// than answered. The class options come last and are not examined when help or version is asked
// for.
void CommandLine::parse(const QStringList &arguments)
{
    // parse() just reports failure, where process() would print and exit by itself. Unknown
    // options are taken first, so parserError() is left with the errors about values.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            fail(parserError());
        else
            fail(text(QStringLiteral("unknown option '%1'."),
                      QStringLiteral("неизвестный параметр «%1»."))
                         .arg(quoted(dashed(unknown.first()))));
        return;
    }
    // Has to follow a successful parse: it looks for command lines that Qt accepted although an
    // option swallowed its neighbour as a value.
    const QString valueless = optionWithoutValue(arguments);
    if (!valueless.isEmpty()) {
        fail(qtError(missingValue, valueless));
        return;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fail(text(QStringLiteral("unexpected argument '%1'; the program takes none."),
                  QStringLiteral("лишний аргумент «%1»: программа их не принимает."))
                     .arg(quoted(parser.positionalArguments().first())));
        return;
    }
    if (!readLanguage() || !readSeed() || !readVariant())
        return;
    if (parser.isSet(QStringLiteral("help"))) {
        window = false;
        standardOutput = helpText();
    } else if (parser.isSet(QStringLiteral("version"))) {
        window = false;
        standardOutput = QStringLiteral("%1 %2\n").arg(QLatin1String(programName),
                                                       QLatin1String(PAILLIER_VERSION));
    } else if (!readClass()) {
        return;
    }
}

// Qt's parser takes whatever follows an option for its value: the "--"
// that ends the options, as in --seed -- 5, or the next option, as in
// --variants --out x. This is that option as typed, or nothing. A value
// that only begins with a dash, as in --seed -3, stays a value, refused as
// such.
QString CommandLine::optionWithoutValue(const QStringList &arguments) const
{
    const QString end = QStringLiteral("--");
    const auto isOption = [&](const QString &argument) {
        if (argument == end)
            return true;
        // The name ends at the equals sign, so "--out=x" is recognised as an option as well as
        // "--out".
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        for (const Option &entry : options) {
            for (const QString &known : entry.option.names()) {
                if (name == dashed(known) || name == QLatin1Char('-') + known)
                    return true;
            }
        }
        return false;
    };
    // Looks at neighbouring pairs. In "--variants --out x" the second argument is an option and
    // the first expects a value, so "--variants" is returned. In "--help --out x" the first is a
    // switch and passes, and in "--seed=5 --out x" the first equals no bare option name, so it
    // passes too.
    for (int i = 1; i + 1 < arguments.size() && arguments.at(i) != end; ++i) {
        if (!isOption(arguments.at(i + 1)))
            continue;
        for (const Option &entry : options) {
            if (entry.option.valueName().isEmpty())
                continue;
            for (const QString &name : entry.option.names()) {
                if (arguments.at(i) == dashed(name) || arguments.at(i) == QLatin1Char('-') + name)
                    return arguments.at(i);
            }
        }
    }
    return QString();
}

// Only refuses; the language itself was already chosen by askedLanguage(). The refusal is worded
// in whichever language that settled on.
bool CommandLine::readLanguage()
{
    if (!parser.isSet(QLatin1String(languageOption))
        || languageNamed(parser.value(QLatin1String(languageOption))))
        return true;
    fail(text(QStringLiteral("the language must be ru or en, not '%1'."),
              QStringLiteral("язык должен быть ru или en, а не «%1»."))
                 .arg(quoted(parser.value(QLatin1String(languageOption)))));
    return false;
}

// Only digits, so that neither a sign nor a space nor a hexadecimal prefix
// reads as some other seed than the one a teacher wrote on the board.
bool CommandLine::readSeed()
{
    if (!parser.isSet(QLatin1String(seedOption)))
        return true;
    const QString value = parser.value(QLatin1String(seedOption));
    bool digits = !value.isEmpty();
    for (const QChar c : value)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    bool fits = false;
    // Text with anything but digits is never converted, so fits stays false and one test below
    // covers it together with the empty value and numbers too big for 64 bits. The comparison
    // catches the rest: 4294967296 converts well but is one past the largest 32-bit seed. Leading
    // zeros are accepted, so 007 is seed 7.
    const qulonglong seed = digits ? value.toULongLong(&fits) : 0;
    if (!fits || seed > std::numeric_limits<uint>::max()) {
        fail(text(QStringLiteral("the seed must be a whole number from 0 to 4294967295, "
                                 "not '%1'."),
                  QStringLiteral("начальное число должно быть целым от 0 до 4294967295, "
                                 "а не «%1»."))
                     .arg(quoted(value)));
        return false;
    }
    drawSeed = uint(seed);
    return true;
}

// A lab's launcher opens each student's window on a variant: a code that
// does not read is refused before any window opens, with why.
bool CommandLine::readVariant()
{
    if (!parser.isSet(QLatin1String(variantOption)))
        return true;
    const QString value = parser.value(QLatin1String(variantOption));
    const VariantCodeReading reading = readVariantCode(value);
    if (reading.valid()) {
        sheet = codedVariant(reading);
        return true;
    }
    QString english;
    switch (reading.problem) {
    case VariantCodeReading::Empty:
        english = QStringLiteral("the code is empty");
        break;
    case VariantCodeReading::TooShort:
        english = QStringLiteral("the code is too short: %1 of %2 characters")
                          .arg(reading.length)
                          .arg(variantCodeLength);
        break;
    case VariantCodeReading::TooLong:
        english = QStringLiteral("the code is too long: %1 characters, not %2")
                          .arg(reading.length)
                          .arg(variantCodeLength);
        break;
    case VariantCodeReading::UnusedCharacter:
        english = QStringLiteral("no code has '%1' (character %2): codes hold only the digits "
                                 "2-9 and Latin letters other than I, L and O")
                          .arg(reading.character)
                          .arg(reading.position);
        break;
    case VariantCodeReading::WrongCheck:
        english = QStringLiteral("the code has a mistake: its last, check character does not "
                                 "agree with the others");
        break;
    case VariantCodeReading::NoSuchVariant:
    case VariantCodeReading::None:
        english = QStringLiteral("no task sheet has this code");
        break;
    }
    // The English reason is built by the switch above, while verdict() supplies the Russian one.
    // Passing both strings to one arg() call fills the places together, so a "%2" typed inside the
    // code is shown as it is and not taken for a place to fill.
    fail(text(QStringLiteral("the variant '%1' cannot be opened: %2."),
              QStringLiteral("вариант «%1» не открыть: %2."))
                 .arg(quoted(value), text(english, reading.verdict())));
    return false;
}

// The class's files: a count or a names file, and a folder, all read
// before anything is written.
bool CommandLine::readClass()
{
    const bool count = parser.isSet(QLatin1String(variantsOption));
    const bool names = parser.isSet(QLatin1String(namesOption));
    const bool out = parser.isSet(QLatin1String(outOption));
    const bool replace = parser.isSet(QLatin1String(replaceOption));
    // With none of the four class options there is nothing to do, and the run stays one that opens
    // a window.
    if (!count && !names && !out && !replace)
        return true;
    if (sheet) {
        fail(text(QStringLiteral("--variant opens the window; it cannot be given with the "
                                 "options that write a class pack."),
                  QStringLiteral("«--variant» открывает окно и не задаётся вместе с "
                                 "параметрами, которые записывают набор вариантов.")));
        return false;
    }
    if (count && names) {
        fail(text(QStringLiteral("--variants and --names cannot be given together: either a "
                                 "number of students or a names file."),
                  QStringLiteral("«--variants» и «--names» вместе не задаются: либо число "
                                 "студентов, либо файл имён.")));
        return false;
    }
    if (!count && !names) {
        fail(text(QStringLiteral("%1 needs --variants or --names."),
                  QStringLiteral("к «%1» нужен «--variants» или «--names»."))
                     .arg(out ? QStringLiteral("--out") : QStringLiteral("--replace")));
        return false;
    }
    // value() is empty for an option that was not given, so a missing --out and an empty "--out="
    // are refused alike.
    const QString folder = parser.value(QLatin1String(outOption));
    if (folder.isEmpty()) {
        fail(text(QStringLiteral("--variants and --names need --out with the folder for the "
                                 "files."),
                  QStringLiteral("к «--variants» и «--names» нужен «--out» с папкой для "
                                 "файлов.")));
        return false;
    }
    // The checks above cost nothing; the names file is opened only once the options are known to
    // fit together. The folder is stored and the window given up after the students have been
    // read.
    if (!(count ? readCount() : readNames()))
        return false;
    classFolder = folder;
    window = false;
    // Chosen here when --seed is absent, so that writeClassFiles() can rely on drawSeed holding a
    // value. The seed is printed with the written paths, and giving it back through --seed repeats
    // the draw.
    if (!drawSeed)
        drawSeed = QRandomGenerator::global()->generate();
    return true;
}

bool CommandLine::readCount()
{
    const QString value = parser.value(QLatin1String(variantsOption));
    // Three characters at most keep toInt() from overflowing and cover the limit of 500; should
    // mostStudents ever pass 999, this length has to grow with it. "050" is read as 50, while
    // "0500" is refused for its length.
    bool digits = !value.isEmpty() && value.size() <= 3;
    for (const QChar c : value)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int count = digits ? value.toInt() : 0;
    if (count < 1 || count > mostStudents) {
        // The limit is filled in first and the typed value last, so a percent sign in the value is
        // not taken for a place still to be filled.
        fail(text(QStringLiteral("the number of students must be a whole number from 1 to %1, "
                                 "not '%2'."),
                  QStringLiteral("число студентов должно быть целым от 1 до %1, а не «%2»."))
                     .arg(mostStudents)
                     .arg(quoted(value)));
        return false;
    }
    // A counted student has no name, so the list holds one empty string for each; its length
    // carries the count.
    for (int i = 0; i < count; ++i)
        students.append(QString());
    return true;
}

bool CommandLine::readNames()
{
    const QString path = parser.value(QLatin1String(namesOption));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Qt's own reason is English whatever the locale, and says "file to
        // open is a directory" for a folder: the usual causes in words of
        // our own, Qt's only for the rare rest.
        const QFileInfo info(path);
        QString english = file.errorString();
        QString russian = english;
        // The order of these tests matters: a missing file is not readable either, and would be
        // reported as a lack of permission if that were asked first. Where none of them applies,
        // both languages keep Qt's own text.
        if (!info.exists()) {
            english = QStringLiteral("No such file or directory");
            russian = QStringLiteral("такого файла нет");
        } else if (info.isDir()) {
            english = QStringLiteral("it is a folder");
            russian = QStringLiteral("это папка, а не файл");
        } else if (!info.isReadable()) {
            english = QStringLiteral("Permission denied");
            russian = QStringLiteral("нет права его читать");
        }
        fail(text(QStringLiteral("the names file '%1' cannot be read: %2."),
                  QStringLiteral("файл имён «%1» не читается: %2."))
                     .arg(quoted(path), text(english, russian)));
        return false;
    }
    // Stores names only when the whole file was read without a problem; on any other outcome
    // students is left untouched and the run is refused.
    const ClassNames read = readClassNames(file);
    QString english;
    switch (read.problem) {
    case ClassNames::None:
        students = read.names;
        return true;
    case ClassNames::Unreadable:
        english = QStringLiteral("the names file cannot be read");
        break;
    case ClassNames::TooLarge:
        english = QStringLiteral("the names file is larger than 1 MiB");
        break;
    case ClassNames::NulByte:
        english = QStringLiteral("the names file holds a NUL byte (line %1)").arg(read.line);
        break;
    case ClassNames::NotUtf8:
        english = QStringLiteral("the names file is not UTF-8 (line %1)").arg(read.line);
        break;
    case ClassNames::TooLong:
        english = QStringLiteral("the names file holds a name longer than %1 characters (line %2)")
                          .arg(longestName)
                          .arg(read.line);
        break;
    case ClassNames::NoNames:
        english = QStringLiteral("the names file holds no name");
        break;
    case ClassNames::TooMany:
        english = QStringLiteral("the names file holds more than %1 names").arg(mostStudents);
        break;
    }
    // The line number and limits are already in the English text, so the one place left open is
    // the path. The Russian reason comes from reason() and gets the same ending.
    fail(text(english + QStringLiteral(": '%1'."), read.reason() + QStringLiteral(": «%1»."))
                 .arg(quoted(path)));
    return false;
}

// Needs a command line that readClass() accepted, for it dereferences drawSeed. Failures go
// through refuse() and not fail(), since the options were right and pointing to the help would not
// explain them. Every outcome leaves through answer(), whose result is the exit status.
int CommandLine::writeClassFiles()
{
    const ClassPack pack(*drawSeed, classVariants(*drawSeed, students));
    QStringList paths;
    const bool replace = parser.isSet(QLatin1String(replaceOption));
    FileFault fault = pack.write(classFolder, &paths, ClassPack::Progress(), replace);
    // Escaped in place before either language's reason quotes them. englishReason() depends on
    // this: it compares the fault's folder with the escaped class folder, and a raw one containing
    // a newline would no longer match.
    fault.folder = escaped(fault.folder);
    fault.existing = escaped(fault.existing);
    fault.leftover = escaped(fault.leftover);
    // Tested before failed(), so that an earlier pack gets its own message, with its file names,
    // its seed if one is found, and the way to replace it.
    if (!fault.earlierPack.isEmpty()) {
        const QString seed = ClassPack::earlierSeed(classFolder);
        refuse(text(QStringLiteral("the folder '%1' already holds a class pack (%2)%3; nothing "
                                   "was written. To replace it, add --replace."),
                    QStringLiteral("в папке «%1» уже лежит набор вариантов (%2)%3; ничего не "
                                   "записано. Чтобы заменить его, добавьте --replace."))
                       .arg(escaped(classFolder), fault.earlierPack.join(QLatin1String(", ")),
                            seed.isEmpty() ? QString()
                                           : text(QStringLiteral(", seed %1"),
                                                  QStringLiteral(", начальное число %1"))
                                                     .arg(seed)));
    } else if (fault.failed()) {
        refuse(text(QStringLiteral("the files were not written into '%1': %2; the folder is as "
                                   "it was."),
                    QStringLiteral("файлы в папку «%1» не записаны: %2; папка осталась как "
                                   "была."))
                       .arg(escaped(classFolder),
                            inRussian ? fault.reason() : englishReason(fault)));
    } else {
        QStringList shown;
        for (const QString &path : paths)
            shown.append(escaped(path));
        // The seed is filled in before the paths are appended, so a percent sign in a folder's
        // name stays as it is.
        standardOutput = text(QStringLiteral("Seed: %1\n"), QStringLiteral("Начальное число: %1\n"))
                                 .arg(*drawSeed)
                + shown.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    return answer();
}

// The system's English, save where the program knows better: the file that
// stops the write, or what the folder's lock and exchange mean.
QString CommandLine::englishReason(const FileFault &fault) const
{
    // Goes from the particular to the general. A leftover folder is reported whatever the error
    // code says, and the codes for a named file are tried before those that concern the whole
    // folder.
    if (!fault.leftover.isEmpty())
        return QStringLiteral("the folder '%1' left by an interrupted run cannot be removed; "
                              "remove it and try again")
                .arg(fault.leftover);
    if (!fault.existing.isEmpty() && fault.error == EACCES)
        return QStringLiteral("'%1' is write-protected").arg(fault.existing);
    if (!fault.existing.isEmpty() && fault.error == EEXIST)
        return QStringLiteral("'%1' is a device or a pipe, not a file").arg(fault.existing);
    if (fault.error == EWOULDBLOCK)
        return QStringLiteral("another run is writing into the folder; try again when it is "
                              "done");
    if (fault.error == EOPNOTSUPP)
        return QStringLiteral("the folder cannot be exchanged for another in one step (on "
                              "some network file systems, or a mount point), and file by file "
                              "the new pack would mix with the earlier one");
    // The folder is named only when it differs from the one asked for, as the refusal around this
    // reason already names that one.
    if (!fault.folder.isEmpty() && fault.folder != escaped(classFolder))
        return QStringLiteral("%1 (in '%2')").arg(qt_error_string(fault.error), fault.folder);
    return qt_error_string(fault.error);
}

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    // From the start, so that no signal ends the run before its handler
    // can remove this folder.
    PackFolder::removeStagedOnSignals();
    // True for an unset variable as well as an empty one. A directory the session already provides
    // is left in use, and folder then stays empty.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/paillier-XXXXXX";
    // mkdtemp creates the directory for this user alone and writes the name it chose over the X's
    // in the buffer, so pattern holds the real path afterwards. On failure the environment is
    // unchanged and the destructor has nothing to undo.
    if (!::mkdtemp(pattern.data()))
        return;
    folder = pattern;
    qputenv("XDG_RUNTIME_DIR", folder);
    PackFolder::removeOnSignals(folder);
}

// A non-empty folder means that the constructor made it, so a runtime directory belonging to the
// session is never deleted. The variable is unset as well, or it would go on naming a directory
// that is gone.
PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (folder.isEmpty())
        return;
    QDir(QFile::decodeName(folder)).removeRecursively();
    qunsetenv("XDG_RUNTIME_DIR");
}

QString CommandLine::parserError() const
{
    const QString english = parser.errorText();
    for (const char *source : parserErrors) {
        // Splits the pattern around its place and takes what stands between the two pieces. For
        // "Missing value after '--seed'." the pieces are 21 and 2 characters long, the whole is
        // 29, and the 6 left are "--seed".
        const QStringList around = QString::fromLatin1(source).split(QLatin1String("%1"));
        const int length = english.size() - around.first().size() - around.last().size();
        // The length test keeps a text shorter than both pieces together from matching them with
        // overlapping characters. An error that fits no pattern is returned in Qt's English.
        if (length >= 0 && english.startsWith(around.first()) && english.endsWith(around.last()))
            return qtError(source, english.mid(around.first().size(), length));
    }
    return english;
}

// One of the parser's errors in Qt's own Russian, or in its English where
// Qt's translations are missing or the run speaks English: the line that
// follows it is in the run's language, and so is this one.
QString CommandLine::qtError(const char *source, const QString &argument) const
{
    // translate() gives an empty string when the loaded texts lack the message, and the English
    // source then stands in.
    const QString russian = inRussian ? qtTexts.translate(parserContext, source) : QString();
    return (russian.isEmpty() ? QString::fromLatin1(source) : russian).arg(quoted(argument));
}

// A line that says what is wrong and one that points to the help: the whole
// help would bury the line that matters.
void CommandLine::fail(const QString &message)
{
    refuse(message + QLatin1Char('\n')
           + text(QStringLiteral("See --help."), QStringLiteral("См. --help.")));
}

// Replaces any earlier message and adds the program's name and the closing newline, so callers
// pass the text without either. Clearing window is what keeps a refused run from opening one.
void CommandLine::refuse(const QString &message)
{
    window = false;
    status = usageError;
    standardError = QStringLiteral("%1: %2\n").arg(QLatin1String(programName), message);
}

// Goes over the options twice: the first pass builds the left column and finds its widest entry,
// the second pads to that width. The help therefore lines up by itself when an option is added.
QString CommandLine::helpText() const
{
    QStringList columns;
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
    // A description's later lines stand under its first.
    const QString indent(width + 4, QLatin1Char(' '));
    // The indent is the two leading spaces, the column and the two spaces after it. The widest
    // entry, "--language <LANG>", has 17 characters, so continuation lines start after 21 spaces.
    for (int i = 0; i < options.size(); ++i) {
        const Option &entry = options.at(i);
        const QString description =
                text(entry.english, entry.russian)
                        .replace(QLatin1String("\n"), QLatin1Char('\n') + indent);
        help += QStringLiteral("  %1  %2\n").arg(columns.at(i).leftJustified(width), description);
    }
    return help;
}

QString CommandLine::text(const QString &english, const QString &russian) const
{
    return inRussian ? russian : english;
}
