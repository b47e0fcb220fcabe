#include "check.h"
#include "mainwindow.h"
#include "paillier.h"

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
const char *const numberLabels[] = { "label_13",          "resultKLabel",      "decryptedLabel",
                                     "first2resultLabel", "first3resultLabel", "label_47",
                                     "label_49" };

QString label(const MainWindow &window, const char *name)
{
    return window.findChild<QLabel *>(name)->text();
}

bool isNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && text == QString::number(value);
}

QString keyText(int32_t first, int32_t second)
{
    return QStringLiteral("(%1, %2)").arg(first).arg(second);
}

void checkInvariants(const MainWindow &window)
{
    const bool ready = state.p != 0 && state.q != 0;
    FUZZ_CHECK(window.findChild<QPushButton *>("generateGPushButton")->isEnabled() == ready,
               "g button");
    FUZZ_CHECK(window.findChild<QPushButton *>("generatePushButton")->isEnabled() == ready,
               "k button");
    FUZZ_CHECK(label(window, "label_47").isEmpty() == label(window, "label_49").isEmpty(),
               "second property shows one side only");
    for (const char *name : numberLabels) {
        const QString text = label(window, name);
        FUZZ_CHECK(text.isEmpty() || isNumber(text), "%s shows %s", name, qPrintable(text));
    }
    const QString publicKey = label(window, "openKeyLabel");
    if (!publicKey.isEmpty()) {
        FUZZ_CHECK(publicKey == keyText(state.n, state.g), "public key %s", qPrintable(publicKey));
        FUZZ_CHECK(label(window, "closeKeyLabel") == keyText(state.mu, state.lambda),
                   "private key");
    }
    const QString cipher = window.findChild<QLineEdit *>("resultCryptLineEdit")->text();
    FUZZ_CHECK(cipher.isEmpty() || cipher == QString::number(state.c), "cipher text %s",
               qPrintable(cipher));
}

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
        if (handler < std::size(textHandlers)) {
            QMetaObject::invokeMethod(&window, textHandlers[handler], Qt::DirectConnection,
                                      Q_ARG(QString, consumeText(input)));
        } else {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            qsrand(input.ConsumeIntegral<uint32_t>());
            QT_WARNING_POP
            QMetaObject::invokeMethod(&window, clickHandlers[handler - std::size(textHandlers)],
                                      Qt::DirectConnection);
        }
        checkInvariants(window);
    }
    return 0;
}
