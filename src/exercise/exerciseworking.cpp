// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "exerciseworking.h"

#include "exercise.h"
#include "exercisesteps.h"

QVector<SectionInputs> exerciseSectionInputs(const ExerciseResults &exercise)
{
    QVector<SectionInputs> steps;
    // done() must be asked before stepInputs(), which dereferences results that exist only for a
    // finished step.
    for (const StepInfo &step : exerciseSteps()) {
        if (step.done(exercise))
            steps.append({ QLatin1String(step.id), stepInputs(step.step, exercise) });
    }
    return steps;
}

WorkingSection exerciseSection(const ExerciseResults &exercise, const QString &id)
{
    const std::optional<Step> step = stepOf(id);
    // An unknown id and a step not yet done both give a section with an empty id, title and text.
    if (!step || !stepInfo(*step).done(exercise))
        return {};
    return { id, stepTitle(*step), stepInfo(*step).working(exercise) };
}

QVector<WorkingSection> exerciseSections(const ExerciseResults &exercise)
{
    QVector<WorkingSection> sections;
    // Going through the list of inputs keeps both lists alike in content and order.
    for (const SectionInputs &step : exerciseSectionInputs(exercise))
        sections.append(exerciseSection(exercise, step.id));
    return sections;
}
