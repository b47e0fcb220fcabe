// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "checksession.h"

#include <QCoreApplication>

#include <utility>

// Keeps a student's answers by step id and judges them against steps computed from the exercise.
// Each entry point goes through answerFor, which starts the answer afresh when the expected number
// or inputs differ. An answer carries two verdicts: the current one, which edit clears and judge
// or reveal sets, and the first, which stays once set and feeds results and score. After the
// exercise changes, exerciseChanged must run, or the cached steps stay those of the old inputs.
CheckSession::CheckSession(const ExerciseResults &exercise) : exercise(exercise) { }

void CheckSession::exerciseChanged()
{
    stepsKnown = false;
    // With nothing typed there is nothing to forget, and the steps wait
    // until the check asks for them.
    if (answers.isEmpty())
        return;
    for (const CheckStep &step : allSteps()) {
        const auto found = answers.find(step.id);
        if (found != answers.end()
            && (found->expected != step.expected || found->inputs != step.inputs))
            answers.erase(found);
    }
}

namespace {

// How many times the program's language has changed.
int wordings = 0;

} // namespace

void CheckSession::rewordAll()
{
    ++wordings;
}

const QVector<CheckStep> &CheckSession::allSteps() const
{
    // A rebuild is due after an exercise change or when the shared language counter has moved past
    // the value this session last saw, so rewordAll need not know the sessions.
    if (!stepsKnown || stepsWorded != wordings) {
        stepCache = checkSteps(exercise);
        stepsKnown = true;
        stepsWorded = wordings;
    }
    return stepCache;
}

bool CheckSession::asked(const CheckStep &step) const
{
    // A step without a group is asked in both forms. Otherwise, for a group not in wholeGroups the
    // comparison is false == false for the line steps, so those are asked and the single entry is
    // not.
    return step.group.isEmpty() || step.whole == wholeGroups.contains(step.group);
}

// The answers of both forms are kept: a first entry of the other form
// still counts.
QVector<CheckStep> CheckSession::steps() const
{
    QVector<CheckStep> shown;
    for (const CheckStep &step : allSteps()) {
        if (asked(step))
            shown.append(step);
    }
    return shown;
}

void CheckSession::setAnswerOnly(const QString &group, bool whole)
{
    if (whole)
        wholeGroups.insert(group);
    else
        wholeGroups.remove(group);
}

CheckSession::Answer CheckSession::answer(const QString &step) const
{
    return answers.value(step);
}

CheckSession::Answer &CheckSession::answerFor(const CheckStep &step)
{
    Answer &found = answers[step.id];
    // The whole answer is dropped, first verdict included, because it was earned under other
    // inputs.
    if (found.expected != step.expected || found.inputs != step.inputs)
        found = Answer();
    found.expected = step.expected;
    found.inputs = step.inputs;
    found.written = answerText(step);
    return found;
}

void CheckSession::edit(const CheckStep &step, const QString &text)
{
    Answer &edited = answerFor(step);
    edited.text = text;
    edited.current = CheckResult::Unchecked;
}

bool CheckSession::judge(const CheckStep &step, const QString &text)
{
    Answer &judged = answerFor(step);
    judged.text = text;
    int64_t value = 0;
    // The text is stored even when this returns false. Once judged, a number gets no new verdict
    // until edit() sets it back to Unchecked.
    if (judged.current != CheckResult::Unchecked || !readEntry(text, value))
        return false;
    judged.current = value == step.expected ? CheckResult::Right : CheckResult::Wrong;
    // With 15 expected, typing 12 makes both verdicts Wrong; correcting it to 15 turns current to
    // Right, while first stays Wrong and firstEntry stays "12".
    if (judged.first == CheckResult::Unchecked) {
        judged.first = judged.current;
        judged.firstEntry = text;
        // A hint that differs from the step's general one means a particular slip was recognised.
        if (judged.current == CheckResult::Wrong && ::wrongHint(step, value) != step.hint) {
            judged.slipValue = value;
            judged.slipWhole = step.whole;
            // The current verdict is already Wrong here, so found() leaves out this step's own
            // number.
            judged.foundThen = found();
        }
    }
    return true;
}

void CheckSession::reveal(const CheckStep &step)
{
    Answer &revealed = answerFor(step);
    if (revealed.current == CheckResult::Right)
        return;
    revealed.current = CheckResult::Shown;
    revealed.text = answerText(step);
    // A wrong first entry stays Wrong after revealing; only a step never judged counts as Shown.
    if (revealed.first == CheckResult::Unchecked)
        revealed.first = CheckResult::Shown;
}

// The teacher sees what the student typed first, not what they corrected it
// to.
QVector<CheckResult> CheckSession::results() const
{
    const QVector<CheckStep> &all = allSteps();
    // Collected in full before the main loop, since a step not asked may come ahead of the asked
    // one that shares its id.
    QSet<QString> askedIds;
    for (const CheckStep &step : all) {
        if (asked(step))
            askedIds.insert(step.id);
    }
    QVector<CheckResult> results;
    QSet<QString> listed;
    for (const CheckStep &step : all) {
        const bool isAsked = asked(step);
        const auto found = answers.constFind(step.id);
        const bool entered = found != answers.cend() && found->first != CheckResult::Unchecked;
        // The last line of a power and its one entry share an answer: it
        // is counted once, where it is asked.
        if (listed.contains(step.id) || (!isAsked && askedIds.contains(step.id))
            || (!isAsked && !entered))
            continue;
        listed.insert(step.id);
        CheckResult result { step.id,
                             step.label,
                             step.expected,
                             {},
                             CheckResult::Unchecked,
                             {},
                             CheckResult::Unchecked,
                             isAsked };
        if (found != answers.cend()) {
            result.first = found->first;
            result.firstEntry = found->firstEntry;
            result.firstSlip = firstSlip(step.id, *found);
            result.current = found->current;
        }
        results.append(result);
    }
    return results;
}

CheckScore CheckSession::score() const
{
    return checkScore(results());
}

QString CheckSession::scoreText(const CheckScore &score)
{
    // The words keep the context they were translated in.
    if (score.left == 0 && score.tried + score.shown > 0)
        return QCoreApplication::translate(
                       "Exercise",
                       "Все числа найдены: верно с первой попытки %1 из %2, показано: %3")
                .arg(score.right)
                .arg(score.tried)
                .arg(score.shown);
    return QCoreApplication::translate(
                   "Exercise", "Верно с первой попытки: %1 из %2, показано: %3, осталось: %4")
            .arg(score.right)
            .arg(score.tried)
            .arg(score.shown)
            .arg(score.left);
}

QHash<QString, QString> CheckSession::found() const
{
    QHash<QString, QString> numbers;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        // Numbers still wrong or unchecked are left out, so a hint cannot give them away.
        if (it->current == CheckResult::Right || it->current == CheckResult::Shown)
            numbers.insert(it.key(), it->written);
    }
    return numbers;
}

QString CheckSession::filled(const QString &text) const
{
    const QHash<QString, QString> numbers = found();
    return fillBlanks(text, [&numbers](const QString &id) { return numbers.value(id); });
}

// The slip as it was recognised, its blanks filled as they were then; a
// change of language since words it anew.
QString CheckSession::firstSlip(const QString &id, const Answer &answer) const
{
    if (!answer.slipValue)
        return QString();
    for (const CheckStep &step : allSteps()) {
        // Both forms can share an id yet word a slip differently, so the form must match too.
        if (step.id == id && step.whole == answer.slipWhole)
            return fillBlanks(
                    ::wrongHint(step, *answer.slipValue),
                    [&answer](const QString &blank) { return answer.foundThen.value(blank); });
    }
    return QString();
}

QString CheckSession::wrongHint(const CheckStep &step, int64_t value) const
{
    return filled(::wrongHint(step, value));
}
