// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WORKINGTIPS_H
#define WORKINGTIPS_H

#include "workingtext.h"

#include <QCoreApplication>

#include <cstdint>

struct PaillierKey;
struct KeyGeneration;
struct KeyWorking;
struct CipherWorking;
struct DecryptionWorking;
struct FirstPropertyWorking;
struct SecondPropertyWorking;
struct PowerWorking;

// How each value on screen arose, step by step in Russian with the numbers
// of the key, for a student checking their own working: each laid out from
// the very working whose last step is the value shown.
class WorkingTips
{
    Q_DECLARE_TR_FUNCTIONS(WorkingTips)

public:
    // The g made and the draws refused before it, in order.
    static WorkingText g(const KeyGeneration &generation);
    static WorkingText publicKey(const KeyWorking &working);
    static WorkingText privateKey(const KeyWorking &working);
    static WorkingText keySteps(const KeyGeneration &generation);
    static WorkingText k(const PaillierKey &key, int32_t k, bool typed = false);
    static WorkingText cipherText(const CipherWorking &working);
    static WorkingText decryption(const DecryptionWorking &working);
    static WorkingText firstPropertyLeft(const FirstPropertyWorking &working);
    static WorkingText firstPropertyRight(const FirstPropertyWorking &working);
    static WorkingText secondPropertyLeft(const SecondPropertyWorking &working);
    static WorkingText secondPropertyRight(const SecondPropertyWorking &working);

    // Whether p and q have a key, and why not.
    static WorkingText pair(const KeyGeneration &generation);
    // base^exponent mod modulus by square-and-multiply, bit by bit.
    static WorkingText powerSteps(const PowerWorking &working);

private:
    static QString lambdaLine(const KeyWorking &working);
    static QString uLine(const KeyWorking &working);
    static QString lLine(const KeyWorking &working);
    static QString muLine(const KeyWorking &working);
    static WorkingText euclid(const KeyWorking &working);
};

#endif // WORKINGTIPS_H
