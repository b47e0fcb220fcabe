#include "windowinvariants.h"

#include "literal.h"
#include "paillier.h"
#include "referencekey.h"

#include <QtWidgets>

#include <algorithm>

namespace {

const char *const numberLabels[] = { "label_13",          "resultKLabel",      "decryptedLabel",
                                     "first2resultLabel", "first3resultLabel", "label_47",
                                     "label_49" };

// The first broken expectation, with the numbers that broke it, is the
// fault reported.
#define EXPECT(condition, ...)                                                       \
    do {                                                                             \
        if (!(condition))                                                            \
            return QStringLiteral(#condition ": ") + QString::asprintf(__VA_ARGS__); \
    } while (false)

QString label(const QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QLatin1String(name))->text();
}

QString entry(const QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QLatin1String(name))->text();
}

bool isNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && text == QString::number(value);
}

// Plain ASCII digits of a 32-bit number, leading zeros allowed.
bool isDigits(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok && std::all_of(text.begin(), text.end(), [](QChar c) {
               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
           });
}

// What an entry with a record field holds: empty, or plain digits that read
// back as the very number the record holds.
bool readsAs(const QString &text, int32_t stored)
{
    return text.isEmpty() ? stored == 0 : isDigits(text) && text.toInt() == stored;
}

QString keyText(int32_t first, int32_t second)
{
    return QStringLiteral("(%1, %2)").arg(first).arg(second);
}

// A key on which every classroom algorithm is defined and exact: its
// products did not wrap.
bool referenceDefined(const literal::Key &key)
{
    return key.n > 0 && key.n <= 46340 && key.nSquared == key.n * key.n && key.lambda > 0;
}

// The key of the primes in the record, as the receiver's button made it: a
// real key, whose cipher texts decrypt back, and small enough for the
// classroom inverse.
bool classroomKey(const literal::Key &key)
{
    return referenceDefined(key) && int64_t(state.p) * state.q == key.n && key.n <= 9409;
}

QString number(int64_t value)
{
    return QString::number(value);
}

QString resultsFault(const QWidget *window, const literal::Key &key)
{
    const QString cipher = entry(window, "resultCryptLineEdit");
    if (!cipher.isEmpty() && classroomKey(key))
        EXPECT(literal::decrypt(key, state.c) == state.m, "P(M) = %d for M = %d", state.c, state.m);

    const QString firstLeft = label(window, "first2resultLabel");
    if (!firstLeft.isEmpty() && referenceDefined(key)) {
        const int64_t right = int64_t(state.r) * literal::decrypt(key, state.pm) % key.n;
        EXPECT(label(window, "first3resultLabel") == number(right), "r = %d, P(m) = %d", state.r,
               state.pm);
        if (state.r >= 0) {
            const int32_t power = literal::powMod(state.pm, state.r, key.nSquared);
            EXPECT(firstLeft == number(literal::decrypt(key, power)), "r = %d, P(m) = %d", state.r,
                   state.pm);
        }
    }

    const QString secondLeft = label(window, "label_47");
    if (!secondLeft.isEmpty() && referenceDefined(key)) {
        auto widen = [](int32_t value) { return uint64_t(int64_t(value)); };
        const int32_t product = int32_t(
                uint32_t(literal::mulMod(widen(state.pm1), widen(state.pm2), widen(key.nSquared))));
        EXPECT(secondLeft == number(literal::decrypt(key, product)), "P(m1) = %d, P(m2) = %d",
               state.pm1, state.pm2);
        const int64_t sum =
                int64_t(literal::decrypt(key, state.pm1)) + literal::decrypt(key, state.pm2);
        EXPECT(label(window, "label_49") == number(sum % key.n), "P(m1) = %d, P(m2) = %d",
               state.pm1, state.pm2);
    }
    return QString();
}

} // namespace

QString windowFault(const QWidget *window)
{
    const bool ready = state.p != 0 && state.q != 0;
    for (const char *button : { "generateGPushButton", "generatePushButton" })
        EXPECT(window->findChild<QPushButton *>(QLatin1String(button))->isEnabled() == ready, "%s",
               button);
    const auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    EXPECT(tabs->isTabEnabled(tabs->currentIndex()), "tab %d", tabs->currentIndex());

    for (const char *name : numberLabels)
        EXPECT(label(window, name).isEmpty() || isNumber(label(window, name)), "%s shows %s", name,
               qPrintable(label(window, name)));
    EXPECT(label(window, "label_47").isEmpty() == label(window, "label_49").isEmpty(), "%s / %s",
           qPrintable(label(window, "label_47")), qPrintable(label(window, "label_49")));

    // A key on screen is the one in the record and, where the classroom
    // inverse can check it, a key the receiver's rules accept.
    const QString publicKey = label(window, "openKeyLabel");
    const QString privateKey = label(window, "closeKeyLabel");
    EXPECT(publicKey.isEmpty() == privateKey.isEmpty(), "%s / %s", qPrintable(publicKey),
           qPrintable(privateKey));
    const literal::Key key = referenceKey(state);
    if (!publicKey.isEmpty()) {
        EXPECT(publicKey == keyText(state.n, state.g), "%s", qPrintable(publicKey));
        EXPECT(privateKey == keyText(state.mu, state.lambda), "%s", qPrintable(privateKey));
        EXPECT(label(window, "label_13") == number(state.g), "g %s",
               qPrintable(label(window, "label_13")));
        if (referenceDefined(key) && key.n <= 9409) {
            EXPECT(literal::gcd(key.g, key.nSquared) == 1, "g = %d, n = %d", key.g, key.n);
            EXPECT(literal::computeMu(key) == key.mu && key.mu != 0 && key.mu != key.g,
                   "mu = %d for g = %d, n = %d", key.mu, key.g, key.n);
        }
    }

    // A cipher text shown is that of a residue under g and k.
    const QString cipher = entry(window, "resultCryptLineEdit");
    if (!cipher.isEmpty()) {
        EXPECT(cipher == number(state.c), "P(M) %s", qPrintable(cipher));
        EXPECT(state.m >= 0 && state.m < state.n && state.k != 0, "M = %d, k = %d", state.m,
               state.k);
    }
    if (!label(window, "decryptedLabel").isEmpty())
        EXPECT(state.n != 0 && state.mu != 0, "a decryption without a key");
    return resultsFault(window, key);
}

QString entriesFault(const QWidget *window)
{
    for (const char *prime : { "pLineEdit", "qLineEdit" }) {
        const int32_t value = entry(window, prime).toInt();
        const int32_t stored = prime[0] == 'p' ? state.p : state.q;
        EXPECT(stored == (literal::isPrime(value) ? value : 0), "%s", prime);
    }

    const struct
    {
        const char *name;
        int32_t stored;
    } fields[] = { { "rLineEdit", state.r },
                   { "pMlineEdit", state.pm },
                   { "pM1LineEdit", state.pm1 },
                   { "pM2LineEdit", state.pm2 } };
    for (const auto &field : fields)
        EXPECT(readsAs(entry(window, field.name), field.stored), "%s", field.name);
    // The message once a key exists (before, its edits wait for one).
    const QString message = entry(window, "messageMLineEdit");
    if (state.g != 0)
        EXPECT(message.toInt() == state.m, "M %s", qPrintable(message));
    if (!entry(window, "resultCryptLineEdit").isEmpty())
        EXPECT(readsAs(message, state.m), "M %s", qPrintable(message));

    const QString received = entry(window, "cryptedPLineEdit");
    EXPECT(received.isEmpty() || isDigits(received), "P(M) %s", qPrintable(received));
    const QString decrypted = label(window, "decryptedLabel");
    const literal::Key key = referenceKey(state);
    if (received.isEmpty() || state.mu == 0)
        EXPECT(decrypted.isEmpty(), "%s", qPrintable(decrypted));
    else if (referenceDefined(key))
        EXPECT(decrypted == number(literal::decrypt(key, received.toInt())), "D(%s) = %s",
               qPrintable(received), qPrintable(decrypted));
    else
        EXPECT(decrypted == number(decrypt(received.toInt())), "D(%s) = %s", qPrintable(received),
               qPrintable(decrypted));
    return QString();
}
