// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "exerciseworking.h"

#include "exercise.h"
#include "workingtips.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ExerciseWorking", text);
}

// A decryption's lines and the expansion of its power c^λ.
WorkingText decrypted(const WorkingText &lines, const DecryptionWorking &working)
{
    return WorkingText(lines).append(WorkingTips::powerSteps(working.raising));
}

// The numbers of a step's inputs, written one after another.
class Numbers
{
public:
    Numbers &operator<<(int64_t value)
    {
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
        return *this;
    }
    Numbers &operator<<(const PaillierKey &key)
    {
        return *this << key.n << key.nSquared << key.lambda << key.g << key.mu;
    }

    QByteArray bytes;
};

// A generation's pair check, key and refused draws; its key's working is a
// function of p, q and g.
QByteArray generationNumbers(const KeyGeneration &generation)
{
    Numbers numbers;
    numbers << generation.refusal << generation.p << generation.q << generation.product
            << generation.totient << generation.common << generation.draws << generation.key;
    for (const RefusedDraw &draw : generation.refused)
        numbers << draw.g << draw.reason << draw.detail;
    return numbers.bytes;
}

WorkingSection pairSection(const Exercise &exercise)
{
    return { QStringLiteral("pair"), tr("Шаги 1–2. Простые числа p и q"),
             WorkingTips::pair(exercise.generation) };
}

WorkingSection keySection(const Exercise &exercise)
{
    return { QStringLiteral("key"), tr("Шаги 3–4. Ключи (n, g) и (μ, λ)"),
             WorkingTips::keySteps(exercise.generation) };
}

WorkingSection kSection(const Exercise &exercise)
{
    return { QStringLiteral("k"), tr("Шаг 5. Случайное число k"),
             WorkingTips::k(exercise.generation.key, exercise.k) };
}

WorkingSection cipherSection(const Exercise &exercise)
{
    const CipherWorking &cipher = *exercise.cipher;
    WorkingText text = WorkingTips::cipherText(cipher);
    text.append(WorkingTips::powerSteps(cipher.messageWorking))
            .append(WorkingTips::powerSteps(cipher.blindingWorking));
    return { QStringLiteral("cipher"), tr("Шаги 6–7. Криптограмма P(M)"), text };
}

WorkingSection decryptionSection(const Exercise &exercise)
{
    return { QStringLiteral("decryption"), tr("Шаги 8–9. Расшифровка"),
             decrypted(WorkingTips::decryption(*exercise.decryption), *exercise.decryption) };
}

WorkingSection firstSection(const Exercise &exercise)
{
    const FirstPropertyWorking &first = *exercise.first;
    WorkingText text = WorkingTips::firstPropertyLeft(first);
    text.append(WorkingTips::powerSteps(first.raising))
            .append(WorkingTips::powerSteps(first.left.raising))
            .append(WorkingTips::firstPropertyRight(first))
            .append(WorkingTips::powerSteps(first.message.raising));
    return { QStringLiteral("first"), tr("Гомоморфность: D(P(m)^{r} mod n²) = (r · m) mod n"),
             text };
}

WorkingSection secondSection(const Exercise &exercise)
{
    const SecondPropertyWorking &second = *exercise.second;
    WorkingText text = WorkingTips::secondPropertyLeft(second);
    text.append(WorkingTips::powerSteps(second.left.raising))
            .append(WorkingTips::secondPropertyRight(second))
            .append(WorkingTips::powerSteps(second.first.raising))
            .append(WorkingTips::powerSteps(second.second.raising));
    return { QStringLiteral("second"),
             tr("Гомоморфность: D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n"), text };
}

} // namespace

QVector<SectionInputs> exerciseSectionInputs(const Exercise &exercise)
{
    QVector<SectionInputs> steps;
    if (!exercise.pressed)
        return steps;
    const QByteArray generation = generationNumbers(exercise.generation);
    steps.append({ QStringLiteral("pair"), generation });
    if (!exercise.generation.key.exists())
        return steps;
    steps.append({ QStringLiteral("key"), generation });
    const PaillierKey &key = exercise.generation.key;
    if (exercise.k != 0)
        steps.append({ QStringLiteral("k"), (Numbers() << key << exercise.k).bytes });
    if (exercise.cipher)
        steps.append({ QStringLiteral("cipher"),
                       (Numbers() << key << exercise.cipher->k << exercise.cipher->m).bytes });
    if (exercise.decryption)
        steps.append({ QStringLiteral("decryption"),
                       (Numbers() << key << exercise.decryption->c).bytes });
    if (exercise.first)
        steps.append({ QStringLiteral("first"),
                       (Numbers() << key << exercise.first->pm << exercise.first->r).bytes });
    if (exercise.second)
        steps.append({ QStringLiteral("second"),
                       (Numbers() << key << exercise.second->pm1 << exercise.second->pm2).bytes });
    return steps;
}

WorkingSection exerciseSection(const Exercise &exercise, const QString &id)
{
    using Make = WorkingSection (*)(const Exercise &);
    static const std::pair<const char *, Make> steps[] = {
        { "pair", pairSection },
        { "key", keySection },
        { "k", kSection },
        { "cipher", cipherSection },
        { "decryption", decryptionSection },
        { "first", firstSection },
        { "second", secondSection },
    };
    for (const auto &step : steps) {
        if (id == QLatin1String(step.first))
            return step.second(exercise);
    }
    return {};
}

QVector<WorkingSection> exerciseSections(const Exercise &exercise)
{
    QVector<WorkingSection> sections;
    for (const SectionInputs &step : exerciseSectionInputs(exercise))
        sections.append(exerciseSection(exercise, step.id));
    return sections;
}
