// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef CLASSPACK_H
#define CLASSPACK_H

#include "classvariants.h"
#include "wholefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What a teacher takes from one seed for a class: variants.csv, tasks.pdf
// (a page a student), answers.pdf (the key) and moodle.xml. Rendering needs
// a QGuiApplication but no window, and may run in a thread of its own.
class ClassPack
{
public:
    ClassPack(uint seed, const QVector<ClassVariant> &variants);

    uint seed() const { return drawSeed; }
    const QVector<ClassVariant> &variants() const { return students; }

    QByteArray tasksPdf() const;
    QByteArray answersPdf() const;

    // The four names, in the order they are written and reported.
    static QStringList fileNames();

    // Steps of write(), for a progress bar.
    static const int steps = 5;
    using Progress = std::function<void(int step)>;

    // Writes the four files into folder, made if missing, as one unit (see
    // PackFolder): afterwards the folder holds the whole earlier set or the
    // whole new one, and on failure nothing else of the run is left, nor a
    // folder made for it; the fault says why. Unless replace, a folder that
    // holds any of the four already is refused, the files named in the
    // fault. The paths written, in the order of fileNames(), go into *paths.
    FileFault write(const QString &folder, QStringList *paths = nullptr,
                    const Progress &progress = Progress(), bool replace = false) const;

    // The seed of the set already in folder, as its moodle.xml names it, or
    // nothing.
    static QString earlierSeed(const QString &folder);

private:
    uint drawSeed;
    QVector<ClassVariant> students;
};

#endif // CLASSPACK_H
