// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef REPORTPRINTING_H
#define REPORTPRINTING_H

#include <QtGlobal>

class Report;

QT_BEGIN_NAMESPACE
class QPrinter;
QT_END_NAMESPACE

// Sends the report to a printer; false when the printer did not start the
// job. A printer that prints to a file writes it on its own, unchecked: such
// output goes through Report::write() instead. Here rather than beside the
// report because Qt's printers belong to its widgets library, which the
// documents, written by the command line too, do without.
bool sendToPrinter(const Report &report, QPrinter *printer);

#endif // REPORTPRINTING_H
