// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef EXERCISESTEPS_H
#define EXERCISESTEPS_H

#include "checksteps.h"
#include "workingtext.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

struct ExerciseResults;

// The parts of the exercise, in its order.
enum class Step { Pair, Key, K, Cipher, Decryption, First, Second };

// Everything the program knows of one part, in one row: the working window's
// anchor and title, the check's heading, whether the part is done, the
// numbers its results are computed from and what else its working tells,
// its working (which the report sets on paper) and the entries of its check.
struct StepInfo
{
    Step step;
    const char *id;
    const char *title;
    const char *checkTitle;
    bool (*done)(const ExerciseResults &);
    // Those of the part before it, and its own.
    QByteArray (*numbers)(const ExerciseResults &);
    // Null where the working tells nothing beyond the numbers: for the
    // key, the pair's check and the draws refused; for k, whether it was
    // typed.
    QByteArray (*told)(const ExerciseResults &);
    WorkingText (*working)(const ExerciseResults &);
    // Null where the part has nothing to work out by hand.
    void (*check)(QVector<CheckStep> &, const QString &, const ExerciseResults &);
};

// The one fingerprint of a step's inputs, for a step that is done. An
// answer of the check belongs to stepNumbers(): a number typed under other
// numbers belongs to another exercise. A text shown of the step is a
// function of stepInputs(): where they are unchanged a view need not set
// it again.
QByteArray stepNumbers(Step step, const ExerciseResults &exercise);
QByteArray stepInputs(Step step, const ExerciseResults &exercise);
// Numbers of a part of a step, written as stepNumbers() writes them.
QByteArray fingerprint(std::initializer_list<int64_t> values);

const std::array<StepInfo, 7> &exerciseSteps();
const StepInfo &stepInfo(Step step);
std::optional<Step> stepOf(const QString &id);
QString stepId(Step step);
QString stepTitle(Step step);
QString stepCheckTitle(Step step);

#endif // EXERCISESTEPS_H
