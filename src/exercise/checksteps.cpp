// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "checksteps.h"

#include "exercise.h"
#include "exercisesteps.h"
#include "programtexts.h"

#include <QCoreApplication>

#include <algorithm>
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

// A number the blanks write out once the step id is right or shown, and
// as its letter until then.
QString blank(const QString &id, const QString &letter)
{
    return QStringLiteral("[[%1|%2]]").arg(id, letter);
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
            tr("%1 = %2 / n = %3 / %4, округлённое вверх: в (%2 − 1) / n сначала вычитают 1.")
                    .arg(number((x + n - 1) / n), name, number(x), operand(n)));
}

// What every form of a power's result may be mistaken for: reduced
// modulo n, and the exponent's bits read from the wrong end.
void addPowerSlips(CheckStep &result, const PowerWorking &working, int64_t n)
{
    if (n > 0 && int64_t(working.modulus) == n * n)
        addModNSlip(result, powerOf(working.base, working.exponent, n), n);
    const int64_t mirrored = reversed(binaryDigits(working.exponent)).toLongLong(nullptr, 2);
    const int64_t slipped = powerOf(working.base, mirrored, working.modulus);
    addSlip(result, slipped,
            tr("%1 = %2: биты показателя %3 прочитаны с другого конца, получилось %4.")
                    .arg(number(slipped), power(working.base, mirrored, working.modulus),
                         number(working.exponent), number(mirrored)));
}

// A square or a product not yet reduced modulo the power's modulus.
void addUnreducedSlips(CheckStep &line, int64_t a, int64_t b, int64_t modulus, int64_t n)
{
    const int64_t unreduced = a * b;
    const QString what = a == b
            ? tr("%1 = %2² — квадрат ещё не приведён по модулю %3.")
                      .arg(number(unreduced), operand(a), number(modulus))
            : tr("%1 = %2 · %3 — произведение ещё не приведено по модулю %4.")
                      .arg(number(unreduced), number(a), operand(b), number(modulus));
    addSlip(line, unreduced, what);
    if (n > 0 && modulus == n * n)
        addModNSlip(line, unreduced, n);
}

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
};

void addPower(QVector<CheckStep> &steps, const QString &section, const PowerBlank &what,
              const PowerWorking &working, int64_t n)
{
    const QString modulus = number(working.modulus);
    const QString worked = QStringLiteral("%1 = %2^{%3} mod %4")
                                   .arg(what.formula, what.base, what.exponent, modulus);
    CheckStep whole = step(what.id, section, what.name, working.result, what.hint,
                           worked + QStringLiteral(" = "));
    addPowerSlips(whole, working, n);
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
                 tr("%1 в двоичной записи: цифры от старшего бита к младшему")
                         .arg(number(working.exponent)),
                 tr("показатель %1 в двоичной записи = ").arg(what.exponent));
    bits.binary = true;
    bits.note = worked + tr(" — по шагам, от младшего бита к старшему:");
    const QString mirrored = reversed(digits);
    addSlip(bits, mirrored.toLongLong(),
            tr("%1 — биты записаны с другого конца: двоичная запись начинается со старшего "
               "бита.")
                    .arg(mirrored));
    bits.group = what.id;
    steps.append(bits);

    const int last = int(working.steps.size()) - 1;
    int lastProduct = last;
    while (!working.steps[size_t(lastProduct)].multiplies)
        --lastProduct;
    QString square = what.base;
    QString result = QStringLiteral("1");
    int64_t previousResult = 1;
    for (int i = 0; i <= last; ++i) {
        const PowerStep &bit = working.steps[size_t(i)];
        const QString stands = QStringLiteral("%1^{%2}").arg(what.base, number(int64_t(1) << i));
        if (i > 0) {
            const int64_t root = working.steps[size_t(i - 1)].power;
            CheckStep line = step(
                    QStringLiteral("%1/bit/%2/square").arg(what.id).arg(i), section,
                    tr("%1: бит %2, квадрат").arg(what.name).arg(i), bit.power,
                    tr("квадрат степени прошлого бита: %1² mod %2").arg(operand(root), modulus),
                    tr("бит %1: %2 = %3² mod %4 = ").arg(number(i), stands, square, modulus));
            addUnreducedSlips(line, root, root, working.modulus, n);
            line.group = what.id;
            steps.append(line);
            square = blank(line.id, stands);
        }
        if (!bit.multiplies)
            continue;
        const QString id = i == lastProduct
                ? what.id
                : QStringLiteral("%1/bit/%2/product").arg(what.id).arg(i);
        CheckStep line =
                step(id, section, tr("%1: бит %2, произведение").arg(what.name).arg(i), bit.result,
                     tr("результат прошлого бита · степень этого бита mod %1 = %2 · %3 "
                        "mod %1")
                             .arg(modulus, number(previousResult), operand(bit.power)),
                     tr("бит %1 равен 1: результат = %2 · %3 mod %4 = ")
                             .arg(number(i), result, square, modulus));
        addUnreducedSlips(line, previousResult, bit.power, working.modulus, n);
        if (i == lastProduct)
            addPowerSlips(line, working, n);
        line.group = what.id;
        steps.append(line);
        result = blank(id, tr("результат бита %1").arg(i));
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
    for (int i = 1; i <= last; ++i) {
        const EuclidStep &row = rows[size_t(i)];
        const EuclidStep &previous = rows[size_t(i - 1)];
        const QString rowName = tr("строка %1").arg(i);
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
            const EuclidStep &before = rows[size_t(i - 2)];
            add(step(QStringLiteral("euclid/%1/remainder").arg(i), section,
                     tr("Евклид, строка %1: остаток").arg(i), row.remainder,
                     tr("остаток строки %1 − частное · остаток строки %2 = %3 − %4 · %5")
                             .arg(number(i - 2), number(i - 1), number(before.remainder),
                                  operand(previous.quotient), operand(previous.remainder)),
                     tr("остаток = ")));
        }
        if (i < last)
            add(step(QStringLiteral("euclid/%1/quotient").arg(i), section,
                     tr("Евклид, строка %1: частное").arg(i), row.quotient,
                     tr("остаток строки %1 / остаток строки %2 нацело = %3 / %4 нацело")
                             .arg(number(i - 1), number(i), number(previous.remainder),
                                  operand(row.remainder)),
                     tr("частное = ")));
        if (i >= 2 && i < last) {
            const EuclidStep &before = rows[size_t(i - 2)];
            CheckStep coefficient =
                    step(QStringLiteral("euclid/%1/coefficient").arg(i), section,
                         tr("Евклид, строка %1: коэффициент x").arg(i), row.coefficient,
                         tr("x строки %1 − частное · x строки %2 = %3 − %4 · %5")
                                 .arg(number(i - 2), number(i - 1), number(before.coefficient),
                                      operand(previous.quotient), operand(previous.coefficient)),
                         tr("x = "));
            coefficient.mayBeNegative = true;
            addSlip(coefficient, -row.coefficient,
                    tr("%1 — знак x перепутан: x %2 = x строки %3 − частное · x строки %4 = "
                       "%5 − %6 · %7.")
                            .arg(number(-row.coefficient), rowName, number(i - 2), number(i - 1),
                                 number(before.coefficient), operand(previous.quotient),
                                 operand(previous.coefficient)));
            add(coefficient);
        }
    }
    if (steps.size() > first)
        steps[first].note = tr("Расширенный алгоритм Евклида для n = %1 и L(u) = %2: строка 0 — "
                               "остаток %1, x = 0; строка 1 — остаток %2, x = 1. Каждая "
                               "следующая строка = предыдущая − частное · текущая.")
                                    .arg(number(key.n), blank(QStringLiteral("lu"), tr("L(u)")));
}

void addMu(QVector<CheckStep> &steps, const QString &section, const KeyWorking &key)
{
    const InverseWorking &mu = key.mu;
    const QString hint = tr("μ = L(u)^−1 mod n = %1^−1 mod %2: коэффициент x последней строки "
                            "с ненулевым остатком, взятый по модулю %2")
                                 .arg(operand(key.l), number(key.n));
    CheckStep whole = step(QStringLiteral("mu"), section, tr("μ"), mu.inverse, hint,
                           tr("μ = L(u)^{−1} mod n = %1^{−1} mod %2 = ")
                                   .arg(blank(QStringLiteral("lu"), tr("L(u)")), number(key.n)));
    addSlip(whole, key.l,
            tr("%1 = L(u): μ — число, обратное к L(u) по модулю n, его ещё нужно найти.")
                    .arg(number(key.l)));
    const InverseWorking wide = inverseWorking(key.l, key.nSquared);
    if (wide.exists)
        addSlip(whole, wide.inverse,
                tr("%1 = L(u)^−1 mod n² = %2: обратное взято по модулю n², а μ берут по "
                   "модулю n = %3.")
                        .arg(number(wide.inverse), number(key.nSquared), number(key.n)));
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
    steps.append(line);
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

    addPower(steps, section,
             { QStringLiteral("u"), tr("u"), tr("u = g^{λ} mod n²"), number(key.g),
               blank(QStringLiteral("lambda"), tr("λ")),
               tr("u = g^λ mod n² = %1").arg(power(key.g, key.lambda, key.nSquared)) },
             key.power, key.n);

    CheckStep l = step(QStringLiteral("lu"), section, tr("L(u)"), key.l,
                       tr("L(u) = (u − 1) / n = (%1 − 1) / %2").arg(number(key.u), operand(key.n)),
                       tr("L(u) = (u − 1) / n = (%1 − 1) / %2 = ")
                               .arg(blank(QStringLiteral("u"), tr("u")), number(key.n)));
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
    CheckStep c = step(QStringLiteral("cipher/c"), section, tr("P(M)"), cipher.c,
                       tr("P(M) = g^M · k^n mod n² = %1 · %2 mod %3")
                               .arg(number(cipher.messagePower), operand(cipher.blindingPower),
                                    number(cipher.nSquared)),
                       tr("P(M) = %1 · %2 mod %3 = ")
                               .arg(blank(QStringLiteral("cipher/message"), tr("g^{M}")),
                                    blank(QStringLiteral("cipher/blinding"), tr("k^{n}")),
                                    number(cipher.nSquared)));
    addUnreducedSlips(c, cipher.messagePower, cipher.blindingPower, cipher.nSquared, cipher.n);
    steps.append(c);
}

// What the last step of a decryption may be mistaken for: L · μ not
// reduced modulo n, or μ left out.
void addDecryptionSlips(CheckStep &step, const DecryptionWorking &working)
{
    const int64_t product = int64_t(working.l) * working.mu;
    addSlip(step, product,
            tr("%1 = L · μ = %2 · %3 — произведение ещё не приведено по модулю n = %4.")
                    .arg(number(product), number(working.l), operand(working.mu),
                         number(working.n)));
    const QString noMu = tr("%1 = L mod n: умножить на μ = %2 забыли.");
    if (working.n > 0)
        addSlip(step, working.l % working.n,
                noMu.arg(number(working.l % working.n), number(working.mu)));
    addSlip(step, working.l, noMu.arg(number(working.l), number(working.mu)));
}

// The three numbers of one decryption, D(c) = L(c^λ mod n²) · μ mod n.
void addDecryption(QVector<CheckStep> &steps, const QString &id, const QString &section,
                   const DecryptionWorking &working)
{
    const int first = steps.size();
    addPower(steps, section,
             { id + QStringLiteral("/power"), tr("c^λ mod n²"), tr("c^{λ} mod n²"),
               number(working.c), blank(QStringLiteral("lambda"), tr("λ")),
               tr("c^λ mod n² = %1").arg(power(working.c, working.lambda, working.nSquared)) },
             working.raising, working.n);
    headNote(steps, first, tr("D(c) = L(c^{λ} mod n²) · μ mod n, c = %1").arg(number(working.c)));
    CheckStep l = step(id + QStringLiteral("/l"), section, tr("L"), working.l,
                       tr("L = (c^λ mod n² − 1) / n = (%1 − 1) / %2, нацело")
                               .arg(number(working.power), operand(working.n)),
                       tr("L = (%1 − 1) / %2 = ")
                               .arg(blank(id + QStringLiteral("/power"), tr("c^{λ} mod n²")),
                                    number(working.n)));
    addQuotientSlips(l, working.power, working.n, tr("c^λ mod n²"));
    steps.append(l);
    CheckStep decrypted =
            step(id + QStringLiteral("/decrypted"), section, tr("D(c)"), working.decrypted,
                 tr("D(c) = L · μ mod n = %1 · %2 mod %3")
                         .arg(number(working.l), operand(working.mu), number(working.n)),
                 tr("D(c) = L · μ mod n = %1 · %2 mod %3 = ")
                         .arg(blank(id + QStringLiteral("/l"), tr("L")),
                              blank(QStringLiteral("mu"), tr("μ")), number(working.n)));
    addDecryptionSlips(decrypted, working);
    steps.append(decrypted);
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
    addPower(steps, section,
             { QStringLiteral("first/power"), tr("P(m)^r mod n²"), tr("P(m)^{r} mod n²"),
               number(first.pm), number(first.r),
               tr("P(m)^r mod n² = %1").arg(power(first.pm, first.r, first.nSquared)) },
             first.raising, first.n);
    CheckStep left = step(
            QStringLiteral("first/left"), section, tr("D(P(m)^r mod n²)"), first.left.decrypted,
            decryptionHint(first.left),
            tr("Левая часть: D(%1) = ").arg(blank(QStringLiteral("first/power"), tr("P(m)^{r}"))));
    addDecryptionSlips(left, first.left);
    steps.append(left);
    steps.append(step(QStringLiteral("first/right"), section, tr("(r · m) mod n"), first.right,
                      tr("(r · m) mod n = (%1 · %2) mod %3, где m = D(P(m)) = D(%4)")
                              .arg(number(first.r), operand(first.message.decrypted),
                                   number(first.n), number(first.pm)),
                      tr("Правая часть: (r · m) mod n = (%1 · D(%2)) mod %3 = ")
                              .arg(number(first.r), number(first.pm), number(first.n))));
}

void addSecondProperty(QVector<CheckStep> &steps, const QString &section,
                       const SecondPropertyWorking &second)
{
    CheckStep product = step(
            QStringLiteral("second/product"), section, tr("P(m1) · P(m2) mod n²"), second.product,
            tr("P(m1) · P(m2) mod n² = %1 · %2 mod %3")
                    .arg(number(second.pm1), operand(second.pm2), number(second.nSquared)),
            tr("P(m1) · P(m2) mod n² = %1 · %2 mod %3 = ")
                    .arg(number(second.pm1), operand(second.pm2), number(second.nSquared)));
    addUnreducedSlips(product, second.pm1, second.pm2, second.nSquared, second.n);
    steps.append(product);
    CheckStep left =
            step(QStringLiteral("second/left"), section, tr("D(P(m1) · P(m2) mod n²)"),
                 second.left.decrypted, decryptionHint(second.left),
                 tr("Левая часть: D(%1) = ")
                         .arg(blank(QStringLiteral("second/product"), tr("P(m1) · P(m2) mod n²"))));
    addDecryptionSlips(left, second.left);
    steps.append(left);
    steps.append(step(QStringLiteral("second/right"), section, tr("(m1 + m2) mod n"), second.right,
                      tr("(m1 + m2) mod n = (%1 + %2) mod %3, где m1 = D(%4), m2 = D(%5)")
                              .arg(number(second.first.decrypted), operand(second.second.decrypted),
                                   number(second.n), number(second.pm1), number(second.pm2)),
                      tr("Правая часть: (m1 + m2) mod n = (D(%1) + D(%2)) mod %3 = ")
                              .arg(number(second.pm1), number(second.pm2), number(second.n))));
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
    for (int i = first; i < steps.size(); ++i) {
        if (steps[i].group == QLatin1String("cipher/message"))
            steps[i].inputs = keyed + numbers({ cipher.m });
        else if (steps[i].group == QLatin1String("cipher/blinding"))
            steps[i].inputs = keyed + numbers({ cipher.k });
    }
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

QString answerText(const CheckStep &step)
{
    return step.binary ? QString::number(step.expected) : ProgramTexts::number(step.expected);
}

QString wrongHint(const CheckStep &step, int64_t value)
{
    for (const Slip &slip : step.slips) {
        if (slip.value == value)
            return slip.text;
    }
    return step.hint;
}
