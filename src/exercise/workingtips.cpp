// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "workingtips.h"

#include "paillier.h"
#include "programtexts.h"
#include "working.h"

#include <QStringList>

namespace {

// A key with a thousand refused draws is possible only in theory; a tooltip
// taller than the screen would help nobody.
const int shownRefusals = 20;

// Every number in a tooltip is written by these two.
using ProgramTexts::number;
using ProgramTexts::operand;

// Writes the base^{exponent} markup that WorkingText looks for: "^{" opens a power and the next
// "}" closes it, so neither brace may come from the numbers themselves. Base 2 and exponent 10 are
// raised in a tooltip and become 2^10 in the working window.
QString power(int64_t base, int64_t exponent)
{
    return QStringLiteral("%1^{%2}").arg(operand(base), number(exponent));
}

// The three steps of one decryption, D(c) = L(c^λ mod n²) · μ mod n.
QStringList decryptionLines(const DecryptionWorking &working)
{
    // Returned as bare lines, not as a WorkingText, so that the tips for the two properties can
    // set them between lines of their own within one paragraph.
    QStringList lines;
    lines << WorkingTips::tr("c^{λ} mod n² = %1 mod %2 = %3")
                     .arg(power(working.c, working.lambda), operand(working.nSquared),
                          number(working.power));
    QString l = WorkingTips::tr("L = (%1 − 1) / %2 = %3")
                        .arg(number(working.power), operand(working.n), number(working.l));
    // For a c coprime to n, the key's λ makes c^λ ≡ 1 mod n and the division is exact, so the
    // remark stays away. With n = 15, a power of 31 gives 30 / 15 = 2 without it, while 32 gives
    // 31 / 15 = 2 with 1 left over and gets it. The test for zero comes first because a remainder
    // by 0 is undefined.
    if (working.n != 0 && (int64_t(working.power) - 1) % working.n != 0)
        l += WorkingTips::tr(" (частное нацело, остаток отброшен)");
    lines << l;
    lines << WorkingTips::tr("L · μ mod n = %1 · %2 mod %3 = %4")
                     .arg(number(working.l), operand(working.mu), operand(working.n),
                          number(working.decrypted));
    return lines;
}

// The first row only starts the table, and the last one's zero remainder
// divides nothing.
QVector<QStringList> euclidRows(const InverseWorking &working)
{
    QVector<QStringList> rows;
    // Converted to int before 1 is taken away, so that an empty list of steps gives −1 and the
    // loop does not run.
    const int last = int(working.steps.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const EuclidStep &step = working.steps[size_t(i)];
        // A row's quotient is the one that makes the next row from it and the row before. Rows
        // that start from 15 and 4 go on 3, 1, 0: the quotients 3, 1, 3 stand beside 4, 3, 1, and
        // the cells beside 15 and 0 stay empty.
        const bool divides = i > 0 && i < last;
        rows.append({ number(i), number(step.remainder),
                      divides ? number(step.quotient) : QString(), number(step.coefficient) });
    }
    return rows;
}

} // namespace

// A typed g ends early with two lines. A drawn one is followed by the draws refused before it, in
// the order they are stored, each with the number that ruled it out.
WorkingText WorkingTips::g(const KeyGeneration &generation)
{
    const PaillierKey &key = generation.key;
    QStringList lines;
    // The student's own g answers to the scheme's rule alone.
    if (generation.origin == KeyGeneration::Typed) {
        // The special case is named because it is the simplest base of the scheme: n = 15 gives g
        // = 16. Widening n first keeps the addition from overflowing a narrower type.
        lines << (int64_t(key.g) == int64_t(key.n) + 1
                          ? tr("g = %1 задано вручную: g = n + 1").arg(number(key.g))
                          : tr("g = %1 задано вручную").arg(number(key.g)));
        // n and n² have the same prime factors, so this gcd is 1 exactly when the gcd with n² in
        // the drawn branch is. The 1 is part of the sentence and not computed here, so the line is
        // true only of a g already accepted.
        lines << tr("НОД(g, n) = НОД(%1, %2) = 1, μ = %3 существует")
                         .arg(number(key.g), number(key.n), number(key.mu));
        return WorkingText().paragraph(lines);
    }
    // Drawn modulo n, so 0 can come up and be refused below; the rules then
    // keep only a g coprime to n.
    lines << tr("g = %1 — первое подходящее из случайных чисел от 0 до n − 1 = %2")
                     .arg(number(key.g), number(int64_t(key.n) - 1));
    lines << tr("НОД(g, n²) = НОД(%1, %2) = 1, μ = %3 существует и μ ≠ g")
                     .arg(number(key.g), number(key.nSquared), number(key.mu));
    const std::vector<RefusedDraw> &reasons = generation.refused;
    if (reasons.empty()) {
        lines << tr("Подошло первое же вытянутое g.");
        return WorkingText().paragraph(lines);
    }
    lines << tr("Перед ним отброшены:");
    // Of 25 refused draws, 20 get a line each and the closing line counts the other 5.
    const int shown = qMin(int(reasons.size()), shownRefusals);
    for (int i = 0; i < shown; ++i) {
        const RefusedDraw &draw = reasons[size_t(i)];
        // The meaning of detail depends on the reason: the gcd of g and n², the gcd of L(u) and n,
        // or μ itself. A new reason needs its own case here, or its draw would count as shown
        // without leaving a line.
        switch (draw.reason) {
        case RefusedDraw::SharesFactor:
            lines << tr("g = %1: НОД(g, n²) = НОД(%1, %2) = %3 ≠ 1")
                             .arg(number(draw.g), number(key.nSquared), number(draw.detail));
            break;
        case RefusedDraw::NoInverse:
            lines << tr("g = %1: μ не существует, НОД(L(u), n) = %2 ≠ 1")
                             .arg(number(draw.g), number(draw.detail));
            break;
        case RefusedDraw::MuIsG:
            lines << tr("g = %1: μ = g = %2").arg(number(draw.g), number(draw.detail));
            break;
        }
    }
    if (int(reasons.size()) > shown)
        lines << tr("… и ещё %1").arg(number(int64_t(reasons.size()) - shown));
    return WorkingText().paragraph(lines);
}

WorkingText WorkingTips::publicKey(const KeyWorking &working)
{
    return WorkingText().paragraph(
            { tr("n = p · q = %1 · %2 = %3")
                      .arg(number(working.p), operand(working.q), number(working.n)),
              tr("g = %1").arg(number(working.g)),
              tr("n² = %1 · %2 = %3")
                      .arg(number(working.n), operand(working.n), number(working.nSquared)) });
}

WorkingText WorkingTips::privateKey(const KeyWorking &working)
{
    // Built from the same line functions as keySteps(), so the tooltip and the full working cannot
    // differ in wording or numbers. The power behind u is not expanded here.
    return WorkingText()
            .paragraph({ lambdaLine(working), uLine(working), lLine(working), muLine(working) })
            .append(euclid(working));
}

// The key in the order a student works it out: n, λ, g and the draws
// refused before it, u with its power expanded, L(u) and μ with Euclid's
// rows and the check.
WorkingText WorkingTips::keySteps(const KeyGeneration &generation)
{
    const KeyWorking &working = generation.working;
    // powerSteps() gives the only expansion in this text, so its fold link ends in 0. Another
    // expansion put before it would shift that number, which callers pass back in unfolded.
    return publicKey(working)
            .paragraph({ lambdaLine(working) })
            .append(g(generation))
            .paragraph({ uLine(working) })
            .append(powerSteps(working.power))
            .paragraph({ lLine(working), muLine(working) })
            .append(euclid(working));
}

QString WorkingTips::lambdaLine(const KeyWorking &working)
{
    // For p = 5 and q = 7 the totient form gives 4 · 6 = 24 and the other gives lcm(4, 6) = 12.
    // Any form but Totient is written as the lcm.
    if (working.form == LambdaForm::Totient)
        return tr("λ = φ(n) = (p − 1)(q − 1) = %1 · %2 = %3")
                .arg(number(working.pMinusOne), operand(working.qMinusOne), number(working.lambda));
    return tr("λ = НОК(p − 1, q − 1) = НОК(%1, %2) = %3")
            .arg(number(working.pMinusOne), number(working.qMinusOne), number(working.lambda));
}

QString WorkingTips::uLine(const KeyWorking &working)
{
    return tr("u = g^{λ} mod n² = %1 mod %2 = %3")
            .arg(power(working.g, working.lambda), operand(working.nSquared), number(working.u));
}

QString WorkingTips::lLine(const KeyWorking &working)
{
    // No remark about a remainder is needed, unlike in decryptionLines(): a g coprime to n gives u
    // ≡ 1 mod n. With p = 3, q = 5, g = 16 and λ = 4, u = 16^4 mod 225 = 61 and L(u) = 60 / 15 =
    // 4.
    return tr("L(u) = (u − 1) / n = (%1 − 1) / %2 = %3")
            .arg(number(working.u), operand(working.n), number(working.l));
}

QString WorkingTips::muLine(const KeyWorking &working)
{
    return tr("μ = L(u)^{−1} mod n = %1^{−1} mod %2 = %3")
            .arg(operand(working.l), operand(working.n), number(working.mu.inverse));
}

// The rows of the extended Euclidean algorithm that find μ, and the check.
WorkingText WorkingTips::euclid(const KeyWorking &working)
{
    const InverseWorking &mu = working.mu;
    WorkingText text;
    // Without steps the result has no blocks, so appending it to a key's working adds nothing, not
    // even a heading.
    if (mu.steps.empty())
        return text;
    text.paragraph({ tr("Расширенный алгоритм Евклида для n = %1 и L(u) = %2:")
                             .arg(number(working.n), number(working.l)),
                     tr("в каждой строке остаток ≡ x · L(u) (mod n), "
                        "следующая строка = предыдущая − частное · текущая") });
    text.table({ tr("шаг"), tr("остаток"), tr("частное"), tr("коэффициент x") }, euclidRows(mu));
    // The last row has remainder 0, so the gcd and its coefficient stand in the row before it.
    // That coefficient can be negative, which is why it is then reduced mod n: for n = 15 and L(u)
    // = 2 it is −7, and μ = 8, as 2 · 8 = 16 ≡ 1.
    const int64_t last = mu.steps[mu.steps.size() - 2].coefficient;
    text.paragraph({ tr("Последний ненулевой остаток: НОД = %1, коэффициент x = %2")
                             .arg(number(mu.divisor), number(last)),
                     tr("μ = x mod n = %1 mod %2 = %3")
                             .arg(number(last), operand(working.n), number(mu.inverse)),
                     tr("Проверка: L(u) · μ mod n = %1 · %2 mod %3 = 1")
                             .arg(number(working.l), operand(mu.inverse), operand(working.n)) });
    return text;
}

WorkingText WorkingTips::k(const PaillierKey &key, int32_t k, bool typed)
{
    // The draw takes k modulo n and draws again until k ≠ 0 and gcd(k, n) = 1.
    const QString origin = typed
            ? tr("k = %1 задано вручную: число от 1 до n − 1 = %2, взаимно простое с n")
            : tr("k = %1 — случайное число от 1 до n − 1 = %2, взаимно простое с n");
    return WorkingText().paragraph(
            { origin.arg(number(k), number(int64_t(key.n) - 1)),
              tr("НОД(k, n) = НОД(%1, %2) = %3")
                      .arg(number(k), number(key.n), number(gcd(k, key.n))),
              tr("В учебниках это число обычно обозначают r; здесь r — показатель на вкладке "
                 "«Гомоморфность».") });
}

WorkingText WorkingTips::cipherText(const CipherWorking &working)
{
    // Both powers are reduced before they are multiplied, which leaves the product mod n²
    // unchanged. With n = 15, g = 16, M = 2 and k = 2 they are 31 and 143, and 31 · 143 mod 225 =
    // 158.
    return WorkingText().paragraph(
            { tr("P(M) = g^{M} · k^{n} mod n²"),
              tr("g^{M} mod n² = %1 mod %2 = %3")
                      .arg(power(working.g, working.m), operand(working.nSquared),
                           number(working.messagePower)),
              tr("k^{n} mod n² = %1 mod %2 = %3")
                      .arg(power(working.k, working.n), operand(working.nSquared),
                           number(working.blindingPower)),
              tr("P(M) = %1 · %2 mod %3 = %4")
                      .arg(number(working.messagePower), operand(working.blindingPower),
                           operand(working.nSquared), number(working.c)) });
}

WorkingText WorkingTips::decryption(const DecryptionWorking &working)
{
    // The formula comes first, then the numbers. For c = 158, n = 15, λ = 4 and μ = 4 the lines
    // give 158^4 mod 225 = 121, L = 120 / 15 = 8 and 8 · 4 mod 15 = 2, the message encrypted.
    return WorkingText().paragraph(
            QStringList { tr("D(c) = L(c^{λ} mod n²) · μ mod n, c = %1").arg(number(working.c)) }
            + decryptionLines(working));
}

WorkingText WorkingTips::firstPropertyLeft(const FirstPropertyWorking &working)
{
    // Raising a ciphertext to r multiplies its message by r, so this side ends in the same number
    // as firstPropertyRight(). With n = 15, 158 standing for m = 2 and r = 3, the power is 62,
    // which decrypts to 6 = 3 · 2.
    return WorkingText().paragraph(
            QStringList { tr("P(m)^{r} mod n² = %1 mod %2 = %3")
                                  .arg(power(working.pm, working.r), operand(working.nSquared),
                                       number(working.power)),
                          tr("D(%1):").arg(number(working.power)) }
            + decryptionLines(working.left));
}

WorkingText WorkingTips::firstPropertyRight(const FirstPropertyWorking &working)
{
    // Decrypts P(m) first and multiplies afterwards, so the factor in the last line is the
    // decrypted m, reduced mod n.
    return WorkingText().paragraph(
            QStringList { tr("m = D(P(m)) = D(%1):").arg(number(working.pm)) }
            + decryptionLines(working.message)
            + QStringList { tr("(r · m) mod n = (%1 · %2) mod %3 = %4")
                                    .arg(number(working.r), operand(working.message.decrypted),
                                         operand(working.n), number(working.right)) });
}

WorkingText WorkingTips::secondPropertyLeft(const SecondPropertyWorking &working)
{
    // Multiplying ciphertexts adds their messages. With n = 15 and 158 standing for 2 on both
    // sides, 158 · 158 mod 225 = 214, which decrypts to 4.
    return WorkingText().paragraph(
            QStringList { tr("P(m1) · P(m2) mod n² = %1 · %2 mod %3 = %4")
                                  .arg(number(working.pm1), operand(working.pm2),
                                       operand(working.nSquared), number(working.product)),
                          tr("D(%1):").arg(number(working.product)) }
            + decryptionLines(working.left));
}

WorkingText WorkingTips::secondPropertyRight(const SecondPropertyWorking &working)
{
    // Two decryptions share one paragraph, so each is led by its own D(…) line; otherwise their
    // identical L and μ lines could not be told apart.
    return WorkingText().paragraph(
            QStringList { tr("m1 = D(P(m1)) = D(%1):").arg(number(working.pm1)) }
            + decryptionLines(working.first)
            + QStringList { tr("m2 = D(P(m2)) = D(%1):").arg(number(working.pm2)) }
            + decryptionLines(working.second)
            + QStringList { tr("(m1 + m2) mod n = (%1 + %2) mod %3 = %4")
                                    .arg(number(working.first.decrypted),
                                         operand(working.second.decrypted), operand(working.n),
                                         number(working.right)) });
}

WorkingText WorkingTips::pair(const KeyGeneration &generation)
{
    QStringList lines;
    lines << tr("p = %1, q = %2 — простые числа").arg(number(generation.p), number(generation.q));
    switch (generation.refusal) {
    case KeyGeneration::SamePrimes:
        lines << tr("p = q: ключа нет, нужны два разных простых числа");
        break;
    case KeyGeneration::SharedFactor:
        // For p = 3 and q = 7 the product is 21, (p − 1)(q − 1) is 12 and their gcd is 3, so two
        // different primes can still give no key.
        lines << tr("НОД(p·q, (p − 1)(q − 1)) = НОД(%1, %2) = %3 ≠ 1: ключа нет")
                         .arg(number(generation.product), number(generation.totient),
                              number(generation.common));
        break;
    // NoBase is worded as None is, because these lines judge the two primes alone, and the primes
    // have passed both conditions.
    case KeyGeneration::NoBase:
    case KeyGeneration::None:
        lines << tr("p ≠ q, НОД(p·q, (p − 1)(q − 1)) = НОД(%1, %2) = 1: ключ существует")
                         .arg(number(generation.product), number(generation.totient));
        break;
    }
    return WorkingText().paragraph(lines);
}

// One line a bit, from the lowest: the power it stands for and, where the
// bit is 1, the product that takes it in, as a student multiplies by hand.
WorkingText WorkingTips::powerSteps(const PowerWorking &working)
{
    // No bit to square and multiply by: the result is 1 by definition.
    if (working.exponent == 0)
        return WorkingText().paragraph(
                { tr("%1 = 1: показатель 0").arg(power(working.base, working.exponent)) });
    const QString binary = QString::number(working.exponent, 2);
    const QString title = tr("%1 mod %2 по шагам: показатель %3 = %4 в двоичной записи")
                                  .arg(power(working.base, working.exponent),
                                       number(working.modulus), number(working.exponent), binary);
    // expansion() puts title and note before the steps, and WorkingText takes those two lines off
    // when it counts steps for folding. While folded, only the title is seen, so it has to name
    // the whole power by itself.
    const QString note = tr("от младшего бита к старшему: степень каждый раз в квадрате mod %1, "
                            "где бит 1 — результат умножается на неё")
                                 .arg(number(working.modulus));
    QStringList steps;
    // Holds the product before the current bit, for the left side of the line. For 3^13 mod 7 the
    // bits from the lowest are 1, 0, 1, 1 and the powers 3, 2, 4, 2: the result goes 1 · 3 ≡ 3, 3
    // · 4 ≡ 5, 5 · 2 ≡ 3.
    int64_t result = 1;
    for (size_t i = 0; i < working.steps.size(); ++i) {
        const PowerStep &step = working.steps[i];
        // Bit i stands for the exponent 2^i, so bit 3 shows base^8. The 1 is widened before the
        // shift because an int would not hold the higher bits.
        QString line = tr("бит %1 = %2: %3 ≡ %4")
                               .arg(number(int64_t(i)),
                                    step.multiplies ? QStringLiteral("1") : QStringLiteral("0"),
                                    power(working.base, int64_t(1) << i), number(step.power));
        if (step.multiplies)
            line += tr("; результат %1 · %2 ≡ %3")
                            .arg(number(result), operand(step.power), number(step.result));
        // Updated only after the line is written, since the line needs the old product as its
        // first factor; a 0 bit leaves the product as it was.
        if (step.multiplies)
            result = step.result;
        steps << line;
    }
    return WorkingText().expansion(title, note, steps);
}
