// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "reasonwords.h"

#include <QCoreApplication>

namespace {

// Each arg() fills the lowest-numbered blank left, at every place it occurs. The numbers must
// therefore come in the order of %1, %2 and so on, whatever order the sentence puts them in: 6, 15
// and 3 turn "НОД(%1, %2) = %3" into "НОД(6, 15) = 3".
QString filledIn(QString text, const Reason &reason)
{
    for (int64_t number : reason.numbers)
        text = text.arg(qlonglong(number));
    return text;
}

// A sentence about an entry: its letter first.
QString named(const QString &text, const Reason &reason)
{
    // The name takes %1, so the first number belongs to %2. The name p with 91, 7 and 13 gives "p
    // = 91 — не простое число: 91 = 7 · 13."
    return filledIn(text.arg(reason.name), reason);
}

} // namespace

// The sentences keep the context the exercise has always translated them
// in, each written out in full for lupdate. Each is whole, its numbers as
// %1, %2 …, so that a translation may put them in its own order.
QString reasonWords(const Reason &reason)
{
    // There is no default, so a compiler can warn of a code without a sentence. Each case fixes
    // how many numbers its Reason carries and in which order; a number too few leaves a bare %n in
    // the text.
    switch (reason.code) {
    case Reason::None:
        return QString();
    case Reason::Fits:
        return QCoreApplication::translate("Exercise", "подходит");
    case Reason::OwnPrimesMissing:
        return QCoreApplication::translate(
                "Exercise",
                "Сначала введите простые p и q на вкладке «Получатель» (шаги 1–2): g "
                "и k подбираются к их n.");
    case Reason::OwnSamePrimes:
        return filledIn(
                QCoreApplication::translate(
                        "Exercise", "Для p = q = %1 ключа нет: нужны два разных простых числа."),
                reason);
    case Reason::OwnSharedFactor:
        // Five numbers: p, q, their product, (p − 1)(q − 1) and the common divisor. For 3 and 7
        // they are 3, 7, 21, 12 and 3.
        return filledIn(QCoreApplication::translate(
                                "Exercise",
                                "Для p = %1, q = %2 ключа нет: НОД(p·q, (p − 1)(q − 1)) = "
                                "НОД(%3, %4) = %5 ≠ 1."),
                        reason);
    case Reason::GNotPositive:
        // The second number is the largest g allowed, n² − 1: for n = 15 that is 224. The next
        // case takes n² itself, 225.
        return filledIn(QCoreApplication::translate(
                                "Exercise", "g = %1 не подходит: g — число от 1 до n² − 1 = %2"),
                        reason);
    case Reason::GTooLarge:
        return filledIn(
                QCoreApplication::translate(
                        "Exercise", "g = %1 не подходит: g ≥ n² = %2, а g должно быть меньше n²"),
                reason);
    case Reason::GSharesFactor:
        // %1 stands twice in the sentence, but g is passed once.
        return filledIn(
                QCoreApplication::translate("Exercise", "g = %1 не подходит: НОД(%1, %2) = %3 ≠ 1"),
                reason);
    case Reason::GNoInverse:
        // Seven numbers: g, the exponent λ, n², the power, its L, n and the common divisor. With n
        // = 15, λ = 4 and g = 1 they are 1, 4, 225, 1, 0, 15 and 15, since L(1) = 0 and НОД(0, 15)
        // = 15.
        return filledIn(QCoreApplication::translate(
                                "Exercise",
                                "g = %1 не подходит: L(%1^%2 mod %3) = L(%4) = %5, а НОД(%5, "
                                "%6) = %7 ≠ 1, поэтому у %5 нет обратного по модулю %6 и μ "
                                "не существует"),
                        reason);
    case Reason::KEmptyKept:
        // The number is the k that stays in force. Where there is none to keep, KEmptyUnset says
        // so without a number.
        return filledIn(QCoreApplication::translate("Exercise", "пусто: останется k = %1"), reason);
    case Reason::KEmptyUnset:
        return QCoreApplication::translate("Exercise", "пусто: k не задано");
    case Reason::KOutOfRange:
        // The second number is n − 1, not n: k = 15 under n = 15 is told with 15 and 14.
        return filledIn(QCoreApplication::translate(
                                "Exercise", "k = %1 не подходит: k — число от 1 до n − 1 = %2"),
                        reason);
    case Reason::KSharesFactor:
        return filledIn(
                QCoreApplication::translate("Exercise", "k = %1 не подходит: НОД(%1, %2) = %3 ≠ 1"),
                reason);
    case Reason::KTooLargeForKey:
        // Here the second number is n itself, unlike KOutOfRange. These two cases also name the
        // button that draws a new k.
        return filledIn(QCoreApplication::translate(
                                "Exercise",
                                "k = %1 не подходит к n = %2: k должно быть меньше n. Нажмите "
                                "«Генерировать» на вкладке «Отправитель»."),
                        reason);
    case Reason::KSharesFactorWithKey:
        return filledIn(QCoreApplication::translate(
                                "Exercise",
                                "k = %1 не подходит к n = %2: НОД(%1, %2) = %3. Нажмите "
                                "«Генерировать» на вкладке «Отправитель»."),
                        reason);
    case Reason::EntryRange:
        // The name and the upper limit: p with 100 gives "p — целое число от 0 до 100".
        return named(QCoreApplication::translate("Exercise", "%1 — целое число от 0 до %2"),
                     reason);
    case Reason::MessageRuleWithoutKey:
        return QCoreApplication::translate(
                "Exercise",
                "M — целое неотрицательное число, меньшее n; ключа ещё нет: "
                "он строится на шаге 3 (вкладка «Получатель»)");
    case Reason::MessageRule:
        // The largest message comes first and n second: 14 and 15 for n = 15.
        return filledIn(QCoreApplication::translate(
                                "Exercise", "M — целое число от 0 до %1: сообщение меньше n = %2"),
                        reason);
    // Three numbers: M, n − 1 and n, such as 20, 14 and 15. The last two go on to MessageRule, so
    // both sentences share one wording of the range. value() gives 0 where the list is too short,
    // rather than reading past its end.
    case Reason::MessageOutOfRange:
        // The rule follows as a sentence of its own: the numbers after M are
        // those of the rule.
        return QCoreApplication::translate("Exercise", "M = %1 вне диапазона. %2")
                .arg(qlonglong(reason.numbers.value(0)))
                .arg(reasonWords(Reason(Reason::MessageRule,
                                        { reason.numbers.value(1), reason.numbers.value(2) })));
    case Reason::NotCipherTooSmall:
        // The number typed and n² − 1 follow the name; the case for a number too large takes n²
        // instead.
        return named(QCoreApplication::translate(
                             "Exercise",
                             "%1 = %2 — не криптограмма: криптограмма — число от 1 до n² − 1 "
                             "= %3"),
                     reason);
    case Reason::NotCipherTooLarge:
        return named(QCoreApplication::translate(
                             "Exercise", "%1 = %2 — не криптограмма: криптограмма меньше n² = %3"),
                     reason);
    case Reason::NotCipherSharesFactor:
        // Three numbers follow the name: the one typed, n and their common divisor. 10 under n =
        // 15 gives 10, 15 and 5.
        return named(
                QCoreApplication::translate(
                        "Exercise", "%1 = %2 — не криптограмма: НОД(%2, n) = НОД(%2, %3) = %4 ≠ 1"),
                reason);
    case Reason::MessageNeedsKey:
        return QCoreApplication::translate(
                "Exercise", "Для криптограммы нужен ключ: шаг 3 на вкладке «Получатель».");
    case Reason::MessageNeedsK:
        return QCoreApplication::translate(
                "Exercise",
                "Для криптограммы нужно k: нажмите «Генерировать» на этой вкладке "
                "(шаг 5).");
    case Reason::DecryptionNeedsKey:
        return QCoreApplication::translate(
                "Exercise", "Для расшифровки нужен ключ: шаг 3 на вкладке «Получатель».");
    case Reason::KeyOnScreen:
        // The sentence ends in a space because another may follow it, and Reasons are joined
        // without a separator. A translation must keep that space.
        return filledIn(QCoreApplication::translate("Exercise",
                                                    "Ключ на экране построен для p = %1, q = %2. "),
                        reason);
    case Reason::NotPrimeBelowTwo:
        return named(
                QCoreApplication::translate(
                        "Exercise", "%1 = %2 — не простое число: простые числа начинаются с 2."),
                reason);
    case Reason::NotPrime:
        // The number comes first and then two factors of it, so the product shown must equal %2.
        return named(QCoreApplication::translate("Exercise",
                                                 "%1 = %2 — не простое число: %2 = %3 · %4."),
                     reason);
    case Reason::NewKeyNeedsPrimes:
        return QCoreApplication::translate("Exercise",
                                           "Для нового ключа введите простые p и q (шаги 1–2).");
    case Reason::NewPrimesNeedPress:
        return QCoreApplication::translate("Exercise",
                                           "Для новых p и q нажмите «Генерировать» (шаг 3).");
    case Reason::RefusedSamePrimes:
        return filledIn(QCoreApplication::translate(
                                "Exercise",
                                "Ключ не построен: p = q = %1, а нужны два разных простых "
                                "числа. Выберите другие p и q."),
                        reason);
    case Reason::RefusedSharedFactor:
        // Only three numbers, without p and q: the product, (p − 1)(q − 1) and their common
        // divisor. OwnSharedFactor has two more in front, so the lists cannot be exchanged.
        return filledIn(QCoreApplication::translate(
                                "Exercise",
                                "Ключ не построен: НОД(p·q, (p − 1)(q − 1)) = НОД(%1, %2) = "
                                "%3 ≠ 1. Выберите другие простые числа p и q."),
                        reason);
    case Reason::RefusedNoBase:
        // The one number is how many values of g were tried.
        return filledIn(QCoreApplication::translate(
                                "Exercise",
                                "Ключ не построен: ни одно из %1 случайных g не подошло. "
                                "Нажмите «Генерировать» ещё раз."),
                        reason);
    case Reason::OldCipherText:
        // Seven numbers: the cipher text, the former key's n and g, the present key's n and g,
        // what it decrypts to now and what it decrypted to before. The present result comes before
        // the former one, the reverse of the keys.
        return filledIn(QCoreApplication::translate(
                                "Exercise",
                                "Криптограмма P(M) = %1 получена для прежнего ключа (%2, %3): "
                                "для ключа (%4, %5) её расшифровка — %6, а не %7."),
                        reason);
    case Reason::KeyNeededForK:
        return QCoreApplication::translate(
                "Exercise",
                "Сначала нужен ключ: нажмите «Генерировать» на вкладке «Получатель» "
                "(шаг 3), затем вернитесь за k.");
    case Reason::PropertiesOpened:
        // The number is the decrypted value that equalled M.
        return filledIn(QCoreApplication::translate(
                                "Exercise",
                                "Расшифровка %1 совпала с сообщением M: открыта вкладка "
                                "«Гомоморфность»."),
                        reason);
    }
    // Reached only with a value that is none of the enumerators; it then reads like None.
    return QString();
}

QString reasonWords(const Reasons &reasons)
{
    // The sentences are joined as they stand, in the order of the list. An empty list, or one
    // holding nothing but None, gives an empty string, so a caller can test the result with
    // isEmpty().
    QString words;
    for (const Reason &reason : reasons)
        words += reasonWords(reason);
    return words;
}
