// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "variantcode.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VariantCode", text);
}

const char alphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
const int base = 31;
static_assert(sizeof(alphabet) - 1 == base, "one character a digit");
const int payloadLength = variantCodeLength - 1;

int digitOf(QChar c)
{
    for (int i = 0; i < base; ++i) {
        if (c == QLatin1Char(alphabet[i]))
            return i;
    }
    return -1;
}

// The Latin capital a typed character stands for, or the character itself.
QChar latinOf(QChar typed)
{
    const QChar c = typed.toUpper();
    static const char16_t cyrillic[] = u"АВЕКМНРСТУХ";
    static const char latin[] = "ABEKMHPCTYX";
    for (int i = 0; cyrillic[i]; ++i) {
        if (c.unicode() == cyrillic[i])
            return QLatin1Char(latin[i]);
    }
    return c;
}

// The digit that makes the weighted sum of all ten 0 mod 31: weight 10 on
// the check itself.
int checkDigit(const int (&digits)[payloadLength])
{
    int sum = 0;
    for (int i = 0; i < payloadLength; ++i)
        sum += (i + 1) * digits[i];
    // 10 · 28 = 280 = 9 · 31 + 1: 28 is the inverse of 10 mod 31.
    return (base - sum % base) % base * 28 % base;
}

QString printed(const QString &characters)
{
    return characters.left(5) + QLatin1Char('-') + characters.mid(5);
}

} // namespace

QString variantCode(uint32_t seed, int number)
{
    uint64_t value = uint64_t(seed) * mostStudents + uint64_t(number - 1);
    int digits[payloadLength];
    for (int i = payloadLength - 1; i >= 0; --i) {
        digits[i] = int(value % base);
        value /= base;
    }
    QString characters;
    for (int digit : digits)
        characters += QLatin1Char(alphabet[digit]);
    characters += QLatin1Char(alphabet[checkDigit(digits)]);
    return printed(characters);
}

VariantCodeReading readVariantCode(const QString &typed)
{
    VariantCodeReading reading;
    QString characters;
    for (const QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        characters += latinOf(c);
    }
    reading.length = characters.size();
    // A character that is not used is said first: it is what to fix, even
    // in a code not yet typed whole.
    for (int i = 0; i < characters.size(); ++i) {
        if (digitOf(characters.at(i)) < 0) {
            reading.problem = VariantCodeReading::UnusedCharacter;
            const bool pair = characters.at(i).isHighSurrogate() && i + 1 < characters.size();
            reading.character = characters.mid(i, pair ? 2 : 1);
            reading.position = i + 1;
            return reading;
        }
    }
    if (characters.isEmpty())
        return reading;
    if (characters.size() < variantCodeLength) {
        reading.problem = VariantCodeReading::TooShort;
        return reading;
    }
    if (characters.size() > variantCodeLength) {
        reading.problem = VariantCodeReading::TooLong;
        return reading;
    }
    int digits[payloadLength];
    uint64_t value = 0;
    for (int i = 0; i < payloadLength; ++i) {
        digits[i] = digitOf(characters.at(i));
        value = value * base + uint64_t(digits[i]);
    }
    if (digitOf(characters.at(payloadLength)) != checkDigit(digits)) {
        reading.problem = VariantCodeReading::WrongCheck;
        return reading;
    }
    // Nine digits of base 31 hold more than the 2^32 seeds of 500 variants:
    // the rest are codes no pack prints.
    if (value >= (uint64_t(UINT32_MAX) + 1) * mostStudents) {
        reading.problem = VariantCodeReading::NoSuchVariant;
        return reading;
    }
    reading.problem = VariantCodeReading::None;
    reading.seed = uint32_t(value / mostStudents);
    reading.number = int(value % mostStudents) + 1;
    reading.code = printed(characters);
    return reading;
}

QString VariantCodeReading::verdict() const
{
    switch (problem) {
    case None:
        return tr("вариант %1 (начальное число %2)").arg(number).arg(seed);
    case Empty:
        return tr("введите код варианта с листа задания: 10 знаков");
    case TooShort:
        return tr("код короче: введено знаков %1 из %2").arg(length).arg(variantCodeLength);
    case TooLong:
        return tr("код длиннее: введено знаков %1, а в коде их %2")
                .arg(length)
                .arg(variantCodeLength);
    case UnusedCharacter:
        return tr("знака «%1» (%2-й знак) в кодах нет: в них только цифры 2–9 и латинские "
                  "буквы, кроме I, L и O")
                .arg(character)
                .arg(position);
    case WrongCheck:
        return tr("код с ошибкой: последний, проверочный знак не сходится с остальными — "
                  "сверьте код с листом");
    case NoSuchVariant:
        return tr("такого кода не бывает: сверьте код с листом");
    }
    return QString();
}

ClassVariant codedVariant(const VariantCodeReading &reading)
{
    // Each student's numbers are drawn in turn, so variant N is the N-th
    // draw whatever the pack's size.
    return classVariants(reading.seed, reading.number).last();
}
