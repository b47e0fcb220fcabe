// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "checksteps.h"

#include "exercise.h"
#include "exercisesteps.h"
#include "programtexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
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

// A number the blanks write out once the step id is right or shown, and
// as its letter until then. Lines and hints alike hold every number still
// to be found only as such a blank: a hint never gives away a number the
// student has not reached.
QString blank(const QString &id, const QString &letter)
{
    return QStringLiteral("[[%1|%2]]").arg(id, letter);
}

// The letter alone until the number is found, then "letter = number": a
// sentence that names a number reads the same either way.
QString named(const QString &id, const QString &letter)
{
    return QStringLiteral("[[%1|%2|=]]").arg(id, letter);
}

// A blank written as an operand: in parentheses once it is a negative
// number.
QString operandBlank(const QString &id, const QString &letter)
{
    return QStringLiteral("[[%1|%2|()]]").arg(id, letter);
}

QString coefficientBlank(int row)
{
    return operandBlank(QStringLiteral("euclid/%1/coefficient").arg(row),
                        tr("x строки %1").arg(row));
}

// How a product or square is reduced by hand, the numbers to use written
// out where they are found: the hint adds the way to the line it stands
// beside rather than repeating it.
QString reduceHint(const QString &a, const QString &b, const QString &modulus)
{
    return a == b
            ? tr("возведите %1 в квадрат и возьмите остаток от деления на %2").arg(a, modulus)
            : tr("перемножьте %1 и %2 и возьмите остаток от деления на %3").arg(a, b, modulus);
}

CheckStep step(const QString &id, const QString &section, const QString &label, int64_t expected,
               const QString &hint, const QString &before = QString())
{
    CheckStep made;
    made.id = id;
    made.section = section;
    made.label = label;
    made.expected = expected;
    made.hint = hint;
    made.before = before;
    return made;
}

// A slip counts only where it gives a wrong number.
void addSlip(CheckStep &step, int64_t value, const QString &text)
{
    if (value == step.expected)
        return;
    for (const Slip &known : std::as_const(step.slips)) {
        if (known.value == value)
            return;
    }
    step.slips.append({ value, text });
}

// Reduced modulo n, where the step is modulo n²: the most common slip of all.
void addModNSlip(CheckStep &step, int64_t unreduced, int64_t n)
{
    if (n <= 1)
        return;
    addSlip(step, unreduced % n,
            tr("%1 — остаток по модулю n = %2, а здесь берут остаток по модулю n² = %3.")
                    .arg(number(unreduced % n), number(n), number(n * n)));
}

int64_t powerOf(int64_t base, int64_t exponent, int64_t modulus)
{
    return powMod(int32_t(base), int32_t(exponent), int32_t(modulus));
}

// The exponent's binary digits, the highest first, and the same digits
// read from the other end.
QString binaryDigits(int64_t exponent)
{
    return QString::number(exponent, 2);
}

QString reversed(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

// L = (x − 1) / n taken as the remainder (x − 1) mod n, or as x / n with
// the − 1 left out: x ≡ 1 (mod n), so x / n is only whole rounded up.
void addQuotientSlips(CheckStep &step, int64_t x, int64_t n, const QString &name)
{
    if (n <= 0)
        return;
    addSlip(step, (x - 1) % n,
            tr("%1 = (%2 − 1) mod n — это остаток, а L — частное (%2 − 1) / n нацело.")
                    .arg(number((x - 1) % n), name));
    addSlip(step, (x + n - 1) / n,
            tr("%1 = %2 / n, округлённое вверх: в (%2 − 1) / n сначала вычитают 1.")
                    .arg(number((x + n - 1) / n), name));
}

// λ where the key takes one form of it, and the other form as the
// exponent a student may take for it: φ(n) for Paillier's lcm and back.
struct OtherLambda
{
    int64_t value = 0;
    QString text;
};

// base^exponent mod modulus as one entry, id, and as its lines: the
// exponent in binary, then from the lowest bit the power that bit stands
// for, squared from the one before, and where the bit is 1 the running
// product, the last of which is the result and shares its id. The base and
// exponent are written as the blanks give them. n is the key's where the
// modulus is n².
struct PowerBlank
{
    QString id;
    QString name;
    QString formula;
    QString base;
    QString exponent;
    QString hint;
    // Only for an exponent that is λ.
    OtherLambda other = {};
};

// What every form of a power's result may be mistaken for: reduced
// modulo n, the exponent's bits read from the wrong end, and the other λ.
// A bit reading is spelt out only where the exponent is given: λ is
// itself a number to find.
void addPowerSlips(CheckStep &result, const PowerBlank &what, const PowerWorking &working,
                   int64_t n)
{
    if (n > 0 && int64_t(working.modulus) == n * n)
        addModNSlip(result, powerOf(working.base, working.exponent, n), n);
    const int64_t mirrored = reversed(binaryDigits(working.exponent)).toLongLong(nullptr, 2);
    const int64_t slipped = powerOf(working.base, mirrored, working.modulus);
    const bool given = !what.exponent.contains(QLatin1String("[["));
    addSlip(result, slipped,
            given ? tr("%1 = %2: биты показателя %3 прочитаны с другого конца, получилось %4.")
                            .arg(number(slipped), power(working.base, mirrored, working.modulus),
                                 number(working.exponent), number(mirrored))
                  : tr("%1: биты показателя %2 прочитаны с другого конца — по шагам идут от "
                       "младшего бита к старшему.")
                            .arg(number(slipped), what.exponent));
    if (what.other.value > 0) {
        const int64_t other = powerOf(working.base, what.other.value, working.modulus);
        addSlip(result, other,
                tr("%1 = %2: %3, а показатель здесь — λ этого ключа.")
                        .arg(number(other), power(working.base, what.other.value, working.modulus),
                             what.other.text));
    }
}

// A square or a product not yet reduced modulo the power's modulus; a and
// b as the line writes them.
void addUnreducedSlips(CheckStep &line, int64_t a, int64_t b, const QString &aText,
                       const QString &bText, int64_t modulus, int64_t n)
{
    const int64_t unreduced = a * b;
    const QString what = aText == bText
            ? tr("%1 = %2 · %2 — квадрат ещё не приведён по модулю %3.")
                      .arg(number(unreduced), aText, number(modulus))
            : tr("%1 = %2 · %3 — произведение ещё не приведено по модулю %4.")
                      .arg(number(unreduced), aText, bText, number(modulus));
    addSlip(line, unreduced, what);
    if (n > 0 && modulus == n * n)
        addModNSlip(line, unreduced, n);
}

void addPower(QVector<CheckStep> &steps, const QString &section, const PowerBlank &what,
              const PowerWorking &working, int64_t n)
{
    const QString modulus = number(working.modulus);
    const QString worked = QStringLiteral("%1 = %2^{%3} mod %4")
                                   .arg(what.formula, what.base, what.exponent, modulus);
    CheckStep whole = step(what.id, section, what.name, working.result,
                           tr("%1: по битам показателя, от младшего к старшему, каждый раз "
                              "беря остаток от деления на %2")
                                   .arg(what.hint, modulus),
                           worked + QStringLiteral(" = "));
    addPowerSlips(whole, what, working, n);
    // Binary digits are typed as one number of at most 18 digits.
    if (working.steps.empty() || working.steps.size() > 18) {
        steps.append(whole);
        return;
    }
    whole.group = what.id;
    whole.whole = true;
    steps.append(whole);

    const QString digits = binaryDigits(working.exponent);
    CheckStep bits =
            step(what.id + QStringLiteral("/binary"), section,
                 tr("%1: показатель в двоичной записи").arg(what.name), digits.toLongLong(),
                 tr("%1 — сумма степеней двойки; цифры пишут от старшей степени к младшей: "
                    "1 там, где степень входит в сумму, и 0 там, где нет")
                         .arg(what.exponent),
                 tr("показатель %1 в двоичной записи = ").arg(what.exponent));
    bits.binary = true;
    bits.note = worked + tr(" — по шагам, от младшего бита к старшему:");
    const QString mirrored = reversed(digits);
    addSlip(bits, mirrored.toLongLong(),
            tr("%1 — биты записаны с другого конца: двоичная запись начинается со старшего "
               "бита.")
                    .arg(mirrored));
    if (what.other.value > 0) {
        const QString other = binaryDigits(what.other.value);
        addSlip(bits, other.toLongLong(),
                tr("%1 — двоичная запись другого числа: %2, а показатель здесь — λ этого ключа.")
                        .arg(other, what.other.text));
    }
    bits.group = what.id;
    steps.append(bits);

    const int last = int(working.steps.size()) - 1;
    int lastProduct = last;
    while (!working.steps[size_t(lastProduct)].multiplies)
        --lastProduct;
    // Each number as the line writes it and as a hint writes it, a blank
    // until it is found.
    QString square = what.base;
    QString bracketed = what.base;
    QString squareHint = what.base;
    QString result = QStringLiteral("1");
    QString resultHint = QStringLiteral("1");
    int64_t previousResult = 1;
    for (int i = 0; i <= last; ++i) {
        const PowerStep &bit = working.steps[size_t(i)];
        const QString stands = QStringLiteral("%1^{%2}").arg(what.base, number(int64_t(1) << i));
        const QString standsHint = QStringLiteral("%1^%2").arg(what.base, number(int64_t(1) << i));
        if (i > 0) {
            const int64_t root = working.steps[size_t(i - 1)].power;
            // The first square is the base times itself; a later one
            // squares a power, bracketed so that it reads as one.
            const QString squared = i == 1 ? QStringLiteral("%1 · %1").arg(square)
                                           : bracketed + QStringLiteral("²");
            CheckStep line =
                    step(QStringLiteral("%1/bit/%2/square").arg(what.id).arg(i), section,
                         tr("%1: бит %2, квадрат").arg(what.name).arg(i), bit.power,
                         tr("квадрат степени прошлого бита: %1")
                                 .arg(reduceHint(squareHint, squareHint, modulus)),
                         tr("бит %1: %2 = %3 mod %4 = ").arg(number(i), stands, squared, modulus));
            addUnreducedSlips(line, root, root, squareHint, squareHint, working.modulus, n);
            line.group = what.id;
            steps.append(line);
            square = blank(line.id, stands);
            bracketed = blank(line.id, QStringLiteral("(%1)").arg(stands));
            squareHint = blank(line.id, standsHint);
        }
        if (!bit.multiplies)
            continue;
        const QString id = i == lastProduct
                ? what.id
                : QStringLiteral("%1/bit/%2/product").arg(what.id).arg(i);
        CheckStep line =
                step(id, section, tr("%1: бит %2, произведение").arg(what.name).arg(i), bit.result,
                     tr("результат прошлого бита · степень этого бита: %1")
                             .arg(reduceHint(resultHint, squareHint, modulus)),
                     tr("бит %1 равен 1: результат = %2 · %3 mod %4 = ")
                             .arg(number(i), result, square, modulus));
        addUnreducedSlips(line, previousResult, bit.power, resultHint, squareHint, working.modulus,
                          n);
        if (i == lastProduct)
            addPowerSlips(line, what, working, n);
        line.group = what.id;
        steps.append(line);
        result = blank(id, tr("результат бита %1").arg(i));
        resultHint = result;
        previousResult = bit.result;
    }
}

// A part's first line heads whichever form of its first result is asked:
// the one entry and the first of its lines.
void headNote(QVector<CheckStep> &steps, int first, const QString &note)
{
    for (int i = first; i < steps.size(); ++i) {
        CheckStep &head = steps[i];
        head.note = head.note.isEmpty() ? note : note + QLatin1Char('\n') + head.note;
        if (!head.whole)
            return;
    }
}

// Rows 0 and 1, (n, 0) and (L(u), 1), are where the table starts and are
// given, not worked out: L(u) has an entry of its own. Each later row asks
// its remainder, the quotient the next row needs and its x, but the last
// row's zero remainder ends the table, and its x leads nowhere.
void addEuclid(QVector<CheckStep> &steps, const QString &section, const KeyWorking &key)
{
    const std::vector<EuclidStep> &rows = key.mu.steps;
    const int last = int(rows.size()) - 1;
    const int first = steps.size();
    // Each row's numbers as a hint writes them: row 0 is given, row 1's
    // remainder is L(u) and its x is 1, every later number is a blank.
    const auto remainder = [&](int i) {
        if (i == 0)
            return number(key.n);
        if (i == 1)
            return blank(QStringLiteral("lu"), tr("L(u)"));
        return blank(QStringLiteral("euclid/%1/remainder").arg(i), tr("остаток строки %1").arg(i));
    };
    const auto quotient = [&](int i) {
        return operandBlank(QStringLiteral("euclid/%1/quotient").arg(i),
                            tr("частное строки %1").arg(i));
    };
    const auto coefficient = [&](int i) {
        if (i < 2)
            return number(i);
        return operandBlank(QStringLiteral("euclid/%1/coefficient").arg(i),
                            tr("x строки %1").arg(i));
    };
    for (int i = 1; i <= last; ++i) {
        const EuclidStep &row = rows[size_t(i)];
        const QString lead = tr("строка %1: ").arg(i);
        bool begun = false;
        auto add = [&](CheckStep made) {
            made.continues = begun;
            if (!begun)
                made.before = lead + made.before;
            begun = true;
            made.group = QStringLiteral("mu");
            steps.append(made);
        };
        if (i >= 2) {
            add(step(QStringLiteral("euclid/%1/remainder").arg(i), section,
                     tr("Евклид, строка %1: остаток").arg(i), row.remainder,
                     tr("остаток строки %1 = %2 − %3 · %4")
                             .arg(number(i), remainder(i - 2), quotient(i - 1), remainder(i - 1)),
                     tr("остаток = ")));
        }
        if (i < last)
            add(step(QStringLiteral("euclid/%1/quotient").arg(i), section,
                     tr("Евклид, строка %1: частное").arg(i), row.quotient,
                     tr("частное строки %1 = %2 / %3 нацело")
                             .arg(number(i), remainder(i - 1), remainder(i)),
                     tr("частное = ")));
        if (i >= 2 && i < last) {
            CheckStep x = step(QStringLiteral("euclid/%1/coefficient").arg(i), section,
                               tr("Евклид, строка %1: коэффициент x").arg(i), row.coefficient,
                               tr("x строки %1 = %2 − %3 · %4")
                                       .arg(number(i), coefficient(i - 2), quotient(i - 1),
                                            coefficient(i - 1)),
                               tr("x = "));
            x.mayBeNegative = true;
            // The sign is all that is wrong: naming the slip says so, and
            // the numbers would give the answer away.
            addSlip(x, -row.coefficient,
                    tr("%1 — знак x перепутан: x строки %2 = x строки %3 − частное строки %4 · "
                       "x строки %4; вычитают по порядку, со знаками.")
                            .arg(number(-row.coefficient), number(i), number(i - 2),
                                 number(i - 1)));
            add(x);
        }
    }
    if (steps.size() > first)
        steps[first].note = tr("Расширенный алгоритм Евклида для n = %1 и %2: строка 0 — "
                               "остаток %1, x = 0; строка 1 — остаток %3, x = 1. Каждая "
                               "следующая строка = предыдущая − частное · текущая.")
                                    .arg(number(key.n), named(QStringLiteral("lu"), tr("L(u)")),
                                         blank(QStringLiteral("lu"), tr("L(u)")));
}

void addMu(QVector<CheckStep> &steps, const QString &section, const KeyWorking &key)
{
    const InverseWorking &mu = key.mu;
    const QString l = operandBlank(QStringLiteral("lu"), tr("L(u)"));
    const QString hint = tr("μ = L(u)^−1 mod n = %1^−1 mod %2: коэффициент x последней строки "
                            "с ненулевым остатком, взятый по модулю %2")
                                 .arg(l, number(key.n));
    CheckStep whole = step(QStringLiteral("mu"), section, tr("μ"), mu.inverse, hint,
                           tr("μ = L(u)^{−1} mod n = %1^{−1} mod %2 = ")
                                   .arg(blank(QStringLiteral("lu"), tr("L(u)")), number(key.n)));
    // x before it is reduced may be negative, and is judged as typed.
    whole.mayBeNegative = true;
    // The number typed is L(u) itself: writing it out would tell L(u).
    addSlip(whole, key.l,
            tr("Это само L(u), а μ — число, обратное к L(u) по модулю n: его ещё нужно найти."));
    const InverseWorking wide = inverseWorking(key.l, key.nSquared);
    if (wide.exists)
        addSlip(whole, wide.inverse,
                tr("%1 = %2^−1 mod n²: обратное взято по модулю n² = %3, а μ = L(u)^−1 mod n = "
                   "%2^−1 mod %4.")
                        .arg(number(wide.inverse), l, number(key.nSquared), number(key.n)));
    if (mu.steps.size() >= 3) {
        const int64_t x = mu.steps[mu.steps.size() - 2].coefficient;
        if (x < 0 || x >= key.n)
            addSlip(whole, x,
                    tr("%1 — x последней строки с ненулевым остатком, но x не приведён по модулю "
                       "n: μ = x mod n — число от 0 до n − 1.")
                            .arg(number(x)));
    }
    if (mu.steps.size() < 3) {
        steps.append(whole);
        return;
    }
    whole.group = QStringLiteral("mu");
    whole.whole = true;
    steps.append(whole);
    addEuclid(steps, section, key);
    const int row = int(mu.steps.size()) - 2;
    const int64_t x = mu.steps[size_t(row)].coefficient;
    CheckStep line = whole;
    line.whole = false;
    line.before = tr("μ = x mod n = %1 mod %2 = ")
                          .arg(row >= 2 ? blank(QStringLiteral("euclid/%1/coefficient").arg(row),
                                                tr("x строки %1").arg(row))
                                        : number(x),
                               number(key.n));
    line.hint =
            tr("μ = x строки %1 mod n = %2 mod %3: остаток от деления на %3, не меньше 0")
                    .arg(number(row), row >= 2 ? coefficientBlank(row) : number(x), number(key.n));
    steps.append(line);
}

// The λ a student may take in place of this key's, as a slip names it.
OtherLambda otherLambda(const KeyWorking &key)
{
    if (key.form == LambdaForm::Totient)
        return { lcm(key.pMinusOne, key.qMinusOne),
                 tr("показатель взят НОК(p − 1, q − 1) = НОК(%1, %2)")
                         .arg(number(key.pMinusOne), number(key.qMinusOne)) };
    return { int64_t(key.pMinusOne) * key.qMinusOne,
             tr("показатель взят φ(n) = (p − 1)(q − 1) = %1 · %2")
                     .arg(number(key.pMinusOne), operand(key.qMinusOne)) };
}

void addKey(QVector<CheckStep> &steps, const QString &section, const KeyWorking &key)
{
    const int64_t totient = int64_t(key.pMinusOne) * key.qMinusOne;
    const int64_t common = lcm(key.pMinusOne, key.qMinusOne);
    const QString note = tr("n = p · q = %1 · %2 = %3\ng = %4\nn² = %3 · %3 = %5")
                                 .arg(number(key.p), operand(key.q), number(key.n), number(key.g),
                                      number(key.nSquared));
    // Each form's formula, and the other form as the slip it names.
    const QString lcmFormula = tr("λ = НОК(p − 1, q − 1) = НОК(%1, %2)")
                                       .arg(number(key.pMinusOne), number(key.qMinusOne));
    const QString totientFormula = tr("λ = φ(n) = (p − 1)(q − 1) = %1 · %2")
                                           .arg(number(key.pMinusOne), operand(key.qMinusOne));
    const bool usesTotient = key.form == LambdaForm::Totient;
    const QString formula = usesTotient ? totientFormula : lcmFormula;
    CheckStep lambda = step(QStringLiteral("lambda"), section, tr("λ"), key.lambda, formula,
                            formula + QStringLiteral(" = "));
    if (usesTotient)
        addSlip(lambda, common,
                tr("%1 = НОК(p − 1, q − 1) = НОК(%2, %3), а этот ключ берёт λ = φ(n) = "
                   "(p − 1)(q − 1).")
                        .arg(number(common), number(key.pMinusOne), number(key.qMinusOne)));
    else
        addSlip(lambda, totient,
                tr("%1 = φ(n) = (p − 1)(q − 1) = %2 · %3, а этот ключ берёт λ = НОК(p − 1, "
                   "q − 1).")
                        .arg(number(totient), number(key.pMinusOne), operand(key.qMinusOne)));
    lambda.note = note;
    steps.append(lambda);

    const QString lambdaBlank = blank(QStringLiteral("lambda"), tr("λ"));
    addPower(steps, section,
             { QStringLiteral("u"), tr("u"), tr("u = g^{λ} mod n²"), number(key.g), lambdaBlank,
               tr("u = g^λ mod n² = %1^%2 mod %3")
                       .arg(operand(key.g), lambdaBlank, number(key.nSquared)),
               otherLambda(key) },
             key.power, key.n);

    const QString u = blank(QStringLiteral("u"), tr("u"));
    CheckStep l = step(QStringLiteral("lu"), section, tr("L(u)"), key.l,
                       tr("L(u) = (u − 1) / n = (%1 − 1) / %2: u − 1 делится на n нацело")
                               .arg(u, operand(key.n)),
                       tr("L(u) = (u − 1) / n = (%1 − 1) / %2 = ").arg(u, number(key.n)));
    addQuotientSlips(l, key.u, key.n, tr("u"));
    steps.append(l);
    addMu(steps, section, key);
}

void addCipher(QVector<CheckStep> &steps, const QString &section, const CipherWorking &cipher)
{
    const int first = steps.size();
    addPower(steps, section,
             { QStringLiteral("cipher/message"), tr("g^M mod n²"), tr("g^{M} mod n²"),
               number(cipher.g), number(cipher.m),
               tr("g^M mod n² = %1").arg(power(cipher.g, cipher.m, cipher.nSquared)) },
             cipher.messageWorking, cipher.n);
    headNote(steps, first, tr("P(M) = g^{M} · k^{n} mod n²"));
    addPower(steps, section,
             { QStringLiteral("cipher/blinding"), tr("k^n mod n²"), tr("k^{n} mod n²"),
               number(cipher.k), number(cipher.n),
               tr("k^n mod n² = %1").arg(power(cipher.k, cipher.n, cipher.nSquared)) },
             cipher.blindingWorking, cipher.n);
    const QString message = blank(QStringLiteral("cipher/message"), tr("g^M"));
    const QString blinding = blank(QStringLiteral("cipher/blinding"), tr("k^n"));
    CheckStep c = step(QStringLiteral("cipher/c"), section, tr("P(M)"), cipher.c,
                       tr("P(M) = g^M · k^n mod n² — %1")
                               .arg(reduceHint(message, blinding, number(cipher.nSquared))),
                       tr("P(M) = %1 · %2 mod %3 = ")
                               .arg(blank(QStringLiteral("cipher/message"), tr("g^{M}")),
                                    blank(QStringLiteral("cipher/blinding"), tr("k^{n}")),
                                    number(cipher.nSquared)));
    addUnreducedSlips(c, cipher.messagePower, cipher.blindingPower, message, blinding,
                      cipher.nSquared, cipher.n);
    steps.append(c);
}

// A decryption's L and μ as a hint writes them: each a blank, or a letter
// alone where the check asks no entry for it.
struct DecryptionBlanks
{
    QString l;
    QString mu = blank(QStringLiteral("mu"), QStringLiteral("μ"));
};

// What the last step of a decryption may be mistaken for: L · μ not
// reduced modulo n, or μ left out. The number typed is not written out
// where it is L itself.
void addDecryptionSlips(CheckStep &step, const DecryptionWorking &working,
                        const DecryptionBlanks &blanks)
{
    const int64_t product = int64_t(working.l) * working.mu;
    addSlip(step, product,
            tr("%1 = %2 · %3 — произведение ещё не приведено по модулю n = %4.")
                    .arg(number(product), blanks.l, blanks.mu, number(working.n)));
    const QString noMu = tr("Это %1 mod n: умножить на μ забыли.").arg(blanks.l);
    if (working.n > 0)
        addSlip(step, working.l % working.n, noMu);
    addSlip(step, working.l, noMu);
}

// The three numbers of one decryption, D(c) = L(c^λ mod n²) · μ mod n.
void addDecryption(QVector<CheckStep> &steps, const QString &id, const QString &section,
                   const DecryptionWorking &working, const OtherLambda &other)
{
    const int first = steps.size();
    const QString lambda = blank(QStringLiteral("lambda"), tr("λ"));
    addPower(steps, section,
             { id + QStringLiteral("/power"), tr("c^λ mod n²"), tr("c^{λ} mod n²"),
               number(working.c), lambda,
               tr("c^λ mod n² = %1^%2 mod %3")
                       .arg(operand(working.c), lambda, number(working.nSquared)),
               other },
             working.raising, working.n);
    headNote(steps, first, tr("D(c) = L(c^{λ} mod n²) · μ mod n, c = %1").arg(number(working.c)));
    const QString power = blank(id + QStringLiteral("/power"), tr("c^λ mod n²"));
    CheckStep l = step(id + QStringLiteral("/l"), section, tr("L"), working.l,
                       tr("L = (c^λ mod n² − 1) / n = (%1 − 1) / %2: делится нацело")
                               .arg(power, operand(working.n)),
                       tr("L = (%1 − 1) / %2 = ")
                               .arg(blank(id + QStringLiteral("/power"), tr("c^{λ} mod n²")),
                                    number(working.n)));
    addQuotientSlips(l, working.power, working.n, tr("c^λ mod n²"));
    steps.append(l);
    const DecryptionBlanks blanks { blank(id + QStringLiteral("/l"), tr("L")) };
    CheckStep decrypted = step(
            id + QStringLiteral("/decrypted"), section, tr("D(c)"), working.decrypted,
            tr("D(c) = L · μ mod n — %1").arg(reduceHint(blanks.l, blanks.mu, number(working.n))),
            tr("D(c) = L · μ mod n = %1 · %2 mod %3 = ")
                    .arg(blank(id + QStringLiteral("/l"), tr("L")),
                         blank(QStringLiteral("mu"), tr("μ")), number(working.n)));
    addDecryptionSlips(decrypted, working, blanks);
    steps.append(decrypted);
}

// A property's left side is a decryption of a number c found on the way
// (or given): its L is asked nowhere, so it stays a letter.
QString decryptionHint(const QString &id, const QString &name, const DecryptionWorking &decryption)
{
    return tr("D(c) = L(%1^%2 mod %3) · %4 mod %5, где c = %6")
            .arg(blank(id, tr("c")), blank(QStringLiteral("lambda"), tr("λ")),
                 number(decryption.nSquared), blank(QStringLiteral("mu"), tr("μ")),
                 number(decryption.n), named(id, name));
}

// m = D(P(m)) where a property's right side needs it: the sender's M
// where P(m) is the sender's cipher text, the received decryption where
// it is the received one, and otherwise the decryption still to do.
QString messageOf(const ExerciseResults &exercise, int64_t pm)
{
    const QString decryption = tr("D(%1)").arg(number(pm));
    if (exercise.cipher && exercise.cipher->c == pm)
        return tr("%1 = M = %2").arg(decryption, number(exercise.cipher->m));
    if (exercise.decryption && exercise.decryption->c == pm)
        return named(QStringLiteral("decryption/decrypted"), decryption);
    return decryption;
}

void addFirstProperty(QVector<CheckStep> &steps, const QString &section,
                      const ExerciseResults &exercise)
{
    const FirstPropertyWorking &first = *exercise.first;
    addPower(steps, section,
             { QStringLiteral("first/power"), tr("P(m)^r mod n²"), tr("P(m)^{r} mod n²"),
               number(first.pm), number(first.r),
               tr("P(m)^r mod n² = %1").arg(power(first.pm, first.r, first.nSquared)) },
             first.raising, first.n);
    CheckStep left = step(
            QStringLiteral("first/left"), section, tr("D(P(m)^r mod n²)"), first.left.decrypted,
            decryptionHint(QStringLiteral("first/power"), tr("P(m)^r mod n²"), first.left),
            tr("Левая часть: D(%1) = ").arg(blank(QStringLiteral("first/power"), tr("P(m)^{r}"))));
    addDecryptionSlips(left, first.left, { tr("L(c^λ mod n²)") });
    steps.append(left);
    CheckStep right =
            step(QStringLiteral("first/right"), section, tr("(r · m) mod n"), first.right,
                 tr("(r · m) mod n = (%1 · m) mod %2, где m = %3")
                         .arg(number(first.r), number(first.n), messageOf(exercise, first.pm)),
                 tr("Правая часть: (r · m) mod n = (%1 · D(%2)) mod %3 = ")
                         .arg(number(first.r), number(first.pm), number(first.n)));
    const int64_t product = int64_t(first.r) * first.message.decrypted;
    addSlip(right, product,
            tr("%1 = r · m — произведение ещё не приведено по модулю n = %2.")
                    .arg(number(product), number(first.n)));
    steps.append(right);
}

void addSecondProperty(QVector<CheckStep> &steps, const QString &section,
                       const ExerciseResults &exercise)
{
    const SecondPropertyWorking &second = *exercise.second;
    CheckStep product = step(
            QStringLiteral("second/product"), section, tr("P(m1) · P(m2) mod n²"), second.product,
            tr("P(m1) · P(m2) mod n² — %1")
                    .arg(reduceHint(number(second.pm1), operand(second.pm2),
                                    number(second.nSquared))),
            tr("P(m1) · P(m2) mod n² = %1 · %2 mod %3 = ")
                    .arg(number(second.pm1), operand(second.pm2), number(second.nSquared)));
    addUnreducedSlips(product, second.pm1, second.pm2, number(second.pm1), operand(second.pm2),
                      second.nSquared, second.n);
    steps.append(product);
    CheckStep left =
            step(QStringLiteral("second/left"), section, tr("D(P(m1) · P(m2) mod n²)"),
                 second.left.decrypted,
                 decryptionHint(QStringLiteral("second/product"), tr("P(m1) · P(m2) mod n²"),
                                second.left),
                 tr("Левая часть: D(%1) = ")
                         .arg(blank(QStringLiteral("second/product"), tr("P(m1) · P(m2) mod n²"))));
    addDecryptionSlips(left, second.left, { tr("L(c^λ mod n²)") });
    steps.append(left);
    CheckStep right =
            step(QStringLiteral("second/right"), section, tr("(m1 + m2) mod n"), second.right,
                 tr("(m1 + m2) mod n = (m1 + m2) mod %1, где m1 = %2, m2 = %3")
                         .arg(number(second.n), messageOf(exercise, second.pm1),
                              messageOf(exercise, second.pm2)),
                 tr("Правая часть: (m1 + m2) mod n = (D(%1) + D(%2)) mod %3 = ")
                         .arg(number(second.pm1), number(second.pm2), number(second.n)));
    const int64_t sum = int64_t(second.first.decrypted) + second.second.decrypted;
    addSlip(right, sum,
            tr("%1 = m1 + m2 — сумма ещё не приведена по модулю n = %2.")
                    .arg(number(sum), number(second.n)));
    steps.append(right);
}

// Each part's steps carry the numbers they are worked out from, as the
// exercise's table of steps gives them: λ from p and q alone, g^M without
// k and k^n without M.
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
    addPart(steps, stepNumbers(Step::Key, exercise),
            [&] { addKey(steps, section, exercise.generation.working); });
    steps[first].inputs = stepNumbers(Step::Pair, exercise);
}

void cipherChecks(QVector<CheckStep> &steps, const QString &section,
                  const ExerciseResults &exercise)
{
    const CipherWorking &cipher = *exercise.cipher;
    const int first = steps.size();
    addPart(steps, stepNumbers(Step::Cipher, exercise), [&] { addCipher(steps, section, cipher); });
    for (int i = first; i < steps.size(); ++i) {
        if (steps[i].group == QLatin1String("cipher/message"))
            steps[i].inputs = stepNumbers(Step::Key, exercise) + fingerprint({ cipher.m });
        else if (steps[i].group == QLatin1String("cipher/blinding"))
            steps[i].inputs = stepNumbers(Step::K, exercise);
    }
}

void decryptionChecks(QVector<CheckStep> &steps, const QString &section,
                      const ExerciseResults &exercise)
{
    addPart(steps, stepNumbers(Step::Decryption, exercise), [&] {
        addDecryption(steps, QStringLiteral("decryption"), section, *exercise.decryption,
                      otherLambda(exercise.generation.working));
    });
}

void firstPropertyChecks(QVector<CheckStep> &steps, const QString &section,
                         const ExerciseResults &exercise)
{
    addPart(steps, stepNumbers(Step::First, exercise),
            [&] { addFirstProperty(steps, section, exercise); });
}

void secondPropertyChecks(QVector<CheckStep> &steps, const QString &section,
                          const ExerciseResults &exercise)
{
    addPart(steps, stepNumbers(Step::Second, exercise),
            [&] { addSecondProperty(steps, section, exercise); });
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
    if (digits.isEmpty() || digits.size() > entryDigits)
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

QString entryFault(const CheckStep &step, const QString &text)
{
    int64_t value = 0;
    if (text.isEmpty() || (text.size() == 1 && ProgramTexts::isMinus(text.front())))
        return QString();
    if (readEntry(text, value)) {
        if (step.binary && text.contains(QRegularExpression(QStringLiteral("[2-9]"))))
            return tr("В двоичной записи только цифры 0 и 1.");
        return QString();
    }
    const int start = ProgramTexts::isMinus(text.front()) ? 1 : 0;
    bool digitsOnly = true;
    for (int i = start; i < text.size(); ++i)
        digitsOnly = digitsOnly && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
    if (digitsOnly)
        return tr("Не больше %1 цифр: в числах этой работы их меньше.").arg(entryDigits);
    return step.mayBeNegative
            ? tr("«%1» — не целое число: только цифры 0–9, а перед отрицательным — минус «-».")
                      .arg(text)
            : tr("«%1» — не целое число: только цифры 0–9.").arg(text);
}

QString answerText(const CheckStep &step)
{
    return step.binary ? QString::number(step.expected) : ProgramTexts::number(step.expected);
}

CheckScore checkScore(const QVector<CheckResult> &results)
{
    CheckScore score;
    for (const CheckResult &result : results) {
        score.right += result.first == CheckResult::Right ? 1 : 0;
        score.tried += result.first == CheckResult::Right || result.first == CheckResult::Wrong;
        score.shown += result.current == CheckResult::Shown ? 1 : 0;
        score.left += result.asked && result.current != CheckResult::Right
                && result.current != CheckResult::Shown;
    }
    return score;
}

QString fillBlanks(const QString &text, const std::function<QString(const QString &)> &known)
{
    static const QRegularExpression blank(
            QStringLiteral("\\[\\[([^|\\]]*)\\|([^|\\]]*)(?:\\|(=|\\(\\)))?\\]\\]"));
    QString result;
    int from = 0;
    QRegularExpressionMatchIterator found = blank.globalMatch(text);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        result += text.mid(from, match.capturedStart() - from);
        const QString letter = match.captured(2);
        const QString how = match.captured(3);
        QString value = known(match.captured(1));
        if (value.isEmpty())
            result += letter;
        else if (how == QLatin1String("="))
            result += letter + QStringLiteral(" = ") + value;
        else if (how == QLatin1String("()") && ProgramTexts::isMinus(value.front()))
            result += QLatin1Char('(') + value + QLatin1Char(')');
        else
            result += value;
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

QString wrongHint(const CheckStep &step, int64_t value)
{
    for (const Slip &slip : step.slips) {
        if (slip.value == value)
            return slip.text;
    }
    return step.hint;
}
