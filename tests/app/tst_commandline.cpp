// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "commandline.h"
#include "qttranslations.h"
#include "variantcode.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <signal.h>
#include <sys/stat.h>

// Language must be known to Qt's meta types before addColumn<Language>() and QFETCH can carry it
// in a row; the declaration has to stand at global scope, above the first use.
Q_DECLARE_METATYPE(Language)

namespace {

// Only the first line of each help text: the tests compare the start of an output with it, and
// helpListsEveryOption() checks the list of options.
const QString englishUsage = QStringLiteral("Usage: paillier [options]\n");
const QString russianUsage = QStringLiteral("Использование: paillier [параметры]\n");
const QString englishSee = QStringLiteral("See --help.\n");
const QString russianSee = QStringLiteral("См. --help.\n");
const QString version = QStringLiteral("paillier " PAILLIER_PROJECT_VERSION "\n");
// Qt looks a translation up by its exact English source, so these must match the parser's own
// strings letter for letter. %1 stands for the option.
const char missingValue[] = "Missing value after '%1'.";
const char unexpectedValue[] = "Unexpected value after '%1'.";

// Qt's parser's error in Qt's own Russian wording, read from its
// translations as the program reads them.
QString qtRussian(const char *source, const QString &option)
{
    QTranslator translator;
    // The result of the loading is not looked at here: initTestCase() has already failed the whole
    // run if the translations are missing, and it runs before any function that fills rows.
    loadQtTranslations(translator);
    return translator.translate("QCommandLineParser", source).arg(option);
}

QString qtEnglish(const char *source, const QString &option)
{
    return QString::fromLatin1(source).arg(option);
}

// The built program's end, what it said, and what it left in the folder
// for temporary files.
struct Run
{
    // The defaults are those of a run that failed: runProgram() returns them as they are when it
    // gives up early, and no test expects a status of -1.
    QProcess::ExitStatus how = QProcess::CrashExit;
    int status = -1;
    QString output;
    QString errors;
    QStringList temporary;
};

// The environment of a user without a display, in the given locale.
QProcessEnvironment withoutDisplay(const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the machine running the tests has set is taken out, or a desktop session would give
    // the program a display or a language. LANGUAGE matters most: languageOfEnvironment() puts it
    // over the locale.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                              "QT_DEBUG_PLUGINS", "LANG", "LANGUAGE", "LC_MESSAGES" })
        environment.remove(QLatin1String(name));
    // LC_ALL beats the other locale variables, so this one value decides the language.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    return environment;
}

// As over ssh or from cron: no display and no XDG_RUNTIME_DIR, with a
// private folder for temporary files that must be empty afterwards. The
// program is signalled with kill once it writes beside its --out, in the
// folder watched.
Run runProgram(const QStringList &arguments, const QString &locale, int kill = 0,
               const QString &watched = QString())
{
    Run run;
    // Removed with its contents when the function returns, so what the program left there is
    // listed into the run first.
    QTemporaryDir temporary;
    if (!temporary.isValid())
        return run;
    QProcessEnvironment environment = withoutDisplay(locale);
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PAILLIER_PROGRAM), arguments);
    if (kill != 0) {
        // Hidden is needed, as the staged entries' names start with a dot and would otherwise not
        // be listed.
        const auto staging = [&] {
            return !QDir(watched)
                            .entryList({ QStringLiteral(".paillier-staged-*") },
                                       QDir::AllEntries | QDir::Hidden)
                            .isEmpty();
        };
        // Looks every 20 ms until the staged entry appears. The wait also lets QProcess notice the
        // program's end, so a program that stops early ends the loop instead of hanging it.
        while (process.state() != QProcess::NotRunning && !staging())
            process.waitForFinished(20);
        // A program that has already ended is not signalled, as its process id may by then belong
        // to another.
        if (process.state() != QProcess::NotRunning)
            ::kill(pid_t(process.processId()), kill);
    }
    // Two minutes, as a run may write up to five hundred variants. If they pass, the default Run
    // goes back, and the process object kills the program as it is destroyed.
    if (!process.waitForFinished(120000))
        return run;
    // After a signal the end is CrashExit and the exit code holds the signal's number, which
    // signalLeavesNothing() compares.
    run.how = process.exitStatus();
    run.status = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    // The entries . and .. are left out, so an empty folder gives an empty list; hidden entries
    // count as leftovers.
    run.temporary = QDir(temporary.path())
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return run;
}

bool hasCyrillic(const QString &text)
{
    // One Cyrillic letter is enough: the option's name inside a translated message stays Latin.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

// Tests the command line at two levels: rows that build a CommandLine in this process, with the
// language passed in, and rows that start the built program and look at its streams, status and
// files. QTest calls initTestCase() first, then the slots in this order; a slot x() with an
// x_data() beside it runs once for each row that x_data() adds, and fetches the columns by the
// names given there.
class tst_commandline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void languageOfEnvironment_data();
    void languageOfEnvironment();
    void answers_data();
    void answers();
    void refuses_data();
    void refuses();
    void withoutQtTranslations_data();
    void withoutQtTranslations();
    void helpListsEveryOption();
    void seeds_data();
    void seeds();
    void variants();
    void program_data();
    void program();
    void unwritableOutput_data();
    void unwritableOutput();
    void noDisplay_data();
    void noDisplay();
    void classFiles_data();
    void classFiles();
    void earlierPack_data();
    void earlierPack();
    void signalLeavesNothing_data();
    void signalLeavesNothing();
};

// The expectations below read Qt's Russian wording from its translations;
// they must be there and be Russian, or every such row would pass on
// English text.
void tst_commandline::initTestCase()
{
    QTranslator translator;
    QVERIFY2(loadQtTranslations(translator),
             qPrintable(QStringLiteral("no Qt translations in %1: scripts/setup-deps installs "
                                       "qttranslations5-l10n")
                                .arg(qtTranslationsFolder())));
    // The text must hold a Cyrillic letter, so it was translated, and the option's name, so %1 was
    // filled in.
    for (const char *source : { missingValue, unexpectedValue }) {
        const QString russian = qtRussian(source, QStringLiteral("--seed"));
        QVERIFY2(hasCyrillic(russian), qPrintable(russian));
        QVERIFY(russian.contains(QLatin1String("--seed")));
    }
}

void tst_commandline::languageOfEnvironment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<Language>("language");

    const auto row = [](const char *name, QStringList variables, Language language) {
        QTest::newRow(name) << variables << language;
    };
    // Russian is what the cases with no usable answer fall back to: nothing set, a language the
    // program does not speak, a C locale.
    row("nothing set", {}, Language::Russian);
    row("LANG English", { "LANG=en_GB.UTF-8" }, Language::English);
    row("LANG Russian", { "LANG=ru_RU.UTF-8" }, Language::Russian);
    row("LANG German", { "LANG=de_DE.UTF-8" }, Language::Russian);
    // Only the language part counts: the territory and the modifier after @ are ignored, and a
    // bare "en" is enough.
    row("LANG with a modifier", { "LANG=en_IE@euro" }, Language::English);
    row("LANG bare", { "LANG=en" }, Language::English);
    row("C", { "LANG=C" }, Language::Russian);
    row("C.UTF-8", { "LANG=C.UTF-8" }, Language::Russian);
    row("POSIX", { "LC_ALL=POSIX" }, Language::Russian);
    // LC_ALL comes before LC_MESSAGES, and that before LANG; this row and the next check both
    // steps.
    row("LC_MESSAGES over LANG", { "LANG=ru_RU.UTF-8", "LC_MESSAGES=en_US.UTF-8" },
        Language::English);
    row("LC_ALL over LC_MESSAGES", { "LC_MESSAGES=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8" },
        Language::Russian);
    // A variable set to nothing counts as not set, so LANG decides.
    row("empty LC_ALL passes on", { "LC_ALL=", "LANG=en_US.UTF-8" }, Language::English);
    // LANGUAGE is a list parted by colons, read from the left.
    row("LANGUAGE over the locale", { "LANG=ru_RU.UTF-8", "LANGUAGE=en_GB:ru" }, Language::English);
    // de is passed over as the program does not speak it, ru is taken, and en after it is never
    // reached.
    row("LANGUAGE's first spoken entry", { "LANG=en_US.UTF-8", "LANGUAGE=de:ru:en" },
        Language::Russian);
    // With nothing usable in LANGUAGE the locale decides again: en_US, so English.
    row("LANGUAGE with none spoken", { "LANG=en_US.UTF-8", "LANGUAGE=de:fr" }, Language::English);
    // As gettext: a C locale asks for no translation, LANGUAGE aside.
    row("LANGUAGE under C", { "LC_ALL=C", "LANGUAGE=en" }, Language::Russian);
    // With no locale set, the locale is C, so LANGUAGE is ignored here too.
    row("LANGUAGE without a locale", { "LANGUAGE=en" }, Language::Russian);
}

void tst_commandline::languageOfEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(Language, language);

    // Starts empty rather than as a copy of the system's, so only the row's variables are seen.
    QProcessEnvironment environment;
    // The name is what stands before the first =, the value everything after it: "LC_ALL=" gives
    // an empty value, not a missing variable.
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    // The :: reaches the function under test; without it the name would mean this slot.
    QCOMPARE(::languageOfEnvironment(environment), language);
}

void tst_commandline::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("output");

    const QString help = QStringLiteral("--help");
    // An empty output column stands for the window opening: answers() reads it so.
    QTest::newRow("nothing opens the window") << QStringList() << Language::English << QString();
    QTest::newRow("--version") << QStringList { QStringLiteral("--version") } << Language::English
                               << version;
    QTest::newRow("-v") << QStringList { QStringLiteral("-v") } << Language::English << version;
    QTest::newRow("version in Russian")
            << QStringList { QStringLiteral("--version") } << Language::Russian << version;
    QTest::newRow("--help") << QStringList { help } << Language::English << englishUsage;
    QTest::newRow("-h") << QStringList { QStringLiteral("-h") } << Language::English
                        << englishUsage;
    // A word after one dash is read as a long option, not as the letters h, e, l and p.
    QTest::newRow("-help") << QStringList { QStringLiteral("-help") } << Language::English
                           << englishUsage;
    // Help wins over the version, though -v comes first.
    QTest::newRow("help with version")
            << QStringList { QStringLiteral("-v"), help } << Language::English << englishUsage;
    QTest::newRow("help in Russian") << QStringList { help } << Language::Russian << russianUsage;
    QTest::newRow("English asked on a Russian desktop")
            << QStringList { QStringLiteral("--language"), QStringLiteral("en"), help }
            << Language::Russian << englishUsage;
    // The option works wherever it stands: help comes first here and is still in Russian.
    QTest::newRow("Russian asked on an English desktop")
            << QStringList { help, QStringLiteral("-language=ru") } << Language::English
            << russianUsage;
}

// The arguments after the program's name; the output starts with the given
// text, and nothing goes to standard error.
void tst_commandline::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QString, output);

    const CommandLine line(QStringList { QStringLiteral("paillier") } + arguments, language);
    QCOMPARE(line.opensWindow(), output.isEmpty());
    QCOMPARE(line.exitStatus(), 0);
    QVERIFY2(line.output().startsWith(output), qPrintable(line.output()));
    // Every string starts with the empty one, so the check above proves nothing for such a row.
    if (output.isEmpty())
        QCOMPARE(line.output(), QString());
    QCOMPARE(line.errors(), QString());
}

void tst_commandline::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("see");

    QTest::newRow("long option") << QStringList { QStringLiteral("--colour") } << Language::English
                                 << QStringLiteral("paillier: unknown option '--colour'.\n")
                                 << englishSee;
    QTest::newRow("one letter") << QStringList { QStringLiteral("-x") } << Language::English
                                << QStringLiteral("paillier: unknown option '-x'.\n") << englishSee;
    // The single dash is read as a long option and quoted back with two. Only the option is named,
    // not the word after it, and Qt's own -platform is refused like any unknown option.
    QTest::newRow("word after one dash")
            << QStringList { QStringLiteral("-platform"), QStringLiteral("offscreen") }
            << Language::English << QStringLiteral("paillier: unknown option '--platform'.\n")
            << englishSee;
    // A mistake elsewhere on the line is reported even when help was asked for.
    QTest::newRow("unknown beside help")
            << QStringList { QStringLiteral("--help"), QStringLiteral("--verbose") }
            << Language::English << QStringLiteral("paillier: unknown option '--verbose'.\n")
            << englishSee;
    // --version takes no value, so "=2" is Qt's own error; the program only puts its name in
    // front.
    QTest::newRow("value on a flag")
            << QStringList { QStringLiteral("--version=2") } << Language::English
            << QStringLiteral("paillier: %1\n").arg(qtEnglish(unexpectedValue, "--version"))
            << englishSee;
    QTest::newRow("argument") << QStringList { QStringLiteral("7") } << Language::English
                              << QStringLiteral("paillier: unexpected argument '7'; the program "
                                                "takes none.\n")
                              << englishSee;
    // After a bare -- everything is an argument, so this --help is not an option and shows no
    // help.
    QTest::newRow("after --")
            << QStringList { QStringLiteral("--"), QStringLiteral("--help") } << Language::English
            << QStringLiteral("paillier: unexpected argument '--help'; the program takes none.\n")
            << englishSee;
    QTest::newRow("option in Russian")
            << QStringList { QStringLiteral("--colour") } << Language::Russian
            << QStringLiteral("paillier: неизвестный параметр «--colour».\n") << russianSee;
    QTest::newRow("argument in Russian")
            << QStringList { QStringLiteral("11") } << Language::Russian
            << QStringLiteral("paillier: лишний аргумент «11»: программа их не принимает.\n")
            << russianSee;

    QTest::newRow("no such language")
            << QStringList { QStringLiteral("--language=de") } << Language::English
            << QStringLiteral("paillier: the language must be ru or en, not 'de'.\n") << englishSee;
    // Only the short codes are accepted; the name of a language, given as a word, is not.
    QTest::newRow("no such language in Russian")
            << QStringList { QStringLiteral("--language"), QStringLiteral("English") }
            << Language::Russian
            << QStringLiteral("paillier: язык должен быть ru или en, а не «English».\n")
            << russianSee;
    // The language asked is the one of every refusal, whatever comes first.
    QTest::newRow("refused in the language asked")
            << QStringList { QStringLiteral("--colour"), QStringLiteral("--language"),
                             QStringLiteral("ru") }
            << Language::English << QStringLiteral("paillier: неизвестный параметр «--colour».\n")
            << russianSee;
    QTest::newRow("language without a value")
            << QStringList { QStringLiteral("--language") } << Language::English
            << QStringLiteral("paillier: %1\n").arg(qtEnglish(missingValue, "--language"))
            << englishSee;

    QTest::newRow("seed without a value")
            << QStringList { QStringLiteral("--seed") } << Language::English
            << QStringLiteral("paillier: %1\n").arg(qtEnglish(missingValue, "--seed"))
            << englishSee;
    // In Russian the wording comes from Qt's translations, the pointer to the help from the
    // program itself.
    QTest::newRow("seed without a value in Russian")
            << QStringList { QStringLiteral("--seed") } << Language::Russian
            << QStringLiteral("paillier: %1\n").arg(qtRussian(missingValue, "--seed"))
            << russianSee;
    // Qt's parser would take the "--" for the seed.
    const QString end = QStringLiteral("--");
    // Here the -- may not be used up as the value, and the 5 after it is not taken as the seed.
    QTest::newRow("seed without a value before --")
            << QStringList { QStringLiteral("--seed"), end, QStringLiteral("5") }
            << Language::English
            << QStringLiteral("paillier: %1\n").arg(qtEnglish(missingValue, "--seed"))
            << englishSee;
    QTest::newRow("seed without a value at --")
            << QStringList { QStringLiteral("--seed"), end } << Language::English
            << QStringLiteral("paillier: %1\n").arg(qtEnglish(missingValue, "--seed"))
            << englishSee;
    // The message quotes the option with the single dash it was typed with, unlike the unknown
    // -platform above.
    QTest::newRow("-seed without a value before --")
            << QStringList { QStringLiteral("-seed"), end, QStringLiteral("5") }
            << Language::Russian
            << QStringLiteral("paillier: %1\n").arg(qtRussian(missingValue, "-seed")) << russianSee;
    // A valid seed earlier on the line does not excuse the second one.
    QTest::newRow("second seed without a value before --")
            << QStringList { QStringLiteral("--seed=5"), QStringLiteral("--seed"), end }
            << Language::English
            << QStringLiteral("paillier: %1\n").arg(qtEnglish(missingValue, "--seed"))
            << englishSee;
    // Here the first seed has its value, so -- ends the options as usual and the second --seed is
    // a plain argument.
    QTest::newRow("a seed, then --")
            << QStringList { QStringLiteral("--seed=5"), end, QStringLiteral("--seed") }
            << Language::English
            << QStringLiteral("paillier: unexpected argument '--seed'; "
                              "the program takes none.\n")
            << englishSee;
    // Nor the next option, as in --variants --out x.
    QTest::newRow("count without a value before an option")
            << QStringList { QStringLiteral("--variants"), QStringLiteral("--out"),
                             QStringLiteral("x") }
            << Language::English
            << QStringLiteral("paillier: %1\n").arg(qtEnglish(missingValue, "--variants"))
            << englishSee;
    // An option with its value joined by = is still recognised as an option, not taken as the path
    // of a names file.
    QTest::newRow("names without a value before an option with its value")
            << QStringList { QStringLiteral("--names"), QStringLiteral("--out=x") }
            << Language::Russian
            << QStringLiteral("paillier: %1\n").arg(qtRussian(missingValue, "--names"))
            << russianSee;
    // The flag --replace is not taken for a folder of that name.
    QTest::newRow("folder without a value before a flag")
            << QStringList { QStringLiteral("--variants=2"), QStringLiteral("--out"),
                             QStringLiteral("--replace") }
            << Language::English
            << QStringLiteral("paillier: %1\n").arg(qtEnglish(missingValue, "--out")) << englishSee;
    QTest::newRow("replace alone")
            << QStringList { QStringLiteral("--replace") } << Language::Russian
            << QStringLiteral("paillier: к «--replace» нужен «--variants» или «--names».\n")
            << russianSee;
    // Ten characters from the allowed set, so length and letters pass and only the check character
    // can fail.
    QTest::newRow("variant with a slip")
            << QStringList { QStringLiteral("--variant"), QStringLiteral("22222-22223") }
            << Language::English
            << QStringLiteral("paillier: the variant '22222-22223' cannot be opened: the code "
                              "has a mistake: its last, check character does not agree with "
                              "the others.\n")
            << englishSee;
    QTest::newRow("variant too short in Russian")
            << QStringList { QStringLiteral("--variant=22222") } << Language::Russian
            << QStringLiteral("paillier: вариант «22222» не открыть: код короче: введено знаков "
                              "5 из 10.\n")
            << russianSee;
    // Two characters are also too few, but the forbidden letter is reported first, with its place
    // counted from 1.
    QTest::newRow("variant with a letter O")
            << QStringList { QStringLiteral("--variant=2O") } << Language::English
            << QStringLiteral("paillier: the variant '2O' cannot be opened: no code has 'O' "
                              "(character 2): codes hold only the digits 2-9 and Latin letters "
                              "other than I, L and O.\n")
            << englishSee;
    // The value is there but empty, which is its own error and not a missing value.
    QTest::newRow("variant empty")
            << QStringList { QStringLiteral("--variant=") } << Language::English
            << QStringLiteral("paillier: the variant '' cannot be opened: "
                              "the code is empty.\n")
            << englishSee;
    QTest::newRow("variant with a class pack")
            << QStringList { QStringLiteral("--variant=22222-22222"),
                             QStringLiteral("--variants=3"), QStringLiteral("--out=x") }
            << Language::English
            << QStringLiteral("paillier: --variant opens the window; it cannot be given with the "
                              "options that write a class pack.\n")
            << englishSee;
    // Control characters and those that turn text around, as escapes.
    QTest::newRow("control characters in an argument")
            << QStringList { QStringLiteral("a\nb\x1b[31m\u202Ec\x7f") } << Language::English
            << QStringLiteral("paillier: unexpected argument 'a\\x0ab\\x1b[31m\\u202ec\\x7f'; "
                              "the program takes none.\n")
            << englishSee;
    const auto badSeed = [](const char *value) {
        return QStringLiteral("paillier: the seed must be a whole number from 0 to 4294967295, "
                              "not '%1'.\n")
                .arg(QString::fromUtf8(value));
    };
    // 4294967296 is one more than the largest seed, and the next value does not fit even 64 bits.
    // Among the others are spellings that a lenient number parser could accept: a base prefix, a
    // sign, spaces around, an exponent, and U+0665, which Unicode counts as a digit five. Only
    // plain decimal digits pass.
    for (const char *value : { "", "-1", "4294967296", "99999999999999999999", "seven", "0x10",
                               "+5", " 5", "5 ", "1e3", "\u0665" }) {
        QTest::addRow("seed '%s'", value)
                << QStringList { QStringLiteral("--seed"), QString::fromUtf8(value) }
                << Language::English << badSeed(value) << englishSee;
    }
    // With = the value is there, though empty, so this is a bad seed and not a missing value as
    // for a bare --seed.
    QTest::newRow("seed given as --seed=") << QStringList { QStringLiteral("--seed=") }
                                           << Language::English << badSeed("") << englishSee;
    // Joined by =, the -- is the value itself and does not end the options.
    QTest::newRow("seed given as --seed=--") << QStringList { QStringLiteral("--seed=--") }
                                             << Language::English << badSeed("--") << englishSee;
    QTest::newRow("bad seed beside help")
            << QStringList { QStringLiteral("--help"), QStringLiteral("--seed=x") }
            << Language::English << badSeed("x") << englishSee;
    // A word that starts with a dash is taken as the value here, where an option of the program
    // would not be; the check of the number then refuses it.
    QTest::newRow("seed in Russian")
            << QStringList { QStringLiteral("--seed"), QStringLiteral("-3") } << Language::Russian
            << QStringLiteral("paillier: начальное число должно быть целым от 0 до 4294967295, "
                              "а не «-3».\n")
            << russianSee;

    // An argument quoted back is cut to its first 40 characters; a
    // character beyond the Basic Multilingual Plane is never split.
    const QString digits = QString(131000, QLatin1Char('7'));
    // What is left of the long value; the mark … after it shows that something was cut.
    const QString forty = QString(40, QLatin1Char('7'));
    QTest::newRow("long seed") << QStringList { QStringLiteral("--seed"), digits }
                               << Language::English
                               << QStringLiteral("paillier: the seed must be a whole number from 0 "
                                                 "to 4294967295, not '%1…'.\n")
                                          .arg(forty)
                               << englishSee;
    QTest::newRow("long seed in Russian")
            << QStringList { QStringLiteral("--seed=") + digits } << Language::Russian
            << QStringLiteral("paillier: начальное число должно быть целым от 0 до 4294967295, "
                              "а не «%1…».\n")
                       .arg(forty)
            << russianSee;
    // At the limit nothing is cut, so no … is added.
    QTest::newRow("seed of exactly 40 characters")
            << QStringList { QStringLiteral("--seed"), forty } << Language::English
            << badSeed(forty.toLatin1().constData()) << englishSee;
    // This character takes two UTF-16 units. After 39 letters its first half would be the 40th
    // unit, so a plain cut at 40 would split it; the cut moves back to 39.
    const QString clef = QStringLiteral("\U0001D11E");
    QTest::newRow("long seed cut before a pair of surrogates")
            << QStringList { QStringLiteral("--seed"), QString(39, QLatin1Char('x')) + clef + clef }
            << Language::English
            << QStringLiteral("paillier: the seed must be a whole number from 0 to 4294967295, "
                              "not '%1…'.\n")
                       .arg(QString(39, QLatin1Char('x')))
            << englishSee;
    // The two dashes count towards the 40, so 38 letters are left.
    QTest::newRow("long option") << QStringList { QStringLiteral("--")
                                                  + QString(500, QLatin1Char('o')) }
                                 << Language::English
                                 << QStringLiteral("paillier: unknown option '--%1…'.\n")
                                            .arg(QString(38, QLatin1Char('o')))
                                 << englishSee;
    // The word with its space is 6 characters: seven of them make 42, and the cut at 40 leaves six
    // whole and the first four letters of the seventh. Letters are counted, not their UTF-8 bytes.
    QTest::newRow("long argument")
            << QStringList { QStringLiteral("слово ").repeated(100) } << Language::Russian
            << QStringLiteral("paillier: лишний аргумент «%1…»: программа их не принимает.\n")
                       .arg(QStringLiteral("слово ").repeated(7).left(40))
            << russianSee;
}

// Standard error holds the message and a line that points to the help,
// never the whole help.
void tst_commandline::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QString, message);
    QFETCH(QString, see);

    const CommandLine line(QStringList { QStringLiteral("paillier") } + arguments, language);
    QVERIFY(!line.opensWindow());
    // Status 2 marks a command line that was refused; a failure to write the output or to open a
    // display gives 1 in the tests below.
    QCOMPARE(line.exitStatus(), 2);
    QCOMPARE(line.output(), QString());
    // Compared whole, so a help text added to the error would fail here.
    QCOMPARE(line.errors(), message + see);
}

void tst_commandline::withoutQtTranslations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing value")
            << QStringList { QStringLiteral("--seed") } << qtEnglish(missingValue, "--seed");
    QTest::newRow("unexpected value")
            << QStringList { QStringLiteral("--help=yes") } << qtEnglish(unexpectedValue, "--help");
    // Qt's parser does not report this case by itself, so the row checks that the message falls
    // back to English on this path as well.
    QTest::newRow("missing value before --")
            << QStringList { QStringLiteral("--seed"), QStringLiteral("--"), QStringLiteral("5") }
            << qtEnglish(missingValue, "--seed");
}

// Where Qt's translations are not installed, the parser's own English
// stands, in a Russian locale too.
void tst_commandline::withoutQtTranslations()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // An empty folder takes the place of the one with Qt's translations, whatever the machine has
    // installed.
    const QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const CommandLine line(QStringList { QStringLiteral("paillier") } + arguments,
                           Language::Russian, empty.path());
    QCOMPARE(line.exitStatus(), 2);
    // The line from Qt is in English and the pointer to the help in Russian, since that one is the
    // program's own text.
    const QString expected = QStringLiteral("paillier: %1\n%2").arg(message, russianSee);
    QVERIFY2(line.errors().startsWith(expected), qPrintable(line.errors()));
}

void tst_commandline::helpListsEveryOption()
{
    // The whole list is compared with the end of the output, with its columns and line breaks, so
    // a new or reworded option must be changed here in both languages.
    const CommandLine english(QStringList { QStringLiteral("paillier"), QStringLiteral("-h") },
                              Language::English);
    QVERIFY2(english.output().endsWith(QStringLiteral(
                     "\nOptions:\n"
                     "  -h, --help         Show this help and exit.\n"
                     "  -v, --version      Show the program's version and exit.\n"
                     "  --seed <N>         Draw g and k from seed N (0 to 4294967295), not the "
                     "clock:\n"
                     "                     the same N, p, q and presses give the same keys "
                     "everywhere.\n"
                     "  --variant <CODE>   Open the window with the variant of CODE set, the code\n"
                     "                     on a task sheet of the class pack.\n"
                     "  --variants <N>     Write variants for N students (1 to 500) into the "
                     "folder\n"
                     "                     of --out, with no window.\n"
                     "  --names <FILE>     The same, a variant for each name of FILE\n"
                     "                     (UTF-8, one name a line).\n"
                     "  --out <DIR>        The folder for variants.csv, tasks.pdf, answers.pdf\n"
                     "                     and moodle.xml; made if missing.\n"
                     "  --replace          Replace the files of an earlier class pack in that "
                     "folder;\n"
                     "                     without it such a folder is refused.\n"
                     "  --language <LANG>  Speak LANG, ru or en, whatever the desktop's "
                     "language.\n")),
             qPrintable(english.output()));

    // The value names N, CODE, FILE, DIR and LANG stay Latin in the Russian help, so the columns
    // of both lists line up.
    const CommandLine russian(QStringList { QStringLiteral("paillier"), QStringLiteral("-h") },
                              Language::Russian);
    QVERIFY2(russian.output().endsWith(QStringLiteral(
                     "\nПараметры:\n"
                     "  -h, --help         Показать эту справку и выйти.\n"
                     "  -v, --version      Показать версию программы и выйти.\n"
                     "  --seed <N>         Выбирать g и k по начальному числу N (0 … "
                     "4294967295),\n"
                     "                     а не по часам: одинаковые N, p, q и нажатия дают\n"
                     "                     везде одинаковые ключи.\n"
                     "  --variant <CODE>   Открыть окно с заданным вариантом CODE — кодом с листа\n"
                     "                     задания из набора вариантов.\n"
                     "  --variants <N>     Записать варианты для N студентов (1 … 500) в папку\n"
                     "                     из --out, не открывая окна.\n"
                     "  --names <FILE>     То же, по варианту на каждое имя из файла FILE\n"
                     "                     (UTF-8, по имени в строке).\n"
                     "  --out <DIR>        Папка для variants.csv, tasks.pdf, answers.pdf\n"
                     "                     и moodle.xml; создаётся, если её нет.\n"
                     "  --replace          Заменить прежний набор вариантов в этой папке; без "
                     "этого\n"
                     "                     папка с прежним набором не трогается.\n"
                     "  --language <LANG>  Говорить на языке LANG, ru или en, каким бы ни был\n"
                     "                     язык рабочего стола.\n")),
             qPrintable(russian.output()));
}

void tst_commandline::seeds_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Wider than a seed, as the column holds 4294967295 and also -1 for none.
    QTest::addColumn<qint64>("seed");

    QTest::newRow("no seed: the clock") << QStringList() << qint64(-1);
    QTest::newRow("--seed N") << QStringList { QStringLiteral("--seed"), QStringLiteral("42") }
                              << qint64(42);
    QTest::newRow("--seed=N") << QStringList { QStringLiteral("--seed=42") } << qint64(42);
    QTest::newRow("-seed N") << QStringList { QStringLiteral("-seed"), QStringLiteral("42") }
                             << qint64(42);
    QTest::newRow("zero") << QStringList { QStringLiteral("--seed=0") } << qint64(0);
    QTest::newRow("largest") << QStringList { QStringLiteral("--seed=4294967295") }
                             << qint64(4294967295);
    // Leading zeros do not change the value: 007 is 7.
    QTest::newRow("leading zeros") << QStringList { QStringLiteral("--seed=007") } << qint64(7);
    QTest::newRow("the last one given")
            << QStringList { QStringLiteral("--seed=1"), QStringLiteral("--seed=2") } << qint64(2);
}

// A good seed opens the window and is handed to it; -1 stands for none.
void tst_commandline::seeds()
{
    QFETCH(QStringList, arguments);
    QFETCH(qint64, seed);

    const CommandLine line(QStringList { QStringLiteral("paillier") } + arguments,
                           Language::English);
    QVERIFY(line.opensWindow());
    QCOMPARE(line.exitStatus(), 0);
    QCOMPARE(line.errors(), QString());
    // Presence is compared on its own, as a seed of 0 must count as given.
    QCOMPARE(line.seed().has_value(), seed >= 0);
    // Read only when there is one, as an empty optional has no value to give.
    if (seed >= 0)
        QCOMPARE(qint64(*line.seed()), seed);
}

// A good code opens the window with its variant, spaced or in small
// letters as a student types it, and beside a teacher's seed.
void tst_commandline::variants()
{
    // The code of the third variant of the class with seed 20894.
    const QString code = variantCode(20894, 3);
    // The second spelling is the same code in small letters and without its hyphen.
    for (const QString &typed : { code, code.toLower().remove(QLatin1Char('-')) }) {
        const CommandLine line(QStringList { QStringLiteral("paillier"), QStringLiteral("--seed=7"),
                                             QStringLiteral("--variant"), typed },
                               Language::English);
        QVERIFY(line.opensWindow());
        QCOMPARE(line.exitStatus(), 0);
        QCOMPARE(line.errors(), QString());
        // The seed given on the line is kept as it is and does not replace the one behind the
        // code.
        QCOMPARE(line.seed(), std::optional<uint>(7));
        QVERIFY(line.variant());
        QCOMPARE(line.variant()->number, 3);
        // The code comes back in its printed form, whichever spelling was typed.
        QCOMPARE(line.variant()->code, code);
        // The value must match that of the third and last variant of a class made afresh from the
        // same numbers, so a code opens what the class got.
        QCOMPARE(line.variant()->key.g, classVariants(20894, 3).last().key.g);
    }
    const CommandLine none(QStringList { QStringLiteral("paillier") }, Language::English);
    QVERIFY(!none.variant());
}

void tst_commandline::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("version") << QStringList { QStringLiteral("--version") }
                             << QStringLiteral("en_GB.UTF-8") << 0 << version << QString();
    QTest::newRow("help") << QStringList { QStringLiteral("--help") }
                          << QStringLiteral("en_GB.UTF-8") << 0 << englishUsage << QString();
    QTest::newRow("help in Russian")
            << QStringList { QStringLiteral("--help") } << QStringLiteral("ru_RU.UTF-8") << 0
            << russianUsage << QString();
    QTest::newRow("wrong option") << QStringList { QStringLiteral("--bogus") }
                                  << QStringLiteral("en_GB.UTF-8") << 2 << QString()
                                  << QStringLiteral("paillier: unknown option '--bogus'.\n")
                    + englishSee;
    QTest::newRow("wrong option in Russian")
            << QStringList { QStringLiteral("--bogus") } << QStringLiteral("ru_RU.UTF-8") << 2
            << QString()
            << QStringLiteral("paillier: неизвестный параметр «--bogus».\n") + russianSee;
    // Qt's own errors are in the run's language, as the pointer to the help
    // that follows them.
    for (const char *locale : { "en_GB.UTF-8", "en_US" }) {
        QTest::addRow("seed without a value in %s", locale)
                << QStringList { QStringLiteral("--seed") } << QString::fromLatin1(locale) << 2
                << QString()
                << QStringLiteral("paillier: %1\n").arg(qtEnglish(missingValue, "--seed"))
                        + englishSee;
    }
    // A C locale asks for no language: the program's own, Russian.
    for (const char *locale : { "C", "C.UTF-8", "POSIX" }) {
        QTest::addRow("seed without a value in %s", locale)
                << QStringList { QStringLiteral("--seed") } << QString::fromLatin1(locale) << 2
                << QString()
                << QStringLiteral("paillier: %1\n").arg(qtRussian(missingValue, "--seed"))
                        + russianSee;
    }
    QTest::newRow("seed without a value in Russian")
            << QStringList { QStringLiteral("--seed") } << QStringLiteral("ru_RU.UTF-8") << 2
            << QString()
            << QStringLiteral("paillier: %1\n").arg(qtRussian(missingValue, "--seed")) + russianSee;
    // One past the largest seed must be refused, not wrapped round to 0.
    QTest::newRow("malformed seed")
            << QStringList { QStringLiteral("--seed"), QStringLiteral("4294967296") }
            << QStringLiteral("en_GB.UTF-8") << 2 << QString()
            << QStringLiteral("paillier: the seed must be a whole number from 0 to 4294967295, "
                              "not '4294967296'.\n")
                    + englishSee;
    QTest::newRow("bad variant")
            << QStringList { QStringLiteral("--variant"), QStringLiteral("22222-2222Z") }
            << QStringLiteral("en_GB.UTF-8") << 2 << QString()
            << QStringLiteral("paillier: the variant '22222-2222Z' cannot be opened: the code has "
                              "a mistake: its last, check character does not agree with the "
                              "others.\n")
                    + englishSee;
    // Joined by =, the -1 reaches the check of the number as a value and is not read as an option.
    QTest::newRow("malformed seed in Russian")
            << QStringList { QStringLiteral("--seed=-1") } << QStringLiteral("ru_RU.UTF-8") << 2
            << QString()
            << QStringLiteral("paillier: начальное число должно быть целым от 0 до 4294967295, "
                              "а не «-1».\n")
                    + russianSee;
}

// The built program, with no display at all: it answers on the right stream
// with the right status, and the text arrives intact in the locale's coding.
void tst_commandline::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcess process;
    // The row's locale is the only sign of a language that the program gets.
    process.setProcessEnvironment(withoutDisplay(locale));
    process.start(QStringLiteral(PAILLIER_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(30000));
    // Checked before the code, which after a crash would hold a signal's number.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    // Read as UTF-8 under every locale of the rows, C and POSIX included, so that is what the
    // program must write.
    const QString standardOutput = QString::fromUtf8(process.readAllStandardOutput());
    const QString standardError = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(standardOutput.startsWith(output), qPrintable(standardOutput));
    QVERIFY2(standardError.startsWith(errors), qPrintable(standardError));
    // An empty expectation matches any text above, so this is the check that nothing strayed onto
    // the other stream.
    QCOMPARE(standardOutput.isEmpty(), output.isEmpty());
    QCOMPARE(standardError.isEmpty(), errors.isEmpty());
}

void tst_commandline::unwritableOutput_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errors");

    const QString english = QStringLiteral("paillier: the standard output could not be written.\n");
    // Writing to /dev/full fails as on a disk with no room left, often only when a buffer is
    // flushed; >&- starts the program with no standard output; /dev/null accepts everything and
    // shows that a redirection alone is no error.
    for (const char *argument : { "--help", "--version" }) {
        QTest::addRow("%s to a full disk", argument)
                << QString::fromLatin1(argument) << QStringLiteral("en_GB.UTF-8")
                << QStringLiteral(">/dev/full") << 1 << english;
        QTest::addRow("%s with standard output closed", argument)
                << QString::fromLatin1(argument) << QStringLiteral("en_GB.UTF-8")
                << QStringLiteral(">&-") << 1 << english;
        QTest::addRow("%s to /dev/null", argument)
                << QString::fromLatin1(argument) << QStringLiteral("en_GB.UTF-8")
                << QStringLiteral(">/dev/null") << 0 << QString();
    }
    QTest::newRow("help to a full disk in Russian")
            << QStringLiteral("--help") << QStringLiteral("ru_RU.UTF-8")
            << QStringLiteral(">/dev/full") << 1
            << QStringLiteral("paillier: не удалось записать стандартный вывод.\n");
}

// The help or the version that cannot be written is a failure, said on
// standard error.
void tst_commandline::unwritableOutput()
{
    QFETCH(QString, argument);
    QFETCH(QString, locale);
    QFETCH(QString, redirection);
    QFETCH(int, status);
    QFETCH(QString, errors);

    QProcess process;
    process.setProcessEnvironment(withoutDisplay(locale));
    // The shell is needed for the redirection. The program and the option go in as $0 and $1, so
    // their quoting does not depend on what they hold, and exec puts the program in the shell's
    // place, so that the exit seen below is its own.
    process.start(QStringLiteral("/bin/sh"),
                  { QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1\" ") + redirection,
                    QStringLiteral(PAILLIER_PROGRAM), argument });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), errors);
}

void tst_commandline::noDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("error");

    const QString advice = QStringLiteral(
            "Start the program in a desktop session, or with QT_QPA_PLATFORM=offscreen for "
            "scripts.\n");
    const QString russianAdvice =
            QStringLiteral("Запустите программу в графическом сеансе или, для сценариев, с "
                           "QT_QPA_PLATFORM=offscreen.\n");
    const QStringList garbage { QStringLiteral("DISPLAY=garbage") };
    const QStringList wayland { QStringLiteral("QT_QPA_PLATFORM=wayland") };

    // The message gives the platform Qt tried and the two display variables, each with its value
    // or as not set.
    QTest::newRow("no DISPLAY") << QStringList() << QStringLiteral("en_GB.UTF-8")
                                << QStringLiteral("No graphical display: Qt could not start its "
                                                  "platform 'xcb' (DISPLAY is not set, "
                                                  "WAYLAND_DISPLAY is not set). ")
                    + advice;
    QTest::newRow("no DISPLAY in Russian")
            << QStringList() << QStringLiteral("ru_RU.UTF-8")
            << QStringLiteral("Нет графического дисплея: Qt не смог запустить платформу «xcb» "
                              "(DISPLAY не задана, WAYLAND_DISPLAY не задана). ")
                    + russianAdvice;
    QTest::newRow("DISPLAY that is none")
            << garbage << QStringLiteral("en_GB.UTF-8")
            << QStringLiteral("No graphical display: Qt could not start its platform 'xcb' "
                              "(DISPLAY=garbage, WAYLAND_DISPLAY is not set). ")
                    + advice;
    QTest::newRow("DISPLAY that is none in Russian")
            << garbage << QStringLiteral("ru_RU.UTF-8")
            << QStringLiteral("Нет графического дисплея: Qt не смог запустить платформу «xcb» "
                              "(DISPLAY=garbage, WAYLAND_DISPLAY не задана). ")
                    + russianAdvice;
    // The platform named is the one asked for, not xcb.
    QTest::newRow("Wayland without a compositor")
            << wayland << QStringLiteral("en_GB.UTF-8")
            << QStringLiteral("No graphical display: Qt could not start its platform 'wayland' "
                              "(DISPLAY is not set, WAYLAND_DISPLAY is not set). ")
                    + advice;
    QTest::newRow("Wayland without a compositor in Russian")
            << wayland << QStringLiteral("ru_RU.UTF-8")
            << QStringLiteral("Нет графического дисплея: Qt не смог запустить платформу "
                              "«wayland» (DISPLAY не задана, WAYLAND_DISPLAY не задана). ")
                    + russianAdvice;
}

// The built program where Qt can open no window: one line and status 1,
// not Qt's abort. No compositor's socket can be in an empty runtime folder.
void tst_commandline::noDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, locale);
    QFETCH(QString, error);

    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment variables = withoutDisplay(locale);
    // A folder of its own, as without WAYLAND_DISPLAY a client still looks for the default socket
    // in the runtime folder.
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Added after withoutDisplay(), which would take DISPLAY and QT_QPA_PLATFORM out again.
    for (const QString &variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));

    QProcess process;
    process.setProcessEnvironment(variables);
    // Without arguments the program would open its window, which is what cannot work here.
    process.start(QStringLiteral(PAILLIER_PROGRAM), QStringList());
    QVERIFY(process.waitForFinished(30000));
    // Qt's own abort would show as CrashExit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    // Compared whole, so a line from Qt beside the program's own would fail it.
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), error);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

void tst_commandline::classFiles_data()
{
    // %1 in the arguments and texts stands for the test's own folder, which is made only when
    // classFiles() runs and puts it in.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // The English locale, not C, which asks for no language and would give Russian.
    const QString c = QStringLiteral("en_GB.UTF-8");
    const QString ru = QStringLiteral("ru_RU.UTF-8");
    const QString out = QStringLiteral("%1/out");
    const QString written = QStringLiteral("%1/out/variants.csv\n%1/out/tasks.pdf\n"
                                           "%1/out/answers.pdf\n%1/out/moodle.xml\n");
    QTest::newRow("a count") << QStringList { "--variants", "3", "--seed", "5", "--out", out } << c
                             << 0 << QStringLiteral("Seed: 5\n") + written << QString();
    // The largest seed must be printed back whole.
    QTest::newRow("names in Russian")
            << QStringList { "--seed=4294967295", "--names", "%1/names.txt", "--out", out } << ru
            << 0 << QStringLiteral("Начальное число: 4294967295\n") + written << QString();
    // The program picks the seed, so its value cannot be foreseen and only the label is compared;
    // classFiles() still checks the four paths.
    QTest::newRow("no seed") << QStringList { "--variants", "1", "--out", out } << c << 0
                             << QStringLiteral("Seed: ") << QString();

    // What was typed wrong, with a pointer to the help; what could not be
    // written, with what the folder holds now.
    const auto refusal = [&](const char *name, const QStringList &arguments, const QString &locale,
                             const QString &message) {
        QTest::newRow(name) << arguments << locale << 2 << QString()
                            << QStringLiteral("paillier: ") + message + QStringLiteral("\n")
                        + (locale == ru ? russianSee : englishSee);
    };
    // Without the pointer to the help, as the command line itself was right.
    const auto unwritten = [&](const char *name, const QStringList &arguments,
                               const QString &locale, const QString &message) {
        QTest::newRow(name) << arguments << locale << 2 << QString()
                            << QStringLiteral("paillier: ") + message + QStringLiteral("\n");
    };
    // 0 and 501 are the nearest values outside the range; 05000 is 5000 once read as a number, so
    // its leading zero does not bring it in; +5 is refused for its sign.
    for (const char *count : { "0", "501", "x", "+5", "05000", "" }) {
        refusal(qPrintable(QStringLiteral("count '%1'").arg(QLatin1String(count))),
                { "--variants", count, "--out", out }, c,
                QStringLiteral("the number of students must be a whole number from 1 to 500, "
                               "not '%1'.")
                        .arg(QLatin1String(count)));
    }
    refusal("count in Russian", { "--variants=-3", "--out", out }, ru,
            QStringLiteral("число студентов должно быть целым от 1 до 500, а не «-3»."));
    refusal("both", { "--variants", "3", "--names", "%1/names.txt", "--out", out }, c,
            QStringLiteral("--variants and --names cannot be given together: either a number "
                           "of students or a names file."));
    refusal("no folder", { "--variants", "3" }, c,
            QStringLiteral("--variants and --names need --out with the folder for the files."));
    refusal("only a folder", { "--out", out }, ru,
            QStringLiteral("к «--out» нужен «--variants» или «--names»."));
    refusal("no names file", { "--names", "%1/none.txt", "--out", out }, c,
            QStringLiteral("the names file '%1/none.txt' cannot be read: No such file or "
                           "directory."));
    refusal("no names file in Russian", { "--names", "%1/none.txt", "--out", out }, ru,
            QStringLiteral("файл имён «%1/none.txt» не читается: такого файла нет."));
    refusal("a folder for names", { "--names", "%1", "--out", out }, ru,
            QStringLiteral("файл имён «%1» не читается: это папка, а не файл."));
    // The file has two lines, one empty and one of a single space: neither counts as a name.
    refusal("empty names file", { "--names", "%1/empty.txt", "--out", out }, ru,
            QStringLiteral("в файле имён нет ни одного имени: «%1/empty.txt»."));
    refusal("names in another encoding", { "--names", "%1/cp1251.txt", "--out", out }, c,
            QStringLiteral("the names file is not UTF-8 (line 1): '%1/cp1251.txt'."));
    refusal("a NUL byte", { "--names", "%1/nul.txt", "--out", out }, c,
            QStringLiteral("the names file holds a NUL byte (line 3): '%1/nul.txt'."));
    refusal("a NUL byte in Russian", { "--names", "%1/nul.txt", "--out", out }, ru,
            QStringLiteral("в файле имён нулевой байт (строка 3): «%1/nul.txt»."));
    // 101 characters on the second line, one over the limit.
    refusal("a long name", { "--names", "%1/long.txt", "--out", out }, c,
            QStringLiteral("the names file holds a name longer than 100 characters (line 2): "
                           "'%1/long.txt'."));
    // /dev/zero never ends, so the reading itself must stop at the limit. Its bytes are NUL too,
    // yet the size is what is reported. Where there is no such device, the rows are left out.
    if (QFileInfo::exists(QStringLiteral("/dev/zero"))) {
        refusal("an endless names file", { "--names", "/dev/zero", "--out", out }, c,
                QStringLiteral("the names file is larger than 1 MiB: '/dev/zero'."));
        refusal("an endless names file in Russian", { "--names", "/dev/zero", "--out", out }, ru,
                QStringLiteral("файл имён больше 1 МиБ: «/dev/zero»."));
    }
    // names.txt is a file, so no folder can be made in it.
    unwritten("a file for the folder", { "--variants", "2", "--out", "%1/names.txt/out" }, c,
              QStringLiteral("the files were not written into '%1/names.txt/out': Not a "
                             "directory; the folder is as it was."));
    unwritten("a file for the folder in Russian",
              { "--variants", "2", "--out", "%1/names.txt/out" }, ru,
              QStringLiteral("файлы в папку «%1/names.txt/out» не записаны: в пути "
                             "«%1/names.txt/out» вместо папки стоит файл; папка осталась как "
                             "была."));
    // The folders made for it go with a refusal too.
    const QString tooLong = QStringLiteral("%1/x1/x2/") + QString(256, QLatin1Char('y'));
    // Names of more than 255 bytes are refused by the usual file systems, so x1 and x2 can be made
    // and the last folder cannot. tooLong is joined on and not put in with arg(), which would fill
    // the %1 that classFiles() still needs.
    unwritten("a name too long", { "--variants", "2", "--out", tooLong }, c,
              QStringLiteral("the files were not written into '") + tooLong
                      + QStringLiteral("': File name too long; the folder is as it was."));
}

// The built program writes a class's files without a display, or refuses
// with status 2 and leaves the folder as it was.
void tst_commandline::classFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // Short, so that no path in a message is cut.
    QTemporaryDir folder(QStringLiteral("/tmp/cl-XXXXXX"));
    QVERIFY(folder.isValid());
    // False if the file does not open or not every byte was taken; the file is closed as the
    // lambda returns, before the program reads it.
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write("names.txt", "Иванов Иван\nПетрова Анна\n"));
    QVERIFY(write("empty.txt", "\n \n"));
    QVERIFY(write("cp1251.txt", "\xC8\xE2\xE0\xED\n"));
    // The length is given, as the literal holds a NUL and would otherwise end there: a, CR, b, CR,
    // NUL, c, CR make 7.
    QVERIFY(write("nul.txt", QByteArray("a\rb\r\0c\r", 7)));
    QVERIFY(write("long.txt", "a\n" + QByteArray(101, 'b') + "\n"));
    // Taken after the input files are written, so any difference later is the program's doing.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    for (QString &argument : arguments)
        argument.replace(QLatin1String("%1"), folder.path());

    const Run run = runProgram(arguments, locale);
    QCOMPARE(run.how, QProcess::NormalExit);
    QCOMPARE(run.status, status);
    output.replace(QLatin1String("%1"), folder.path());
    errors.replace(QLatin1String("%1"), folder.path());
    QVERIFY2(run.output.startsWith(output), qPrintable(run.output));
    QCOMPARE(run.errors, errors);
    // Nothing may stay in TMPDIR, on success or on a refusal.
    QCOMPARE(run.temporary, QStringList());
    const QString standardOutput = run.output;
    const QStringList after = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    // After a refusal not even the out folder or one on the way to it may remain.
    if (status != 0) {
        QCOMPARE(after, before);
        return;
    }
    // The listing is sorted by name and out comes after nul.txt, so it can be added at the end.
    QCOMPARE(after, QStringList(before) << QStringLiteral("out"));
    // The first line is the seed; the rest are the paths printed.
    const QStringList paths = standardOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    QCOMPARE(paths.size(), 4);
    // The paths are used as printed, so they must be complete and lead to files with something in
    // them.
    for (const QString &path : paths)
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
}

void tst_commandline::earlierPack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("errors");
    // The message names the earlier pack's seed, 5, though the second run asks for 6, so it has to
    // come from what is in the folder.
    QTest::newRow("refused") << QStringLiteral("en_GB.UTF-8") << false
                             << QStringLiteral("paillier: the folder '%1' already holds a class "
                                               "pack (variants.csv, tasks.pdf, answers.pdf, "
                                               "moodle.xml), seed 5; nothing was written. To "
                                               "replace it, add --replace.\n");
    QTest::newRow("refused in Russian")
            << QStringLiteral("ru_RU.UTF-8") << false
            << QStringLiteral("paillier: в папке «%1» уже лежит набор вариантов (variants.csv, "
                              "tasks.pdf, answers.pdf, moodle.xml), начальное число 5; ничего не "
                              "записано. Чтобы заменить его, добавьте --replace.\n");
    QTest::newRow("replaced") << QStringLiteral("en_GB.UTF-8") << true << QString();
}

// A folder that holds an earlier pack, its answer key readable by the
// teacher alone, in a folder of the teacher's group, with a newline in its
// name: refused unless --replace, which keeps both permissions. Printed
// paths show the newline as an escape.
void tst_commandline::earlierPack()
{
    QFETCH(QString, locale);
    QFETCH(bool, replace);
    QFETCH(QString, errors);

    QTemporaryDir root(QStringLiteral("/tmp/ep-XXXXXX"));
    QVERIFY(root.isValid());
    // The real name has a newline, the shown one the four characters \x0a in its place.
    const QString out = root.filePath(QStringLiteral("a\nb"));
    const QString shown = root.filePath(QStringLiteral("a\\x0ab"));
    const Run first = runProgram({ "--variants", "2", "--seed", "5", "--out", out }, locale);
    QCOMPARE(first.status, 0);
    QCOMPARE(first.errors, QString());
    // The path in the output is the escaped one, so each printed path still takes one line.
    QVERIFY2(first.output.contains(shown + QStringLiteral("/variants.csv\n")),
             qPrintable(first.output));
    const QString csv = QDir(out).filePath(QStringLiteral("variants.csv"));
    // Permissions other than a new file or folder would usually get, so that losing them shows.
    QVERIFY(::chmod(QFile::encodeName(csv).constData(), 0600) == 0);
    QVERIFY(::chmod(QFile::encodeName(out).constData(), 0750) == 0);
    QFile earlier(csv);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QByteArray earlierBytes = earlier.readAll();
    // Closed and later opened again by name: a handle kept open would go on reading the old file
    // if a new one was put in its place.
    earlier.close();

    // Another seed, so the new files must differ from the old.
    QStringList arguments { "--variants", "2", "--seed", "6", "--out", out };
    if (replace)
        arguments.append(QStringLiteral("--replace"));
    const Run second = runProgram(arguments, locale);
    QCOMPARE(second.errors, QString(errors).replace(QLatin1String("%1"), shown));
    QCOMPARE(second.status, replace ? 0 : 2);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    // The bytes differ exactly when the pack was replaced.
    QCOMPARE(earlier.readAll() != earlierBytes, replace);
    QFile xml(QDir(out).filePath(QStringLiteral("moodle.xml")));
    QVERIFY(xml.open(QIODevice::ReadOnly));
    // A second file is looked at too, so the pack must change together or not at all.
    QVERIFY(xml.readAll().contains(replace ? "/seed 6<" : "/seed 5<"));
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(csv).constData(), &status), 0);
    // The mask drops the bits for the kind of file and leaves the permissions. A refusal must not
    // touch them, and a replacement must carry them over.
    QCOMPARE(int(status.st_mode & 07777), 0600);
    QCOMPARE(::stat(QFile::encodeName(out).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), 0750);
    // Four files and nothing else, so neither staged files nor old copies stay behind.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
    // Nor does anything stay beside the folder, where the writing is staged.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("a\nb") });
}

void tst_commandline::signalLeavesNothing_data()
{
    QTest::addColumn<int>("signal");
    // The first three signals can be caught, so the program has a chance to remove its files
    // before it ends.
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    // No program can clean up after this one: the next run does.
    QTest::newRow("SIGKILL") << int(SIGKILL);
}

// A signal in the middle of a run of five hundred variants, once it has
// begun writing beside its folder: the run ends as the signal ends a
// program, and nothing of it is left, nor the folder made for it.
void tst_commandline::signalLeavesNothing()
{
    QFETCH(int, signal);
    // Both the folder asked for and the staged files lie in here, so root is also the folder
    // watched.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Not made beforehand, so the program must make it and take it away again.
    const QString out = root.filePath(QStringLiteral("class"));
    const Run killed = runProgram({ "--variants", "500", "--out", out },
                                  QStringLiteral("en_GB.UTF-8"), signal, root.path());
    // A program that caught the signal and then called exit() would show NormalExit: it has to let
    // the signal end it after tidying up.
    QCOMPARE(killed.how, QProcess::CrashExit);
    QCOMPARE(killed.status, signal);
    // The paths and the seed are not printed for a run that did not finish.
    QCOMPARE(killed.output, QString());
    QCOMPARE(killed.errors, QString());
    const QStringList left =
            QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // For a signal that can be caught, both places must be empty.
    if (signal != SIGKILL) {
        QCOMPARE(left, QStringList());
        QCOMPARE(killed.temporary, QStringList());
        return;
    }
    // Here nothing could be tidied, and two entries stay. Were there none, the next run would have
    // nothing to clear and the check below would prove little.
    QVERIFY2(left.size() == 2, qPrintable(left.join(QLatin1Char(' '))));
    // The same --out, so this run meets what the killed one left. It also has to succeed without
    // --replace, as no finished pack is there.
    const Run next = runProgram({ "--variants", "1", "--out", out }, QStringLiteral("en_GB.UTF-8"));
    QCOMPARE(next.status, 0);
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("class") });
}

// No application object is made, so the tests themselves need no display; QProcess manages without
// an event loop here because its waiting calls do the work.
QTEST_APPLESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
