// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WINDOWINVARIANTS_H
#define WINDOWINVARIANTS_H

#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// What holds of the window after any call of its handlers, whatever made
// it: the buttons follow the primes, a key on screen is the record's, every
// result is a number and, under a key the classroom algorithms can check,
// the number they give. Empty when all hold, else what broke; Qt Test and
// the fuzzers report it each their own way.
QString windowFault(const QWidget *window);

// What holds besides while the handlers are called only through the
// widgets: every entry reads as the record field it sets, and the
// decryption shown is that of the received cipher text.
QString entriesFault(const QWidget *window);

#endif // WINDOWINVARIANTS_H
