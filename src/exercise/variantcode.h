// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef VARIANTCODE_H
#define VARIANTCODE_H

#include "classvariants.h"

#include <QString>

#include <cstdint>

// A variant's code, as a task sheet prints it and a student types it: the
// class's seed and the variant's number (1 … mostStudents) as one number
// seed · mostStudents + number − 1, written in nine characters of base 31,
// most significant first, and a check character, grouped 5 + 5 with a
// hyphen: «K7M2Q-9XRTA». The alphabet leaves out 0, 1, I, L and O, which a
// student reads one for another; 31 is a prime, so the check (the weighted
// sum of all ten characters, weights 1 … 10, is 0 mod 31) catches every
// change of one character and every swap of two neighbours. A variant is the
// same whether its pack had names or a count, so the code carries no name.
const int variantCodeLength = 10;

QString variantCode(uint32_t seed, int number);

// What a typed code reads as. Spaces and hyphens anywhere are skipped; small
// letters count as capitals, and the Cyrillic letters that look like Latin
// ones (А, В, Е, К, М, Н, Р, С, Т, У, Х), typed on the Russian layout, as
// those.
struct VariantCodeReading
{
    enum Problem { None, Empty, TooShort, TooLong, UnusedCharacter, WrongCheck, NoSuchVariant };
    Problem problem = Empty;
    uint32_t seed = 0;
    int number = 0;
    // The code as it is printed, once it reads.
    QString code;
    // The character not used and where (counted from 1 among the code's
    // characters), or how many characters were typed.
    QString character;
    int position = 0;
    int length = 0;

    bool valid() const { return problem == None; }
    // «вариант 7 (начальное число 12345)» or why the code does not read, in Russian.
    QString verdict() const;
};
VariantCodeReading readVariantCode(const QString &typed);

// The variant a valid code names, drawn as the class pack draws it.
ClassVariant codedVariant(const VariantCodeReading &reading);

#endif // VARIANTCODE_H
