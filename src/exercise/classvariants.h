// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef CLASSVARIANTS_H
#define CLASSVARIANTS_H

#include "working.h"

#include <QByteArray>
#include <QIODevice>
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
    // The code a student opens the variant by (variantCode).
    QString code;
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
// "variant" and "name"; the code comes last.
const QVector<VariantColumn> &variantColumns();

// The five tasks' titles, 1 … 5.
QString variantTaskTitle(int task);

const int mostStudents = 500;

// The generator of a class's draws: splitmix64 (Steele, Lea and Flood, 2014),
// written out here so that a seed gives the same numbers under either Qt, on
// every compiler and platform. Its 64-bit state starts from the whole 32-bit
// seed, so no two seeds share a sequence. Each draw is the top 31 bits of the
// next output, a number from 0 to 2^31 − 1 as a Draw gives it.
class ClassDraws
{
public:
    explicit ClassDraws(uint32_t seed) : state(seed) { }

    int operator()()
    {
        state += 0x9e3779b97f4a7c15u;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return int((z ^ (z >> 31)) >> 33);
    }

private:
    uint64_t state;
};

// The students' variants, the same for the same seed and list everywhere.
// They are drawn from a ClassDraws of their own, so the window's draws of g
// and k (nextDraw) are left as they were. For each student in turn it
// draws: the pair of primes among the pairs not yet handed out (all of them
// again once every pair has been), whether p is the smaller of the two or
// the larger, g until the key accepts one (generateKey), k, M, k′, m′ and r.
QVector<ClassVariant> classVariants(uint seed, int count);
QVector<ClassVariant> classVariants(uint seed, const QStringList &names);

// The pairs 11 ≤ p < q ≤ 97 that have a key, ascending.
QVector<QPair<int32_t, int32_t>> classPairs();

// The longest name, as the report's dialog takes it, and the largest names
// file: a class's list is a few kilobytes.
const int longestName = 100;
const int mostNamesBytes = 1 << 20;

// The names of a names file: UTF-8, one a line (LF, CRLF or CR), each
// trimmed, its runs of white space made one space and its control, bidi
// control and zero-width characters taken out; lines left with nothing
// visible are skipped. None when the file will not do, why, and at which
// line (counted from 1, blank lines too) where the fault has one.
struct ClassNames
{
    enum Problem { None, Unreadable, TooLarge, NulByte, NotUtf8, TooLong, NoNames, TooMany };
    QStringList names;
    Problem problem = None;
    int line = 0;
    // Why, in Russian.
    QString reason() const;
};
ClassNames readClassNames(const QByteArray &bytes);
// The same from an open file, of which no more than mostNamesBytes + 1
// bytes are read: a file whose size shows it too large is not read at all.
ClassNames readClassNames(QIODevice &file);

// variants.csv: UTF-8 after a byte-order mark, a header and one row a
// variant, quoted as RFC 4180 has it; a name a spreadsheet would take for a
// formula is written after an apostrophe.
QByteArray variantsCsv(const QVector<ClassVariant> &variants);
// moodle.xml: a category for the seed, relative to the bank it is imported
// into, and one cloze question a variant, its name at most
// longestQuestionName characters.
const int longestQuestionName = 255;
QByteArray moodleXml(uint seed, const QVector<ClassVariant> &variants);

// What a task sheet and a quiz question say of C and λ below the numbers.
QString variantGivenFacts();

// «Код варианта: K7M2Q-9XRTA».
QString variantCodeLine(const ClassVariant &variant);

// «Вариант 3 — Иванов Иван», or «Вариант 3» without a name.
QString variantTitle(const ClassVariant &variant);

#endif // CLASSVARIANTS_H
