// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include "classvariants.h"
#include "language.h"
#include "qttranslations.h"
#include "wholefile.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

// What the program was asked on its command line. It is read before any
// application object exists, so that --help and --version answer on a
// machine without a display; the help speaks the program's language, the
// desktop's or the one of --language, and so do the program's own errors
// and the errors that Qt's parser words itself (in Qt's Russian when Qt's
// translations are in the given folder), so that no message mixes the two.
// A teacher's --seed fixes the window's random draws.
class CommandLine
{
public:
    explicit CommandLine(const QStringList &arguments, Language language = languageOfEnvironment(),
                         const QString &qtTranslations = qtTranslationsFolder());

    static QStringList arguments(int argc, char *argv[]);

    // False once the command line has been answered (help, version or an
    // error): the program then ends with answer() and opens no window.
    bool opensWindow() const { return window; }
    int exitStatus() const { return status; }
    QString output() const { return standardOutput; }
    QString errors() const { return standardError; }
    // The language of the help, of the program's own refusals and of the
    // windows and files: the one asked with --language, else the given one.
    Language language() const { return inRussian ? Language::Russian : Language::English; }
    bool speaksRussian() const { return inRussian; }
    // The seed given with --seed, or none: then the clock seeds the draws.
    std::optional<uint> seed() const { return drawSeed; }
    // The task sheet's variant given with --variant, to be set in the
    // window; the draws stay the seed's.
    std::optional<ClassVariant> variant() const { return sheet; }

    // A teacher's --variants or --names with --out: the class's files are
    // to be written, with no window, once an application object exists.
    bool writesClassFiles() const { return !classFolder.isEmpty(); }
    // Writes them and returns the exit status, the paths on standard output
    // or, when they could not be written, why on standard error.
    int writeClassFiles();

    // Writes the answer to standard output and standard error and returns
    // the exit status, 1 when the standard output could not take its part.
    int answer() const;

private:
    struct Option
    {
        QCommandLineOption option;
        QString english;
        QString russian;
    };

    void addOption(const QStringList &names, const QString &english, const QString &russian,
                   const QString &valueName = QString());
    void parse(const QStringList &arguments);
    QString optionWithoutValue(const QStringList &arguments) const;
    bool readLanguage();
    bool readSeed();
    bool readVariant();
    bool readClass();
    bool readCount();
    bool readNames();
    QString parserError() const;
    QString qtError(const char *source, const QString &argument) const;
    void fail(const QString &message);
    void refuse(const QString &message);
    QString englishReason(const FileFault &fault) const;
    QString helpText() const;
    QString text(const QString &english, const QString &russian) const;

    bool inRussian;
    QTranslator qtTexts;
    QCommandLineParser parser;
    QList<Option> options;
    bool window = true;
    int status = 0;
    std::optional<uint> drawSeed;
    std::optional<ClassVariant> sheet;
    QString classFolder;
    QStringList students;
    QString standardOutput;
    QString standardError;
};

// Where no XDG_RUNTIME_DIR is set (ssh, cron), Qt warns and makes a folder
// of its own in /tmp: a run that writes the class's files gets a private one
// instead, removed when the run ends, by a signal too. Made first, it also
// sets up the handling of SIGINT, SIGTERM and SIGHUP for the run.
class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder &) = delete;
    PrivateRuntimeFolder &operator=(const PrivateRuntimeFolder &) = delete;

private:
    QByteArray folder;
};

#endif // COMMANDLINE_H
