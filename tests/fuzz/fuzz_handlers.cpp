// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "check.h"
#include "mainwindow.h"
#include "paillier.h"
#include "seededdraws.h"
#include "windowinvariants.h"

#include <QtWidgets>

#include <fuzzer/FuzzedDataProvider.h>

// Any sequence of the ten handlers with any texts, buttons included whether
// enabled or not, on a fresh window each time: no handler traps or hangs,
// and the window keeps its invariants after every call.
namespace {

const char *const textHandlers[] = {
    "on_pLineEdit_textChanged",        "on_qLineEdit_textChanged",
    "on_messageMLineEdit_textChanged", "on_cryptedPLineEdit_textChanged",
    "on_rLineEdit_textChanged",        "on_pMlineEdit_textChanged",
    "on_pM1LineEdit_textChanged",      "on_pM2LineEdit_textChanged",
};
const char *const clickHandlers[] = { "on_generateGPushButton_clicked",
                                      "on_generatePushButton_clicked" };
QString consumeText(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return QString::number(input.ConsumeIntegral<int32_t>());
    case 1:
        return QString::number(input.ConsumeIntegralInRange(-200, 200));
    default:
        return QString::fromUtf8(input.ConsumeRandomLengthString(24).c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_handlers";
    static char *argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    state = PaillierState();
    MainWindow window;
    for (int call = 0; call < 64 && input.remaining_bytes() > 0; ++call) {
        const size_t handler = input.ConsumeIntegralInRange<size_t>(0, std::size(textHandlers) + 1);
        // A slot renamed in the window would make the call do nothing and the
        // run pass while testing nothing.
        if (handler < std::size(textHandlers)) {
            const char *slot = textHandlers[handler];
            FUZZ_CHECK(QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection,
                                                 Q_ARG(QString, consumeText(input))),
                       "the window has no slot %s(QString)", slot);
        } else {
            seedRandom(input.ConsumeIntegral<uint32_t>());
            const char *slot = clickHandlers[handler - std::size(textHandlers)];
            FUZZ_CHECK(QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection),
                       "the window has no slot %s()", slot);
        }
        const QString fault = windowFault(&window);
        FUZZ_CHECK(fault.isEmpty(), "%s", qPrintable(fault));
    }
    return 0;
}
