// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WHOLEFILE_H
#define WHOLEFILE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Why a file could not be written: the system's error number and the
// folder the file was to go into, or the file itself when it is the file
// already there that stops the write. No error, no fault.
struct FileFault
{
    int error = 0;
    QString folder;
    QString existing;
    // The files of an earlier class pack that stop a new one being written
    // over it unasked.
    QStringList earlierPack;
    // The hidden folder an interrupted run left beside the pack's folder,
    // when it cannot be taken away: nothing new is written while it stays.
    QString leftover;

    bool failed() const { return error != 0; }
    // The name itself is what the file system refused (too long, or a
    // character it does not take): another name in the same folder may do.
    bool concernsName() const;
    // The cause in Russian, from the kind of error, with the folder; the
    // system's own text only where no kind fits.
    QString reason() const;
};

// Writes bytes to path whole or not at all: into a new file beside it, each
// write's count checked and what is left written again until the system
// says why it stops, then flushed to disk and renamed over path in one step.
// On failure whatever was at path is left exactly as it was and the new file
// is removed. Only a file is replaced, and only one the user may write to,
// as QSaveFile has it: not a folder, a device or a write-protected file. A
// path that is a symbolic link writes the file it points to; a file replaced
// keeps its permissions. A file-size limit (ulimit -f) ends the write with
// its error instead of ending the program.
FileFault writeWholeFile(const QString &path, const QByteArray &bytes);

// writeWholeFile's first half: the bytes in a new file of a short hidden
// name in folder, flushed to disk, with the given permissions (none, -1: as
// the umask has them). Its path goes into *temporary, for the caller to
// rename; on failure nothing is left.
FileFault writeTemporary(const QString &folder, const QByteArray &bytes, int mode,
                         QString *temporary);

#endif // WHOLEFILE_H
