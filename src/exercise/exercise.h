// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef EXERCISE_H
#define EXERCISE_H

#include "checksteps.h"
#include "classvariants.h"
#include "working.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>

// How far the exercise has come: the primes accepted, the last press of the
// receiver's button (a key or why there is none), k, and the working of every
// result there is. A result that cannot be computed is not here either.
struct ExerciseResults
{
    int32_t p = 0;
    int32_t q = 0;
    bool pressed = false;
    KeyGeneration generation;
    int32_t k = 0;
    // k typed by the student rather than drawn.
    bool kTyped = false;
    std::optional<CipherWorking> cipher;
    std::optional<DecryptionWorking> decryption;
    std::optional<FirstPropertyWorking> first;
    std::optional<SecondPropertyWorking> second;
};

// A number the student types into the exercise.
enum class Input { P, Q, Message, ReceivedCipher, R, Pm, Pm1, Pm2 };

// The exercise a student works through: every number typed, how g and k
// came, every result with its working, why a result is missing, and how the
// student's own numbers fared in the check. The windows and the report only
// show it; every rule of the exercise is here, free of widgets, so that it is
// tested without a window.
class Exercise : public QObject
{
    Q_OBJECT

public:
    explicit Exercise(QObject *parent = nullptr);

    // The numbers an entry takes, from 0: p and q to 100, every other a
    // 32-bit number (a cipher text beyond n² is typed, and told why it is
    // none). What the message's entry takes, top(), follows the key: to
    // n − 1, and a number a new key puts out of range stays, and says so.
    static int32_t limit(Input input);
    int32_t top(Input input) const;

    // An empty entry is no number, which is not the number 0. A number
    // outside 0 … limit() is refused and changes nothing: false.
    bool setInput(Input input, std::optional<int32_t> value);
    std::optional<int32_t> input(Input input) const;

    // The receiver's «Генерировать»: a key for the primes accepted, g drawn
    // until one is kept; the first press, and the first after a refused
    // pair, seeds the draws first. Nothing happens without two primes.
    void generateKey();
    // The sender's «Генерировать»: a k for the key; false, and nothing
    // drawn, without a key.
    bool drawK();

    // Which λ the key uses. Switching keeps g and k and works out λ, u,
    // L(u), μ and everything after again; every decryption stays.
    LambdaForm lambdaForm() const { return form; }
    void setLambdaForm(LambdaForm lambda);
    // The student's own numbers: the key of the primes typed with that g,
    // and that k (none: k stays as it is). Draws nothing. False, and nothing
    // changes, unless ownNumbersMissing() is empty and both are accepted.
    bool setOwnNumbers(int64_t g, std::optional<int64_t> k);
    // What the primes typed lack for a key of one's own, or nothing.
    QString ownNumbersMissing() const;
    // The n of the primes typed (0 while they have no key).
    int64_t ownModulus() const;
    // «подходит», or why not, with the numbers. Empty g or k: nothing to say.
    bool ownGFits(std::optional<int64_t> g) const;
    QString ownGVerdict(std::optional<int64_t> g) const;
    bool ownKFits(std::optional<int64_t> k) const;
    QString ownKVerdict(std::optional<int64_t> k) const;

    const ExerciseResults &results() const { return now; }
    bool primeAccepted(Input prime) const;
    bool primesReady() const;
    bool keyExists() const { return now.generation.key.exists(); }
    const PaillierKey &key() const { return now.generation.key; }
    // The cipher text the sender computed, 0 when there is none.
    int32_t cipherText() const { return now.cipher ? now.cipher->c : 0; }
    // Once a decryption equals a message really encrypted under the key,
    // the homomorphic properties are open, and stay open.
    bool propertiesOpen() const { return opened; }

    // What the status bar says: the lasting state of the exercise, with
    // what the entry edited (or, with none, the one the student is in)
    // lacks first, then the key's pair, then a k the key took away, then
    // any other entry whose number gives no result, in the order of the
    // exercise. Empty when all is well.
    QString status(std::optional<Input> edited) const;
    // What an entry accepts, with the numbers of this moment.
    QString rule(Input input) const;
    // Why the number in the entry gives no result under the key now.
    QString fault(Input input) const;
    // What an entry still waits for before it gives a result.
    QString hint(Input input) const;
    // Why the last press made no key, while p and q are still that pair,
    // or whose key is on screen when the primes are others now, and why a
    // typed p or q is not prime (91 = 7 · 13).
    QString pairFault() const;
    // Why the last key took the sender's k away, while no k replaces it.
    QString droppedK() const { return kDropped; }
    // The received cipher text was typed under the key before the last
    // press and decrypts to another number under this one.
    QString oldCipherNote() const;
    static QString keyNeededForK();
    QString propertiesOpenedNote() const;

    // The check: its steps for the exercise as it is now, and how the
    // student's numbers fared. A verdict belongs to the inputs it was
    // given under: under others the step starts afresh.
    struct Answer
    {
        int64_t expected = 0;
        QByteArray inputs;
        CheckResult::Verdict current = CheckResult::Unchecked;
        CheckResult::Verdict first = CheckResult::Unchecked;
        QString firstEntry;
        QString firstSlip;
        QString text;
        // The number as lines and hints write it once found.
        QString written;
    };
    QVector<CheckStep> checkSteps() const;
    // The check's steps are worded anew, in every exercise, once the
    // program's language has changed.
    static void rewordAll();
    // A power or μ asked as one entry («только ответ») rather than line by
    // line, which is the default; group is the result's id.
    bool answerOnly(const QString &group) const { return wholeGroups.contains(group); }
    void setAnswerOnly(const QString &group, bool whole);
    Answer answer(const QString &step) const;
    bool holdsAnswers() const { return !answers.isEmpty(); }
    // The student changed the number of a step: no verdict until judged.
    void editAnswer(const CheckStep &step, const QString &text);
    // Return or leaving the entry: the number is judged once, and the first
    // judgement of a step is the one the report keeps. False when the text
    // is no number or was judged already.
    bool judgeAnswer(const CheckStep &step, const QString &text);
    // «Показать»: the step's number is shown, and counts as not found;
    // a step already right stays right.
    void revealAnswer(const CheckStep &step);
    // Every step asked now, and every first entry of a step of the other
    // form («только ответ» or not) judged or shown under these inputs: no
    // switch of form ever takes a first entry out of the count.
    QVector<CheckResult> checkResults() const;
    using Score = CheckScore;
    Score score() const;
    // The score line; it says when nothing is left to find.
    static QString scoreText(const Score &score);
    // A line or hint with the numbers found so far written out and a
    // letter for every other.
    QString filled(const QString &text) const;
    // wrongHint() for the student: its blanks filled in.
    QString wrongHint(const CheckStep &step, int64_t value) const;

    // A task sheet's variant set whole: p and q, g and k as «Свои g и k»
    // sets them with λ as НОК, M, C in the receiver's entry, r and P(M) for
    // the first property, P(M) and C for the second, as the sheet's tasks 4
    // and 5 use them. Draws nothing. The properties open, as the sheet asks
    // for them, though C is no message of the sender's.
    void openVariant(const ClassVariant &variant);
    // The variant opened last, if any, and which of its numbers the
    // exercise holds no longer.
    struct VariantStanding
    {
        int number = 0;
        QString code;
        QStringList changed;

        bool opened() const { return number != 0; }
        bool holds() const { return opened() && changed.isEmpty(); }
        // What the report says of it, in Russian; empty when none was opened.
        QString text() const;
    };
    VariantStanding variantStanding() const;

signals:
    // After every change of an input, a key or a k: every result, reason
    // and step has been worked out again.
    void changed();

private:
    void recompute();
    void seedOnce();
    void keepK();
    void forgetChangedAnswers(const QVector<CheckStep> &steps) const;
    QString refusalText() const;
    QString keyOnScreen() const;
    QString primeFault(Input prime) const;
    QString name(Input input) const;
    bool holdsCipherText(Input input) const;
    Answer &answerFor(const CheckStep &step);
    // Every step of both forms for the exercise as it is now, worked out
    // once after each change: the score line asks for it after every entry.
    const QVector<CheckStep> &allSteps() const;

    std::array<std::optional<int32_t>, 8> typed;
    LambdaForm form = LambdaForm::Lcm;
    // Whether the draws have been seeded since start-up or the last refused
    // pair: a key typed by the student draws nothing, so the seed's draws
    // go on where they were.
    bool drawing = false;
    QString refusal;
    ExerciseResults now;
    bool opened = false;
    QString kDropped;
    // The received cipher text with the key it was typed under (n = 0: no
    // key) and what it decrypted to then.
    struct Received
    {
        std::optional<int32_t> value;
        int32_t n = 0;
        int32_t g = 0;
        std::optional<int32_t> decrypted;
    } received;
    mutable QHash<QString, Answer> answers;
    mutable QVector<CheckStep> stepCache;
    mutable bool stepsKnown = false;
    mutable int stepsWorded = 0;
    QSet<QString> wholeGroups;
    std::optional<ClassVariant> sheet;
};

#endif // EXERCISE_H
