// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef REPORT_H
#define REPORT_H

#include "checksteps.h"
#include "wholefile.h"

#include <QByteArray>
#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <QTextDocument>

class Exercise;
struct ExerciseResults;

// Whose report it is, as the student typed it before saving or printing:
// kept by the window while the program runs, never on disk. Any part may be
// empty.
struct ReportAuthor
{
    QString name;
    QString group;
    QString variant;

    bool isEmpty() const { return name.isEmpty() && group.isEmpty() && variant.isEmpty(); }
};

// The lab report a student hands in: whose it is, the program and its
// version, when the report was made, a summary of every answer to hold
// against the teacher's key, the teacher's seed if one was given, the primes, the
// working of every step done so far, each modular power expanded in full,
// and how the student's first number fared for each step checked by hand.
// One document, whether saved as a PDF or printed.
class Report
{
public:
    // The exercise as it stands, with how the student's numbers fared.
    explicit Report(const Exercise &exercise);
    Report(const Exercise &exercise, const QVector<CheckResult> &checks,
           const QDateTime &made = QDateTime::currentDateTime());
    Report(const Exercise &exercise, const ReportAuthor &author);
    // variant: what the exercise says of the task sheet's variant opened
    // (Exercise::VariantStanding::text()), on page 1 under whose it is.
    Report(const ExerciseResults &exercise, const QVector<CheckResult> &checks,
           const QDateTime &made = QDateTime::currentDateTime(),
           const ReportAuthor &author = ReportAuthor(), const QString &variant = QString());

    const QTextDocument &document() const { return text; }

    // The report as a PDF, rendered in memory: A4 unless another page is
    // asked for.
    QByteArray pdf(const QPageLayout &page = a4()) const;
    // Writes the PDF whole or not at all (writeWholeFile): on failure
    // whatever was at path before stays as it was, and the fault says why.
    FileFault write(const QString &path, const QPageLayout &page = a4()) const;
    // The same, with the reason in Russian in *error.
    bool save(const QString &path, QString *error = nullptr) const;

    // The page of a saved report: A4, portrait.
    static QPageLayout a4();

    // Where a report goes unless the student says otherwise: the user's
    // documents folder, or the home folder, whichever is a folder that can be
    // written to. When neither is, path is the documents folder that Qt
    // reports, which may not exist, and problem says in Russian why neither
    // will do. Nothing is created on the way.
    struct Folder
    {
        QString path;
        QString problem;
    };
    static Folder defaultFolder();
    // «Отчёт Пэйе 2026-12-16.pdf»: the date in ASCII digits and ISO order,
    // whatever the locale.
    static QString fileName(const QDate &date = QDate::currentDate());
    // «Отчёт Пэйе — Иванов Иван — вариант 7 — 2026-12-16.pdf», leaving out
    // what the author left empty (the group stays on the page only): one
    // file name whatever was typed, never a path, and short enough for any
    // file system. With neither a name nor a variant, the name above.
    static QString fileName(const ReportAuthor &author, const QDate &date = QDate::currentDate());
    // That name in the default folder.
    static QString defaultPath(const QDate &date = QDate::currentDate());
    static QString defaultPath(const ReportAuthor &author,
                               const QDate &date = QDate::currentDate());

private:
    QTextDocument text;
};

#endif // REPORT_H
