// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef CHECKSESSION_H
#define CHECKSESSION_H

#include "checksteps.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <optional>

struct ExerciseResults;

// «Проверить себя» as the student works through it: which form each power
// and μ is asked in, the number typed for each step, its verdict now, the
// first entry and its verdict that the report keeps, and the one score.
// The steps are those of the exercise it follows; an answer belongs to the
// inputs it was given under, and under others the step starts afresh.
class CheckSession
{
public:
    struct Answer
    {
        int64_t expected = 0;
        QByteArray inputs;
        CheckResult::Verdict current = CheckResult::Unchecked;
        CheckResult::Verdict first = CheckResult::Unchecked;
        QString firstEntry;
        // A wrong first number that a slip explains, and the numbers found
        // when it was typed: its words are put together when asked for,
        // in the language in use then.
        std::optional<int64_t> slipValue;
        // Of the power's line or of its one entry, which share the answer.
        bool slipWhole = false;
        QHash<QString, QString> foundThen;
        QString text;
        // The number as lines and hints write it once found.
        QString written;
    };

    // Follows that exercise, which outlives the session.
    explicit CheckSession(const ExerciseResults &exercise);

    // After every change of the exercise: an answer typed or judged for
    // another key, message or cipher text says nothing about this one, and
    // is forgotten at once.
    void exerciseChanged();

    // Every step asked now, each power and μ in the form chosen.
    QVector<CheckStep> steps() const;
    // The steps are worded anew, in every session, once the program's
    // language has changed.
    static void rewordAll();
    // A power or μ asked as one entry («только ответ») rather than line by
    // line, which is the default; group is the result's id.
    bool answerOnly(const QString &group) const { return wholeGroups.contains(group); }
    void setAnswerOnly(const QString &group, bool whole);

    Answer answer(const QString &step) const;
    bool holdsAnswers() const { return !answers.isEmpty(); }
    // The student changed the number of a step: no verdict until judged.
    void edit(const CheckStep &step, const QString &text);
    // Return or leaving the entry: the number is judged once, and the first
    // judgement of a step is the one the report keeps. False when the text
    // is no number or was judged already.
    bool judge(const CheckStep &step, const QString &text);
    // «Показать»: the step's number is shown, and counts as not found;
    // a step already right stays right.
    void reveal(const CheckStep &step);

    // Every step asked now, and every first entry of a step of the other
    // form («только ответ» or not) judged or shown under these inputs: no
    // switch of form ever takes a first entry out of the count.
    QVector<CheckResult> results() const;
    CheckScore score() const;
    // The score line; it says when nothing is left to find.
    static QString scoreText(const CheckScore &score);

    // A line or hint with the numbers found so far written out and a
    // letter for every other.
    QString filled(const QString &text) const;
    // wrongHint() for the student: its blanks filled in.
    QString wrongHint(const CheckStep &step, int64_t value) const;

private:
    bool asked(const CheckStep &step) const;
    QString firstSlip(const QString &id, const Answer &answer) const;
    // The numbers found so far, as the lines write them.
    QHash<QString, QString> found() const;
    Answer &answerFor(const CheckStep &step);
    // Every step of both forms, worked out once after each change: the
    // score line asks for it after every entry.
    const QVector<CheckStep> &allSteps() const;

    const ExerciseResults &exercise;
    QHash<QString, Answer> answers;
    QSet<QString> wholeGroups;
    // A cache of what the exercise gives, not a state of the session.
    mutable QVector<CheckStep> stepCache;
    mutable bool stepsKnown = false;
    mutable int stepsWorded = 0;
};

#endif // CHECKSESSION_H
