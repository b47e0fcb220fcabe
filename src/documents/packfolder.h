// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef PACKFOLDER_H
#define PACKFOLDER_H

#include "wholefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A set of files put into a folder as one unit: at every moment the folder
// holds the whole earlier set or the whole new one. The new set is written
// into a hidden folder beside the target, which also gets a hard link to
// every other file the target holds (a names file, say), and the two
// folders change names in one step (renameat2's RENAME_EXCHANGE); then the
// earlier content, now under the hidden name, is removed. The target's
// subfolders move across just before the exchange. Where the exchange or the
// staging folder cannot be had, a folder that holds no earlier set takes the
// files one by one, each taken out again on a failure; one that does is
// refused. One run at a time writes
// into a folder: the folder itself is locked, and a second run is refused.
//
// Open, write each file, place; whatever is not placed when the object goes
// is removed, and the folders it made with it.
class PackFolder
{
public:
    // The steps at which a failure can be injected.
    enum Step { MakeFolder, Lock, Stage, CarryOver, WriteFile, Exchange, WriteThrough, Clear };

    PackFolder(const QString &folder, const QStringList &names);
    ~PackFolder();
    PackFolder(const PackFolder &) = delete;
    PackFolder &operator=(const PackFolder &) = delete;

    // Makes the folder if missing, locks it, removes what a killed run
    // staged beside it, and refuses files it may not replace: a folder or
    // device under a set's name, a write-protected file, and, unless
    // replace, any file of an earlier set (named in the fault).
    FileFault open(bool replace);
    // The file of the given index, written into the staging folder; one
    // that is a symbolic link is written through to the file it points to.
    FileFault write(int index, const QByteArray &bytes);
    // Puts the whole set in place, or leaves the folder as it was.
    FileFault place();
    // The files' paths in the folder as it was given.
    QStringList paths() const;

    // The set's files already in folder.
    static QStringList earlierFiles(const QString &folder, const QStringList &names);

    // SIGINT, SIGTERM and SIGHUP remove what the current run has staged and
    // then end the program as the signal would have; one that arrives while
    // the set is being put in place waits until it is.
    static void removeStagedOnSignals();
    // An empty folder of the run's own that such a signal removes too.
    static void removeOnSignals(const QByteArray &folder);

    // A test's seam: the error a step fails with (0: none), asked once at
    // each step, and for each file written and each file renamed on its
    // own.
    using Fault = std::function<int(Step step)>;
    static void injectFaults(const Fault &fault);

private:
    struct Through
    {
        QString temporary;
        QString target;
        QString backup;
    };

    FileFault fault(int error, const QString &existing = QString()) const;
    FileFault lock();
    FileFault removeStale();
    FileFault checkEarlier(bool replace);
    FileFault stage();
    FileFault carryOver();
    FileFault exchange();
    bool moveBack();
    FileFault writeThrough();
    void addThrough(const QString &temporary, const QString &destination);
    void unregister();

    QString given;
    QString shown;
    QStringList names;
    QStringList made;
    QString target;
    QByteArray parentPath;
    QByteArray base;
    QByteArray stageName;
    int parentFd = -1;
    int targetFd = -1;
    int stageFd = -1;
    QVector<int> earlierModes;
    QStringList moved;
    QVector<Through> throughs;
    bool staged = false;
    bool exchanged = false;
    bool earlierFound = false;
    // Nothing could be made beside the folder: the files go straight in.
    bool direct = false;
};

#endif // PACKFOLDER_H
