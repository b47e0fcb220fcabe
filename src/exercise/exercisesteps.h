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
#include <optional>

struct ExerciseResults;

// The parts of the exercise, in its order.
enum class Step { Pair, Key, K, Cipher, Decryption, First, Second };

// Everything the program knows of one part, in one row: the working window's
// anchor and title, the check's heading, whether the part is done, the
// numbers its working is computed from (a part whose numbers are unchanged
// has the same text, so a live view need not set it again), its working
// (which the report sets on paper) and the entries of its check.
struct StepInfo
{
    Step step;
    const char *id;
    const char *title;
    const char *checkTitle;
    bool (*done)(const ExerciseResults &);
    QByteArray (*inputs)(const ExerciseResults &);
    WorkingText (*working)(const ExerciseResults &);
    // Null where the part has nothing to work out by hand.
    void (*check)(QVector<CheckStep> &, const QString &, const ExerciseResults &);
};

const std::array<StepInfo, 7> &exerciseSteps();
const StepInfo &stepInfo(Step step);
std::optional<Step> stepOf(const QString &id);
QString stepId(Step step);
QString stepTitle(Step step);
QString stepCheckTitle(Step step);

#endif // EXERCISESTEPS_H
