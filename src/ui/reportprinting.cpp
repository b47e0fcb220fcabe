// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "reportprinting.h"

#include "report.h"

#include <QPrinter>

// Prints only on a valid printer, then judges success by the printer's state, since print() itself
// returns nothing.
bool sendToPrinter(const Report &report, QPrinter *printer)
{
    if (!printer->isValid())
        return false;
    report.document().print(printer);
    return printer->printerState() != QPrinter::Error;
}
