// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "checksteps.h"

#include "exercise.h"
#include "exercisesteps.h"
#include "programtexts.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CheckSteps", text);
}

// Numbers as the working window writes them.
using ProgramTexts::number;
using ProgramTexts::operand;

QString power(int64_t base, int64_t exponent, int64_t modulus)
{
    return QStringLiteral("%1^%2 mod %3").arg(operand(base), number(exponent), number(modulus));
}

CheckStep step(const QString &id, const QString &section, const QString &label, int64_t expected,
               const QString &hint)
{
    CheckStep made;
    made.id = id;
    made.section = section;
    made.label = label;
    made.expected = expected;
    made.hint = hint;
    return made;
}

// Row i of Euclid's table: its remainder and coefficient, found from the
// two rows before it, and its quotient, which the next row needs; the last
// row's zero remainder divides nothing.
void addEuclidRow(QVector<CheckStep> &steps, const QString &section,
                  const std::vector<EuclidStep> &rows, int i)
{
    const EuclidStep &row = rows[size_t(i)];
    const EuclidStep &previous = rows[size_t(i - 1)];
    if (i >= 2) {
        const EuclidStep &before = rows[size_t(i - 2)];
        steps.append(step(QStringLiteral("euclid/%1/remainder").arg(i), section,
                          tr("Евклид, строка %1: остаток").arg(i), row.remainder,
                          tr("остаток строки %1 − частное · остаток строки %2 = %3 − %4 · %5")
                                  .arg(number(i - 2), number(i - 1), number(before.remainder),
                                       operand(previous.quotient), operand(previous.remainder))));
    }
    if (i + 1 < int(rows.size()))
        steps.append(step(QStringLiteral("euclid/%1/quotient").arg(i), section,
                          tr("Евклид, строка %1: частное").arg(i), row.quotient,
                          tr("остаток строки %1 / остаток строки %2 нацело = %3 / %4 нацело")
                                  .arg(number(i - 1), number(i), number(previous.remainder),
                                       operand(row.remainder))));
    if (i >= 2) {
        const EuclidStep &before = rows[size_t(i - 2)];
        CheckStep coefficient =
                step(QStringLiteral("euclid/%1/coefficient").arg(i), section,
                     tr("Евклид, строка %1: коэффициент x").arg(i), row.coefficient,
                     tr("x строки %1 − частное · x строки %2 = %3 − %4 · %5")
                             .arg(number(i - 2), number(i - 1), number(before.coefficient),
                                  operand(previous.quotient), operand(previous.coefficient)));
        coefficient.mayBeNegative = true;
        steps.append(coefficient);
    }
}

// Rows 0 and 1, (n, 0) and (L(u), 1), are where the table starts and are
// given, not worked out: L(u) has an entry of its own.
void addEuclid(QVector<CheckStep> &steps, const QString &section, const KeyWorking &key)
{
    const std::vector<EuclidStep> &rows = key.mu.steps;
    const int first = steps.size();
    for (int i = 1; i < int(rows.size()); ++i)
        addEuclidRow(steps, section, rows, i);
    if (steps.size() > first)
        steps[first].note = tr("Расширенный алгоритм Евклида для n и L(u): строка 0 — остаток "
                               "n = %1, коэффициент x = 0; строка 1 — остаток L(u), "
                               "коэффициент x = 1. Каждая следующая строка = предыдущая − "
                               "частное · текущая.")
                                    .arg(number(key.n));
}

void addKey(QVector<CheckStep> &steps, const QString &section, const KeyWorking &key)
{
    if (key.form == LambdaForm::Totient)
        steps.append(step(QStringLiteral("lambda"), section, tr("λ = φ(n) = (p − 1)(q − 1)"),
                          key.lambda,
                          tr("λ = φ(n) = (p − 1)(q − 1) = %1 · %2")
                                  .arg(number(key.pMinusOne), operand(key.qMinusOne))));
    else
        steps.append(step(QStringLiteral("lambda"), section, tr("λ = НОК(p − 1, q − 1)"),
                          key.lambda,
                          tr("λ = НОК(p − 1, q − 1) = НОК(%1, %2)")
                                  .arg(number(key.pMinusOne), number(key.qMinusOne))));
    steps.append(step(QStringLiteral("u"), section, tr("u = g^λ mod n²"), key.u,
                      tr("u = g^λ mod n² = %1").arg(power(key.g, key.lambda, key.nSquared))));
    steps.append(step(QStringLiteral("lu"), section, tr("L(u) = (u − 1) / n"), key.l,
                      tr("L(u) = (u − 1) / n = (%1 − 1) / %2").arg(number(key.u), operand(key.n))));
    addEuclid(steps, section, key);
    steps.append(step(QStringLiteral("mu"), section, tr("μ = L(u)^−1 mod n"), key.mu.inverse,
                      tr("μ = L(u)^−1 mod n = %1^−1 mod %2: коэффициент x последней строки "
                         "с ненулевым остатком, взятый по модулю %2")
                              .arg(operand(key.l), number(key.n))));
}

void addCipher(QVector<CheckStep> &steps, const QString &section, const CipherWorking &cipher)
{
    steps.append(step(QStringLiteral("cipher/message"), section, tr("g^M mod n²"),
                      cipher.messagePower,
                      tr("g^M mod n² = %1").arg(power(cipher.g, cipher.m, cipher.nSquared))));
    steps.append(step(QStringLiteral("cipher/blinding"), section, tr("k^n mod n²"),
                      cipher.blindingPower,
                      tr("k^n mod n² = %1").arg(power(cipher.k, cipher.n, cipher.nSquared))));
    steps.append(step(QStringLiteral("cipher/c"), section, tr("P(M) = g^M · k^n mod n²"), cipher.c,
                      tr("P(M) = g^M · k^n mod n² = %1 · %2 mod %3")
                              .arg(number(cipher.messagePower), operand(cipher.blindingPower),
                                   number(cipher.nSquared))));
}

// The three numbers of one decryption, D(c) = L(c^λ mod n²) · μ mod n.
void addDecryption(QVector<CheckStep> &steps, const QString &id, const QString &section,
                   const DecryptionWorking &working)
{
    steps.append(
            step(id + QStringLiteral("/power"), section, tr("c^λ mod n²"), working.power,
                 tr("c^λ mod n² = %1").arg(power(working.c, working.lambda, working.nSquared))));
    steps.append(step(id + QStringLiteral("/l"), section, tr("L = (c^λ mod n² − 1) / n"), working.l,
                      tr("L = (c^λ mod n² − 1) / n = (%1 − 1) / %2, нацело")
                              .arg(number(working.power), operand(working.n))));
    steps.append(step(id + QStringLiteral("/decrypted"), section, tr("D(c) = L · μ mod n"),
                      working.decrypted,
                      tr("D(c) = L · μ mod n = %1 · %2 mod %3")
                              .arg(number(working.l), operand(working.mu), number(working.n))));
}

// A property's left side is a decryption, hinted at with its numbers.
QString decryptionHint(const DecryptionWorking &decryption)
{
    return tr("D(%1) = L(%1^%2 mod %3) · %4 mod %5")
            .arg(number(decryption.c), number(decryption.lambda), number(decryption.nSquared),
                 operand(decryption.mu), number(decryption.n));
}

void addFirstProperty(QVector<CheckStep> &steps, const QString &section,
                      const FirstPropertyWorking &first)
{
    steps.append(step(QStringLiteral("first/power"), section, tr("P(m)^r mod n²"), first.power,
                      tr("P(m)^r mod n² = %1").arg(power(first.pm, first.r, first.nSquared))));
    steps.append(step(QStringLiteral("first/left"), section, tr("Левая часть D(P(m)^r mod n²)"),
                      first.left.decrypted, decryptionHint(first.left)));
    steps.append(step(QStringLiteral("first/right"), section, tr("Правая часть (r · m) mod n"),
                      first.right,
                      tr("(r · m) mod n = (%1 · %2) mod %3, где m = D(P(m)) = D(%4)")
                              .arg(number(first.r), operand(first.message.decrypted),
                                   number(first.n), number(first.pm))));
}

void addSecondProperty(QVector<CheckStep> &steps, const QString &section,
                       const SecondPropertyWorking &second)
{
    steps.append(step(
            QStringLiteral("second/product"), section, tr("P(m1) · P(m2) mod n²"), second.product,
            tr("P(m1) · P(m2) mod n² = %1 · %2 mod %3")
                    .arg(number(second.pm1), operand(second.pm2), number(second.nSquared))));
    steps.append(step(QStringLiteral("second/left"), section,
                      tr("Левая часть D(P(m1) · P(m2) mod n²)"), second.left.decrypted,
                      decryptionHint(second.left)));
    steps.append(step(QStringLiteral("second/right"), section, tr("Правая часть (m1 + m2) mod n"),
                      second.right,
                      tr("(m1 + m2) mod n = (%1 + %2) mod %3, где m1 = D(%4), m2 = D(%5)")
                              .arg(number(second.first.decrypted), operand(second.second.decrypted),
                                   number(second.n), number(second.pm1), number(second.pm2))));
}

// A step's inputs as one key to compare.
QByteArray numbers(std::initializer_list<int64_t> values)
{
    QByteArray bytes;
    for (int64_t value : values)
        bytes += QByteArray::number(qlonglong(value)) + ',';
    return bytes;
}

// Each part's steps carry the numbers they are worked out from: the key's
// from p, q and g (λ from p and q alone), a cipher text's from the key, k
// and M (g^M without k, k^n without M), a decryption's and a property's
// from the key and the numbers typed for them.
QByteArray pairInputs(const ExerciseResults &exercise)
{
    return numbers({ exercise.generation.p, exercise.generation.q,
                     int64_t(exercise.generation.working.form) });
}

QByteArray keyInputs(const ExerciseResults &exercise)
{
    const PaillierKey &key = exercise.generation.key;
    return pairInputs(exercise) + numbers({ key.g, key.n, key.lambda });
}

// Adds what add() adds, each step given those inputs.
template <typename Add>
void addPart(QVector<CheckStep> &steps, const QByteArray &inputs, const Add &add)
{
    const int first = steps.size();
    add();
    for (int i = first; i < steps.size(); ++i)
        steps[i].inputs = inputs;
}

} // namespace

void keyChecks(QVector<CheckStep> &steps, const QString &section, const ExerciseResults &exercise)
{
    const int first = steps.size();
    addPart(steps, keyInputs(exercise),
            [&] { addKey(steps, section, exercise.generation.working); });
    steps[first].inputs = pairInputs(exercise);
}

void cipherChecks(QVector<CheckStep> &steps, const QString &section,
                  const ExerciseResults &exercise)
{
    const CipherWorking &cipher = *exercise.cipher;
    const QByteArray keyed = keyInputs(exercise);
    const int first = steps.size();
    addPart(steps, keyed + numbers({ cipher.k, cipher.m }),
            [&] { addCipher(steps, section, cipher); });
    steps[first].inputs = keyed + numbers({ cipher.m });
    steps[first + 1].inputs = keyed + numbers({ cipher.k });
}

void decryptionChecks(QVector<CheckStep> &steps, const QString &section,
                      const ExerciseResults &exercise)
{
    addPart(steps, keyInputs(exercise) + numbers({ exercise.decryption->c }), [&] {
        addDecryption(steps, QStringLiteral("decryption"), section, *exercise.decryption);
    });
}

void firstPropertyChecks(QVector<CheckStep> &steps, const QString &section,
                         const ExerciseResults &exercise)
{
    addPart(steps, keyInputs(exercise) + numbers({ exercise.first->pm, exercise.first->r }),
            [&] { addFirstProperty(steps, section, *exercise.first); });
}

void secondPropertyChecks(QVector<CheckStep> &steps, const QString &section,
                          const ExerciseResults &exercise)
{
    addPart(steps, keyInputs(exercise) + numbers({ exercise.second->pm1, exercise.second->pm2 }),
            [&] { addSecondProperty(steps, section, *exercise.second); });
}

QVector<CheckStep> checkSteps(const ExerciseResults &exercise)
{
    QVector<CheckStep> steps;
    for (const StepInfo &step : exerciseSteps()) {
        if (step.check && step.done(exercise))
            step.check(steps, stepCheckTitle(step.step), exercise);
    }
    return steps;
}

bool readEntry(const QString &text, int64_t &value)
{
    QString digits = text;
    const bool negative = !digits.isEmpty() && ProgramTexts::isMinus(digits.front());
    if (negative)
        digits.remove(0, 1);
    if (digits.isEmpty() || digits.size() > 18)
        return false;
    for (const QChar c : std::as_const(digits)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    value = digits.toLongLong();
    if (negative)
        value = -value;
    return true;
}
