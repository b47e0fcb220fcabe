// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef CLASSVARIANTS_H
#define CLASSVARIANTS_H

#include "working.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// One student's numbers for the lab: the given ones and every number the
// five tasks ask for, each worked out by the same functions the window uses,
// so that the answer key and the program a student checks with never part.
struct ClassVariant
{
    int number = 0;
    // Empty when the teacher gave only a count.
    QString name;
    // Handed out.
    int32_t p = 0;
    int32_t q = 0;
    int32_t k = 0;
    int32_t m = 0;
    int32_t r = 0;
    // Hidden from the student: C is the cipher text of hiddenM under hiddenK.
    int32_t hiddenK = 0;
    int32_t hiddenM = 0;
    // g, n, n², λ, u, L(u) and μ.
    KeyWorking key {};
    // P(M) with k.
    CipherWorking cipher {};
    // C itself.
    CipherWorking hidden {};
    // D(C).
    DecryptionWorking decryption {};
    FirstPropertyWorking first {};
    SecondPropertyWorking second {};

    PaillierKey paillierKey() const;
};

// One number of a variant as the CSV, the quiz and the answer key name it:
// given (task 0) or asked by task 1 … 5.
struct VariantColumn
{
    const char *csvName;
    // As the sheets and the quiz write it, in HTML.
    const char *label;
    int task;
    int32_t (*value)(const ClassVariant &);

    QString labelText() const { return QString::fromUtf8(label); }
};

// Every number of a variant in the order of the CSV's columns after
// "variant" and "name".
const QVector<VariantColumn> &variantColumns();

// The five tasks' titles, 1 … 5.
QString variantTaskTitle(int task);

const int mostStudents = 500;

// The students' variants, the same for the same seed and list everywhere.
// The calling thread's generator (seedDraws, nextDraw) is seeded once with
// the seed, so the window draws them in a thread of their own. For each
// student in turn it draws: the pair of primes among the pairs not yet
// handed out (all of them again once every pair has been), whether p is the
// smaller of the two or the larger, g until the key accepts one
// (generateKey), k, M, k′, m′ and r.
QVector<ClassVariant> classVariants(uint seed, int count);
QVector<ClassVariant> classVariants(uint seed, const QStringList &names);

// The pairs 11 ≤ p < q ≤ 97 that have a key, ascending.
QVector<QPair<int32_t, int32_t>> classPairs();

// The names of a names file: UTF-8, one a line, blank lines left out, each
// trimmed; none when the file will not do, and why.
struct ClassNames
{
    enum Problem { None, NotUtf8, NoNames, TooMany };
    QStringList names;
    Problem problem = None;
    // Why, in Russian.
    QString reason() const;
};
ClassNames readClassNames(const QByteArray &bytes);

// variants.csv: UTF-8, a header and one row a variant.
QByteArray variantsCsv(const QVector<ClassVariant> &variants);
// moodle.xml: a category for the seed and one cloze question a variant.
QByteArray moodleXml(uint seed, const QVector<ClassVariant> &variants);

// «Вариант 3 — Иванов Иван», or «Вариант 3» without a name.
QString variantTitle(const ClassVariant &variant);

#endif // CLASSVARIANTS_H
