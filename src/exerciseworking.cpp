// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "exerciseworking.h"

#include "exercise.h"
#include "workingtips.h"

#include <QCoreApplication>

namespace {

// Free functions have no class context of their own, so it is named here; where no translation is
// found, Qt hands back the Russian source text.
QString tr(const char *text)
{
    return QCoreApplication::translate("ExerciseWorking", text);
}

// A decryption's lines and the expansion of its power c^λ.
WorkingText decrypted(const WorkingText &lines, const DecryptionWorking &working)
{
    // append changes the text it is called on, so the steps go onto a copy and the caller's lines
    // stay as they were.
    return WorkingText(lines).append(WorkingTips::powerSteps(working.raising));
}

void addKey(QVector<WorkingSection> &sections, const Exercise &exercise)
{
    // The section's first value stays outside tr(), so it is the same in every language, unlike
    // the title.
    sections.append({ QStringLiteral("key"), tr("Шаги 3–4. Ключи (n, g) и (μ, λ)"),
                      WorkingTips::keySteps(exercise.generation) });
}

void addProperties(QVector<WorkingSection> &sections, const Exercise &exercise)
{
    if (exercise.first) {
        const FirstPropertyWorking &first = *exercise.first;
        WorkingText text = WorkingTips::firstPropertyLeft(first);
        // The left side takes two powers, raising the cipher text and then decrypting the result;
        // the right side only decrypts P(m). Each expansion follows the lines that use it.
        text.append(WorkingTips::powerSteps(first.raising))
                .append(WorkingTips::powerSteps(first.left.raising))
                .append(WorkingTips::firstPropertyRight(first))
                .append(WorkingTips::powerSteps(first.message.raising));
        sections.append({ QStringLiteral("first"),
                          tr("Гомоморфность: D(P(m)^{r} mod n²) = (r · m) mod n"), text });
    }
    if (exercise.second) {
        const SecondPropertyWorking &second = *exercise.second;
        WorkingText text = WorkingTips::secondPropertyLeft(second);
        // Multiplying cipher texts needs no power, so the left side has one expansion, its
        // decryption's, and the right side has two, one for each message.
        text.append(WorkingTips::powerSteps(second.left.raising))
                .append(WorkingTips::secondPropertyRight(second))
                .append(WorkingTips::powerSteps(second.first.raising))
                .append(WorkingTips::powerSteps(second.second.raising));
        sections.append({ QStringLiteral("second"),
                          tr("Гомоморфность: D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n"), text });
    }
}

} // namespace

// Sections follow the order of the exercise, and a value that is absent leaves out only its own
// section: with a key, k = 0 and a decryption alone, the result is pair, key, decryption.
QVector<WorkingSection> exerciseSections(const Exercise &exercise)
{
    QVector<WorkingSection> sections;
    if (!exercise.pressed)
        return sections;
    sections.append({ QStringLiteral("pair"), tr("Шаги 1–2. Простые числа p и q"),
                      WorkingTips::pair(exercise.generation) });
    // The pair section is already in the list, so a refused pair still shows why it has no key.
    if (!exercise.generation.key.exists())
        return sections;
    addKey(sections, exercise);
    // 0 stands for no k drawn.
    if (exercise.k != 0)
        sections.append({ QStringLiteral("k"), tr("Шаг 5. Случайное число k"),
                          WorkingTips::k(exercise.generation.key, exercise.k) });
    if (exercise.cipher) {
        const CipherWorking &cipher = *exercise.cipher;
        WorkingText text = WorkingTips::cipherText(cipher);
        text.append(WorkingTips::powerSteps(cipher.messageWorking))
                .append(WorkingTips::powerSteps(cipher.blindingWorking));
        sections.append({ QStringLiteral("cipher"), tr("Шаги 6–7. Криптограмма P(M)"), text });
    }
    if (exercise.decryption)
        sections.append(
                { QStringLiteral("decryption"), tr("Шаги 8–9. Расшифровка"),
                  decrypted(WorkingTips::decryption(*exercise.decryption), *exercise.decryption) });
    addProperties(sections, exercise);
    return sections;
}
