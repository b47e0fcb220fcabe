// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef CHECKSTEPS_H
#define CHECKSTEPS_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

struct ExerciseResults;

// A known slip that gives a wrong number: the number it gives and one
// sentence naming it, with the numbers, that never states the right one.
struct Slip
{
    int64_t value = 0;
    QString text;
};

// One number a student works out by hand and types in to check it: its
// stable id ("lambda", "euclid/2/coefficient" …), the heading of its part of
// the exercise, its Russian label (also its name for a screen reader), the
// number the program computed, and a hint: the step's formula with the
// numbers of this exercise put in, which leads to the number without
// giving it away.
struct CheckStep
{
    QString id;
    QString section;
    QString label;
    int64_t expected = 0;
    QString hint;
    // What the student is given before this step, if anything: where
    // Euclid's table starts.
    QString note;
    // Only Euclid's coefficients go below zero, and μ's x before it is
    // reduced: only there does an explanation mention the minus. Any entry
    // reads a typed minus, and judges the number.
    bool mayBeNegative = false;
    // The numbers the step is worked out from (its part of the exercise's
    // inputs): an answer given under other inputs belongs to another
    // exercise, even where its right number happens to be the same.
    QByteArray inputs;
    // The working's line up to the entry. "{id|letter}" stands for the
    // number of the step id once it is right or shown, and for its letter
    // until then; every other number is given and written out.
    QString before;
    // The entry follows the one before it on the same line (a row of
    // Euclid's table).
    bool continues = false;
    // A modular power or μ is asked either as its lines or as one entry:
    // group is that result's id, whole marks the one-entry form. The last
    // line and the one entry share the result's id, and so its answer.
    QString group;
    bool whole = false;
    // The exponent in binary: the digits 0 and 1, read as written.
    bool binary = false;
    QVector<Slip> slips;
};

// Every intermediate number of the steps done so far, in the order of the
// exercise, each power and μ in both its forms. A result that is not on
// screen has no steps.
QVector<CheckStep> checkSteps(const ExerciseResults &exercise);
// The numbers of one part, under its heading, for a part that is done.
void keyChecks(QVector<CheckStep> &steps, const QString &section, const ExerciseResults &exercise);
void cipherChecks(QVector<CheckStep> &steps, const QString &section,
                  const ExerciseResults &exercise);
void decryptionChecks(QVector<CheckStep> &steps, const QString &section,
                      const ExerciseResults &exercise);
void firstPropertyChecks(QVector<CheckStep> &steps, const QString &section,
                         const ExerciseResults &exercise);
void secondPropertyChecks(QVector<CheckStep> &steps, const QString &section,
                          const ExerciseResults &exercise);

// How the student's first number for a step fared: right, wrong, or
// revealed with «Показать» before any was entered; Unchecked while nothing
// has been entered or revealed.
struct CheckResult
{
    enum Verdict { Unchecked, Right, Wrong, Shown };

    QString id;
    QString label;
    int64_t expected = 0;
    // The student's first number as typed, empty for Unchecked and Shown.
    QString firstEntry;
    Verdict first = Unchecked;
    // The slip the first entry was recognised as, if any.
    QString firstSlip;
    // Where the entry stands now: right, shown, or still to do.
    Verdict current = Unchecked;
    // Asked in the form chosen now: a first entry of the other form (a
    // power's lines under «только ответ», or its one entry without) still
    // counts, but is not left to do.
    bool asked = true;
};

// How the check stands: entries right at the first try of those tried,
// entries the program showed, and entries asked now and neither right nor
// shown yet. The one count of the score, for the screen and the report.
struct CheckScore
{
    int right = 0;
    int tried = 0;
    int shown = 0;
    int left = 0;
};
CheckScore checkScore(const QVector<CheckResult> &results);

// What a wrong number tells the student: the slip it comes from, if it is
// a known one, or else the step's formula. Both hold every number still to
// be found as a blank (see fillBlanks).
QString wrongHint(const CheckStep &step, int64_t value);
// A line or hint with its blanks, "[[id|letter]]", filled in: known(id)
// gives the number of step id as the check writes it once that number is
// found (right or shown), and nothing until then, when the letter stands.
// "[[id|letter|=]]" reads "letter = number" once found, the letter alone
// before; "[[id|letter|()]]" brackets a negative number, as an operand.
QString fillBlanks(const QString &text, const std::function<QString(const QString &)> &known);
// A step's number as the student writes it: binary digits for an exponent.
QString answerText(const CheckStep &step);

// A typed number as the check reads it: ASCII digits with an optional
// leading minus, either the hyphen or the minus sign. Anything else is no
// number.
bool readEntry(const QString &text, int64_t &value);
// Why a text typed for a step is no number the check can judge, in words
// for beside the entry, or nothing: for a number, an empty text or a lone
// minus still being typed. The text is kept as typed either way.
QString entryFault(const CheckStep &step, const QString &text);
// The most digits a typed number has.
constexpr int entryDigits = 18;

#endif // CHECKSTEPS_H
