// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef REASON_H
#define REASON_H

#include <QMetaType>
#include <QString>
#include <QVector>

#include <cstdint>
#include <initializer_list>

// Why the exercise gives no result, what it waits for, or how a number of
// the student's own fares: a code and the numbers it names, in the order
// reasonWords() puts them into its sentence. The model decides which; only
// reasonwords.cpp says it in words.
struct Reason
{
    enum Code {
        None,
        // A number of the student's own.
        Fits,
        OwnPrimesMissing,
        OwnSamePrimes,
        OwnSharedFactor,
        GNotPositive,
        GTooLarge,
        GSharesFactor,
        GNoInverse,
        KEmptyKept,
        KEmptyUnset,
        KOutOfRange,
        KSharesFactor,
        // A k the key took away.
        KTooLargeForKey,
        KSharesFactorWithKey,
        // What an entry accepts, and why its number is none.
        EntryRange,
        MessageRuleWithoutKey,
        MessageRule,
        MessageOutOfRange,
        NotCipherTooSmall,
        NotCipherTooLarge,
        NotCipherSharesFactor,
        // What an entry still waits for.
        MessageNeedsKey,
        MessageNeedsK,
        DecryptionNeedsKey,
        // The primes and the key.
        KeyOnScreen,
        NotPrimeBelowTwo,
        NotPrime,
        NewKeyNeedsPrimes,
        NewPrimesNeedPress,
        RefusedSamePrimes,
        RefusedSharedFactor,
        RefusedNoBase,
        // Notes.
        OldCipherText,
        KeyNeededForK,
        PropertiesOpened,
    };

    Reason() = default;
    Reason(Code code, std::initializer_list<int64_t> numbers = {}, const QString &name = {})
        : code(code), numbers(numbers), name(name)
    {
    }

    bool isNone() const { return code == None; }
    bool operator==(const Reason &other) const
    {
        return code == other.code && numbers == other.numbers && name == other.name;
    }
    bool operator!=(const Reason &other) const { return !(*this == other); }

    Code code = None;
    QVector<int64_t> numbers;
    // The entry's letter where the sentence names it: p, M, P(m1) …
    QString name;
};

// Sentences said one after the other, such as whose key is on screen and
// why a prime is none.
using Reasons = QVector<Reason>;

Q_DECLARE_METATYPE(Reason)

#endif // REASON_H
