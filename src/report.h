// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef REPORT_H
#define REPORT_H

#include "checksteps.h"

#include <QDateTime>
#include <QString>
#include <QTextDocument>

struct Exercise;

QT_BEGIN_NAMESPACE
class QPrinter;
QT_END_NAMESPACE

// The lab report a student hands in: the program and its version, when the
// report was made, the teacher's seed if one was given, the primes, the
// working of every step done so far, each modular power expanded in full,
// and how the student's first number fared for each step checked by hand.
// One document, whether saved as a PDF or printed.
class Report
{
public:
    explicit Report(const Exercise &exercise, const QVector<CheckResult> &checks = {},
                    const QDateTime &made = QDateTime::currentDateTime());

    const QTextDocument &document() const { return text; }

    // Writes the report as an A4 PDF; on failure says why in *error and
    // leaves whatever was at path before untouched.
    bool save(const QString &path, QString *error = nullptr) const;
    void print(QPrinter *printer) const;

    // «Отчёт Пэйе 2026-12-16.pdf» in the user's documents folder, or in the
    // home folder when there is none.
    static QString defaultPath(const QDate &date = QDate::currentDate());

private:
    QTextDocument text;
};

#endif // REPORT_H
