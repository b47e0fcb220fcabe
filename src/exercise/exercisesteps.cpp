// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "exercisesteps.h"

#include "exercise.h"
#include "workingtips.h"

#include <QCoreApplication>

namespace {

// The numbers of a step's inputs, written one after another.
class Numbers
{
public:
    // Each value is widened to 64 bits and appended as its eight raw bytes, so 1 and 23 can never
    // read like 12 and 3. The bytes follow the byte order of the machine: they are for comparing,
    // not for reading back elsewhere.
    Numbers &operator<<(int64_t value)
    {
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
        return *this;
    }

    QByteArray bytes;
};

// How a generation came about beyond its key: the pair's check and the
// refused draws its working tells.
QByteArray generationStory(const ExerciseResults &exercise)
{
    const KeyGeneration &generation = exercise.generation;
    Numbers numbers;
    // Eleven fixed numbers come first, 88 bytes, and three more follow for each refused draw. Two
    // refused draws thus give 88 + 48 = 136 bytes.
    numbers << generation.refusal << generation.origin << generation.product << generation.totient
            << generation.common << generation.draws << generation.key.n << generation.key.nSquared
            << generation.key.lambda << generation.key.g << generation.key.mu;
    // The number of refused draws is not written. It shows in the length, which works only as long
    // as this variable part stays last.
    for (const RefusedDraw &draw : generation.refused)
        numbers << draw.g << draw.reason << draw.detail;
    return numbers.bytes;
}

const PaillierKey &keyOf(const ExerciseResults &exercise)
{
    return exercise.generation.key;
}

// A decryption's lines and the expansion of its power c^λ.
WorkingText decrypted(const WorkingText &lines, const DecryptionWorking &working)
{
    // The lines are const, so a copy of them is extended and the caller's text stays as it was.
    return WorkingText(lines).append(WorkingTips::powerSteps(working.raising));
}

WorkingText cipherText(const ExerciseResults &exercise)
{
    // The optional is dereferenced unchecked. The row's done() must have returned true first, and
    // the same goes for the two property functions below.
    const CipherWorking &cipher = *exercise.cipher;
    return WorkingTips::cipherText(cipher)
            .append(WorkingTips::powerSteps(cipher.messageWorking))
            .append(WorkingTips::powerSteps(cipher.blindingWorking));
}

WorkingText firstProperty(const ExerciseResults &exercise)
{
    const FirstPropertyWorking &first = *exercise.first;
    // Each side is followed by the powers it rests on: the left side by the raising to r and by
    // its decryption, the right side by the decryption that gives the message.
    return WorkingTips::firstPropertyLeft(first)
            .append(WorkingTips::powerSteps(first.raising))
            .append(WorkingTips::powerSteps(first.left.raising))
            .append(WorkingTips::firstPropertyRight(first))
            .append(WorkingTips::powerSteps(first.message.raising));
}

WorkingText secondProperty(const ExerciseResults &exercise)
{
    const SecondPropertyWorking &second = *exercise.second;
    return WorkingTips::secondPropertyLeft(second)
            .append(WorkingTips::powerSteps(second.left.raising))
            .append(WorkingTips::secondPropertyRight(second))
            .append(WorkingTips::powerSteps(second.first.raising))
            .append(WorkingTips::powerSteps(second.second.raising));
}

// The rows must stand in the order of enum Step, because stepInfo() indexes this array by the
// enum's value. A row moved alone would give one step the title, numbers and check of another, and
// a new Step needs its row at the same place and a larger array size.
const std::array<StepInfo, 7> steps { {
        { Step::Pair, "pair", QT_TRANSLATE_NOOP("ExerciseSteps", "Шаги 1–2. Простые числа p и q"),
          nullptr, [](const ExerciseResults &e) { return e.pressed; },
          [](const ExerciseResults &e) {
              // The pair comes from the generation, not from e.p and e.q. The form of λ counts as
              // an input here, and since the later rows build on this one, switching it changes
              // the fingerprint of each step.
              return (Numbers() << e.generation.p << e.generation.q
                                << int(e.generation.working.form))
                      .bytes;
          },
          generationStory, [](const ExerciseResults &e) { return WorkingTips::pair(e.generation); },
          nullptr },
        { Step::Key, "key", QT_TRANSLATE_NOOP("ExerciseSteps", "Шаги 3–4. Ключи (n, g) и (μ, λ)"),
          QT_TRANSLATE_NOOP("ExerciseSteps", "Закрытый ключ (μ, λ)"),
          [](const ExerciseResults &e) { return e.pressed && keyOf(e).exists(); },
          [](const ExerciseResults &e) {
              // This looks up another row of the table being defined, which works because the
              // lambda runs only when called. The pair's three numbers and these three make 48
              // bytes, the prefix of each later step; k adds one number to them, for 56 bytes.
              return stepNumbers(Step::Pair, e)
                      + (Numbers() << keyOf(e).g << keyOf(e).n << keyOf(e).lambda).bytes;
          },
          generationStory,
          [](const ExerciseResults &e) { return WorkingTips::keySteps(e.generation); }, keyChecks },
        { Step::K, "k", QT_TRANSLATE_NOOP("ExerciseSteps", "Шаг 5. Случайное число k"), nullptr,
          [](const ExerciseResults &e) { return e.pressed && keyOf(e).exists() && e.k != 0; },
          [](const ExerciseResults &e) { return stepNumbers(Step::Key, e) + fingerprint({ e.k }); },
          [](const ExerciseResults &e) { return fingerprint({ e.kTyped }); },
          [](const ExerciseResults &e) { return WorkingTips::k(keyOf(e), e.k, e.kTyped); },
          nullptr },
        { Step::Cipher, "cipher", QT_TRANSLATE_NOOP("ExerciseSteps", "Шаги 6–7. Криптограмма P(M)"),
          QT_TRANSLATE_NOOP("ExerciseSteps", "Криптограмма P(M)"),
          [](const ExerciseResults &e) { return e.pressed && e.cipher.has_value(); },
          [](const ExerciseResults &e) {
              // k and m are read from the finished working, so the fingerprint holds the numbers
              // the cipher text was computed with.
              return stepNumbers(Step::Key, e) + fingerprint({ e.cipher->k, e.cipher->m });
          },
          nullptr, cipherText, cipherChecks },
        { Step::Decryption, "decryption",
          QT_TRANSLATE_NOOP("ExerciseSteps", "Шаги 8–9. Расшифровка"),
          QT_TRANSLATE_NOOP("ExerciseSteps", "Расшифровка"),
          [](const ExerciseResults &e) { return e.pressed && e.decryption.has_value(); },
          [](const ExerciseResults &e) {
              // Only the key and c count. A new k or message leaves this fingerprint alone as long
              // as c stays the same.
              return stepNumbers(Step::Key, e) + fingerprint({ e.decryption->c });
          },
          nullptr,
          [](const ExerciseResults &e) {
              return decrypted(WorkingTips::decryption(*e.decryption), *e.decryption);
          },
          decryptionChecks },
        { Step::First, "first",
          QT_TRANSLATE_NOOP("ExerciseSteps", "Гомоморфность: D(P(m)^{r} mod n²) = (r · m) mod n"),
          QT_TRANSLATE_NOOP("ExerciseSteps", "Гомоморфность: D(P(m)^r mod n²) = (r · m) mod n"),
          [](const ExerciseResults &e) { return e.pressed && e.first.has_value(); },
          [](const ExerciseResults &e) {
              // The plain m and the result are left out, since both follow from the key, P(m) and
              // r.
              return stepNumbers(Step::Key, e) + fingerprint({ e.first->pm, e.first->r });
          },
          nullptr, firstProperty, firstPropertyChecks },
        { Step::Second, "second",
          QT_TRANSLATE_NOOP("ExerciseSteps",
                            "Гомоморфность: D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n"),
          QT_TRANSLATE_NOOP("ExerciseSteps",
                            "Гомоморфность: D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n"),
          [](const ExerciseResults &e) { return e.pressed && e.second.has_value(); },
          [](const ExerciseResults &e) {
              // The order counts: swapping two different cipher texts gives another fingerprint,
              // though their product is the same.
              return stepNumbers(Step::Key, e) + fingerprint({ e.second->pm1, e.second->pm2 });
          },
          nullptr, secondProperty, secondPropertyChecks },
} };

} // namespace

// A bool such as kTyped goes in as 0 or 1, and an empty list gives an empty array.
QByteArray fingerprint(std::initializer_list<int64_t> values)
{
    Numbers numbers;
    for (int64_t value : values)
        numbers << value;
    return numbers.bytes;
}

QByteArray stepNumbers(Step step, const ExerciseResults &exercise)
{
    // Nothing checks done() here. For the cipher, the decryption and the two properties the row
    // dereferences an optional, so asking before the step is done is undefined behaviour.
    return stepInfo(step).numbers(exercise);
}

QByteArray stepInputs(Step step, const ExerciseResults &exercise)
{
    // What is told goes after the numbers. A key reached again with other refused draws keeps its
    // stepNumbers(), and the answers with them, but gets other stepInputs(), so its text is set
    // again.
    const StepInfo &info = stepInfo(step);
    return info.told ? info.numbers(exercise) + info.told(exercise) : info.numbers(exercise);
}

const std::array<StepInfo, 7> &exerciseSteps()
{
    return steps;
}

const StepInfo &stepInfo(Step step)
{
    // There is no range check: the value must be one of the seven enumerators.
    return steps[size_t(step)];
}

std::optional<Step> stepOf(const QString &id)
{
    // The ids are compared exactly, case included: "key" gives Step::Key, while "Key" gives
    // nothing.
    for (const StepInfo &info : steps) {
        if (id == QLatin1String(info.id))
            return info.step;
    }
    return std::nullopt;
}

QString stepId(Step step)
{
    return QLatin1String(stepInfo(step).id);
}

QString stepTitle(Step step)
{
    // QT_TRANSLATE_NOOP only marks the text in the table. The translation is looked up here at
    // each call, so a change of language takes effect, provided the context stays the same in both
    // places.
    return QCoreApplication::translate("ExerciseSteps", stepInfo(step).title);
}

QString stepCheckTitle(Step step)
{
    // Pair and K have no heading in the check, and for them the result is an empty string.
    const char *title = stepInfo(step).checkTitle;
    return title ? QCoreApplication::translate("ExerciseSteps", title) : QString();
}
