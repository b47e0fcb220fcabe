// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef EXERCISEWORKING_H
#define EXERCISEWORKING_H

#include "workingtext.h"

#include <QByteArray>
#include <QString>
#include <QVector>

struct ExerciseResults;

// One step of the exercise as the working window and the report show it:
// its anchor, its Russian title and its working.
struct WorkingSection
{
    QString id;
    QString title;
    WorkingText text;
};

// Every step done so far, in the order of the exercise, each with the very
// numbers of the tooltips and every modular power expanded bit by bit.
// Results not on screen have no section.
QVector<WorkingSection> exerciseSections(const ExerciseResults &exercise);

// A step done so far, by its id, with the numbers its working is computed
// from: every working is a function of them, so a step whose numbers are
// unchanged has the same text and a live view need not set it again.
struct SectionInputs
{
    QString id;
    QByteArray numbers;
};

QVector<SectionInputs> exerciseSectionInputs(const ExerciseResults &exercise);
// The step with that id, which exerciseSectionInputs names.
WorkingSection exerciseSection(const ExerciseResults &exercise, const QString &id);

#endif // EXERCISEWORKING_H
