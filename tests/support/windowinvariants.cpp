// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "windowinvariants.h"

#include "literal.h"
#include "paillier.h"
#include "referencekey.h"

#include <QtWidgets>

#include <algorithm>

namespace {

// Checks what a window of Paillier controls shows against the global `state` record and against
// the classroom algorithms in `literal`, and gives back the first broken expectation as text, or
// an empty string. One entry point holds the window to the record and ends in resultsFault, which
// recomputes results from the record's numbers. The other starts from the texts in the entries and
// goes on through outcomesFault to statusFault, which decide from those texts which results and
// messages may be there. Widgets are looked up by object name, and the checks write to neither the
// window nor the record.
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

// The window must hold a QLabel with exactly this object name, since the pointer found is used at
// once. The same goes for the line edits read by entry().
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
    // The round trip through QString::number refuses spellings that toInt accepts but the window
    // should not print, such as "+5", "007" or "-0". An empty text fails to parse, so callers test
    // for emptiness first.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && text == QString::number(value);
}

// Plain ASCII digits of a 32-bit number, leading zeros allowed.
bool isDigits(const QString &text)
{
    // The parsed value is dropped: toInt serves to refuse an empty text, which all_of alone would
    // pass, and numbers past 32 bits such as 2147483648. The digit scan then refuses signs and
    // spaces, so "-5" fails although it parses.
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
    // "007" reads as a stored 7, and an empty entry matches a stored 0. A text with a minus sign
    // fails even when the record holds that same negative number.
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
    // 46340 is the largest n whose square fits in 32 signed bits (46340² = 2147395600, while
    // 46341² = 2147488281). The bound has to be tested before key.n * key.n, which could overflow
    // otherwise.
    return key.n > 0 && key.n <= 46340 && key.nSquared == key.n * key.n && key.lambda > 0;
}

// The key of the primes in the record, as the receiver's button made it: a
// real key, whose cipher texts decrypt back, and small enough for the
// classroom inverse.
bool classroomKey(const literal::Key &key)
{
    // The record's primes can change after the key was made. With n = 77 and p since changed from
    // 7 to 3, the product is 33 and the key no longer counts. The product is taken in 64 bits
    // because two 32-bit primes can exceed 32.
    return referenceDefined(key) && int64_t(state.p) * state.q == key.n && key.n <= 9409;
}

QString number(int64_t value)
{
    return QString::number(value);
}

QString resultsFault(const QWidget *window, const literal::Key &key)
{
    const QString cipher = entry(window, "resultCryptLineEdit");
    // Decrypting the recorded c has to give back the recorded m. With n = 77, g = 2 and k = 3, M =
    // 5 gives 2^5 · 3^77 mod 5929 = 167, which must decrypt to 5.
    if (!cipher.isEmpty() && classroomKey(key))
        EXPECT(literal::decrypt(key, state.c) == state.m, "P(M) = %d for M = %d", state.c, state.m);

    const QString firstLeft = label(window, "first2resultLabel");
    if (!firstLeft.isEmpty() && referenceDefined(key)) {
        // Widening r first keeps the product from overflowing. The remainder takes the sign of r:
        // r = -1 with a decryption of 5 under n = 77 must show -5, not 72.
        const int64_t right = int64_t(state.r) * literal::decrypt(key, state.pm) % key.n;
        EXPECT(label(window, "first3resultLabel") == number(right), "r = %d, P(m) = %d", state.r,
               state.pm);
        // The power is recomputed only for exponents from 0 up; for a negative r just the
        // right-hand side is checked. The two sides are never compared with each other, since they
        // need not agree when pm is no cipher text.
        if (state.r >= 0) {
            const int32_t power = literal::powMod(state.pm, state.r, key.nSquared);
            EXPECT(firstLeft == number(literal::decrypt(key, power)), "r = %d, P(m) = %d", state.r,
                   state.pm);
        }
    }

    const QString secondLeft = label(window, "label_47");
    if (!secondLeft.isEmpty() && referenceDefined(key)) {
        // A negative number enters the product as 2^64 less its size, so -1 becomes
        // 18446744073709551615. That gives another remainder than reducing -1 modulo n² would.
        auto widen = [](int32_t value) { return uint64_t(int64_t(value)); };
        const int32_t product = int32_t(
                uint32_t(literal::mulMod(widen(state.pm1), widen(state.pm2), widen(key.nSquared))));
        EXPECT(secondLeft == number(literal::decrypt(key, product)), "P(m1) = %d, P(m2) = %d",
               state.pm1, state.pm2);
        // The sum of the two decryptions is again reduced by n: 40 and 50 under n = 77 must show
        // 13.
        const int64_t sum =
                int64_t(literal::decrypt(key, state.pm1)) + literal::decrypt(key, state.pm2);
        EXPECT(label(window, "label_49") == number(sum % key.n), "P(m1) = %d, P(m2) = %d",
               state.pm1, state.pm2);
    }
    return QString();
}

// A number is a cipher text under the key when it is a unit modulo n²:
// 1 … n² − 1 and coprime to n.
bool isCipherText(const literal::Key &key, const QString &text)
{
    if (text.isEmpty() || !isDigits(text) || key.n == 0 || key.mu == 0)
        return false;
    const int32_t c = text.toInt();
    // Under n = 77, where n² = 5929, 167 passes, 5929 is out of range and 154 fails because it
    // shares the factor 77 with n.
    return c > 0 && c < key.nSquared && literal::gcd(c, key.n) == 1;
}

// Every result is what the key and the entries give now, and empty exactly
// when they give nothing: an empty entry is not filled in, and only cipher
// texts under the key are decrypted.
QString outcomesFault(const QWidget *window)
{
    const literal::Key key = referenceKey(state);
    const bool exists = state.n != 0 && state.mu != 0;
    // Two separate questions: the key's existence helps decide whether a result must be there,
    // while `exact` decides whether its value can be recomputed. Under a key whose products
    // wrapped, only presence is checked.
    const bool exact = referenceDefined(key);

    const QString message = entry(window, "messageMLineEdit");
    const QString cipher = entry(window, "resultCryptLineEdit");
    // Leading zeros are allowed, so "05" must encrypt as 5, but "77" under n = 77 must leave the
    // cipher text empty.
    const bool encrypts = exists && state.k != 0 && !message.isEmpty() && isDigits(message)
            && message.toInt() >= 0 && message.toInt() < state.n;
    // Comparing two opposite flags with != demands exactly one of them: filled when M can be
    // encrypted, empty when it cannot. The checks below use the same form.
    EXPECT(cipher.isEmpty() != encrypts, "M %s, k = %d: P(M) %s", qPrintable(message), state.k,
           qPrintable(cipher));
    if (encrypts && exact)
        EXPECT(cipher == number(literal::encrypt(key, state.k, message.toInt())), "P(%s) = %s",
               qPrintable(message), qPrintable(cipher));

    const QString received = entry(window, "cryptedPLineEdit");
    const QString decrypted = label(window, "decryptedLabel");
    const bool decrypts = isCipherText(key, received);
    EXPECT(decrypted.isEmpty() != decrypts, "D(%s) = %s", qPrintable(received),
           qPrintable(decrypted));
    // toInt cannot fail here, because isCipherText has already accepted the text as digits within
    // 32 bits.
    if (decrypts && exact)
        EXPECT(decrypted == number(literal::decrypt(key, received.toInt())), "D(%s) = %s",
               qPrintable(received), qPrintable(decrypted));

    const QString r = entry(window, "rLineEdit");
    // Any text in the r entry counts, even "0"; only P(m) has to be a cipher text. This looks at
    // presence on the left side alone: windowFault ties the right side to it, and resultsFault
    // checks the numbers.
    const bool first = !r.isEmpty() && isCipherText(key, entry(window, "pMlineEdit"));
    EXPECT(label(window, "first2resultLabel").isEmpty() != first, "r %s, P(m) %s: %s",
           qPrintable(r), qPrintable(entry(window, "pMlineEdit")),
           qPrintable(label(window, "first2resultLabel")));
    const bool second = isCipherText(key, entry(window, "pM1LineEdit"))
            && isCipherText(key, entry(window, "pM2LineEdit"));
    EXPECT(label(window, "label_47").isEmpty() != second, "P(m1) %s, P(m2) %s: %s",
           qPrintable(entry(window, "pM1LineEdit")), qPrintable(entry(window, "pM2LineEdit")),
           qPrintable(label(window, "label_47")));
    return QString();
}

// The number after "prefix" in text, or -1.
int64_t numberAfter(const QString &text, const QString &prefix)
{
    const int at = text.indexOf(prefix);
    if (at < 0)
        return -1;
    // Only digits are taken, so a minus sign straight after the prefix leaves nothing to parse and
    // gives -1, as does a number past 64 bits. The first occurrence of the prefix decides.
    int end = at + prefix.size();
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const int64_t value = text.mid(at + prefix.size(), end - at - prefix.size()).toLongLong(&ok);
    return ok ? value : -1;
}

// The status bar is empty or says something true of the window now.
QString statusFault(const QWidget *window)
{
    const QString message = window->findChild<QStatusBar *>()->currentMessage();
    if (message.isEmpty())
        return QString();
    const bool exists = state.n != 0 && state.mu != 0;
    // Messages are recognised by a part of their wording, and the first branch that matches
    // decides. A new message containing an earlier phrase is therefore judged by that earlier
    // rule, so the order of the branches matters.
    const auto says = [&](const char *words) { return message.contains(QString::fromUtf8(words)); };
    // Pairs the name that opens a message with the entry whose number it talks about.
    const char *const names[][2] = { { "P(M)", "cryptedPLineEdit" },
                                     { "P(m)", "pMlineEdit" },
                                     { "P(m1)", "pM1LineEdit" },
                                     { "P(m2)", "pM2LineEdit" } };
    if (says("Ключ на экране построен для")) {
        const int64_t p = numberAfter(message, QStringLiteral("p = "));
        const int64_t q = numberAfter(message, QStringLiteral("q = "));
        // The message must name the primes the key was made from, not those in the record now.
        // After a key from 7 and 11, typing 3 for p leaves n = 77 = 7 · 11 while the record holds
        // 3 and 11.
        EXPECT(exists && p * q == state.n && (p != state.p || q != state.q), "%s",
               qPrintable(message));
    } else if (says("Ключ не построен") || says("нужен ключ")) {
        EXPECT(!exists, "%s with n = %d", qPrintable(message), state.n);
    } else if (says("нужно k")) {
        EXPECT(exists && state.k == 0, "%s with k = %d", qPrintable(message), state.k);
    } else if (says("вне диапазона")) {
        const QString typed = entry(window, "messageMLineEdit");
        // Compared in 64 bits, so a typed number too large for 32 bits can still be matched with
        // the one in the message.
        EXPECT(exists && numberAfter(message, QStringLiteral("M = ")) == typed.toLongLong()
                       && !typed.isEmpty() && typed.toLongLong() >= state.n,
               "%s, M %s", qPrintable(message), qPrintable(typed));
    } else if (says("не криптограмма")) {
        // Stays false when the message opens with none of the four names, so such a message is a
        // fault as well. Otherwise the named entry must still hold that number, and it must still
        // be no cipher text.
        bool matched = false;
        for (const auto &name : names) {
            const QString text = entry(window, name[1]);
            if (message.startsWith(QLatin1String(name[0]) + QStringLiteral(" = ")))
                matched = exists && !text.isEmpty()
                        && numberAfter(message, QLatin1String(name[0]) + QStringLiteral(" = "))
                                == text.toLongLong()
                        && !isCipherText(referenceKey(state), text);
        }
        EXPECT(matched, "%s", qPrintable(message));
    } else if (says("сообщение меньше n = ")) {
        EXPECT(exists && numberAfter(message, QStringLiteral("n = ")) == state.n, "%s",
               qPrintable(message));
    } else if (says("не подходит к n = ")) {
        const int64_t k = numberAfter(message, QStringLiteral("k = "));
        const int64_t n = numberAfter(message, QStringLiteral("n = "));
        // The refused k is known only from the message, because the record already holds 0. With n
        // = 77, k = 14 qualifies through the common factor 7. Testing k >= n first means gcd gets
        // no k too large for its narrowing to 32 bits.
        EXPECT(exists && state.k == 0 && n == state.n
                       && (k >= n || literal::gcd(int32_t(k), int32_t(n)) != 1),
               "%s with k = %d", qPrintable(message), state.k);
    } else if (says("получена для прежнего ключа")) {
        const QString received = entry(window, "cryptedPLineEdit");
        // The received number must still be a cipher text under the present key; one that is not
        // belongs to the "не криптограмма" branch above.
        EXPECT(exists && numberAfter(message, QStringLiteral("P(M) = ")) == received.toLongLong()
                       && isCipherText(referenceKey(state), received),
               "%s, P(M) %s", qPrintable(message), qPrintable(received));
    } else if (says("не простое число")) {
        const QString p = entry(window, "pLineEdit");
        const QString q = entry(window, "qLineEdit");
        const int64_t typed =
                numberAfter(message,
                            message.startsWith(QLatin1String("p = ")) ? QStringLiteral("p = ")
                                                                      : QStringLiteral("q = "));
        // The number may stand in either entry, but it must still be there: once the entry is
        // corrected, the message is out of date and counts as a fault.
        EXPECT(!literal::isPrime(typed) && (typed == p.toLongLong() || typed == q.toLongLong()),
               "%s", qPrintable(message));
    } else if (says("совпала с сообщением")) {
        // Index 2 is the third tab. The check runs one way only: the message requires an open tab,
        // but an open tab requires no message.
        EXPECT(window->findChild<QTabWidget *>()->isTabEnabled(2), "%s", qPrintable(message));
    } else {
        // Wording that no branch knows is itself a fault, so a new status message needs its own
        // rule here.
        EXPECT(says("— целое") || says("Сначала нужен ключ"), "%s", qPrintable(message));
        if (says("Сначала нужен ключ"))
            EXPECT(!exists, "%s", qPrintable(message));
    }
    return QString();
}

} // namespace

// Goes from buttons and tabs through label formats to the key, and recomputes results last. That
// order matters: resultsFault looks only at the left label of each pair to decide whether to check
// both, which relies on the pairing tested here first.
QString windowFault(const QWidget *window)
{
    // A stored 0 stands for an entry without a prime.
    const bool ready = state.p != 0 && state.q != 0;
    for (const char *button : { "generateGPushButton", "generatePushButton" })
        EXPECT(window->findChild<QPushButton *>(QLatin1String(button))->isEnabled() == ready, "%s",
               button);
    const auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    EXPECT(tabs->isTabEnabled(tabs->currentIndex()), "tab %d", tabs->currentIndex());

    for (const char *name : numberLabels)
        EXPECT(label(window, name).isEmpty() || isNumber(label(window, name)), "%s shows %s", name,
               qPrintable(label(window, name)));
    for (const auto &[left, right] : { std::pair("first2resultLabel", "first3resultLabel"),
                                       std::pair("label_47", "label_49") }) {
        EXPECT(label(window, left).isEmpty() == label(window, right).isEmpty(), "%s / %s",
               qPrintable(label(window, left)), qPrintable(label(window, right)));
        // The tooltip carries the working, so it has to appear and vanish together with the
        // number.
        for (const char *side : { left, right })
            EXPECT(label(window, side).isEmpty()
                           == window->findChild<QLabel *>(QLatin1String(side))->toolTip().isEmpty(),
                   "%s and its working", side);
    }
    // A k on screen is one for the key in the record.
    if (!label(window, "resultKLabel").isEmpty())
        EXPECT(state.n != 0 && state.mu != 0 && state.k > 0 && state.k < state.n
                       && literal::gcd(state.k, state.n) == 1,
               "k = %d beside n = %d", state.k, state.n);

    // A key on screen is the one in the record and, where the classroom
    // inverse can check it, a key the receiver's rules accept.
    const QString publicKey = label(window, "openKeyLabel");
    const QString privateKey = label(window, "closeKeyLabel");
    EXPECT(publicKey.isEmpty() == privateKey.isEmpty(), "%s / %s", qPrintable(publicKey),
           qPrintable(privateKey));
    const literal::Key key = referenceKey(state);
    if (!publicKey.isEmpty()) {
        // The order inside the brackets is part of the check: with p = 7, q = 11 and g = 2 the
        // labels must read "(77, 2)" and "(76, 30)".
        EXPECT(publicKey == keyText(state.n, state.g), "%s", qPrintable(publicKey));
        EXPECT(privateKey == keyText(state.mu, state.lambda), "%s", qPrintable(privateKey));
        EXPECT(label(window, "label_13") == number(state.g), "g %s",
               qPrintable(label(window, "label_13")));
        if (referenceDefined(key) && key.n <= 9409) {
            EXPECT(literal::gcd(key.g, key.nSquared) == 1, "g = %d, n = %d", key.g, key.n);
            // For g = 2 and n = 77, lambda is 30 and 2^30 mod 5929 = 5853, so (5853 - 1) / 77 =
            // 76. Since 76 · 76 = 5776 = 75 · 77 + 1, mu is 76. A mu equal to g is refused even
            // when it is a correct inverse.
            EXPECT(literal::computeMu(key) == key.mu && key.mu != 0 && key.mu != key.g,
                   "mu = %d for g = %d, n = %d", key.mu, key.g, key.n);
        }
    }

    // A cipher text shown is that of a residue under g and k.
    const QString cipher = entry(window, "resultCryptLineEdit");
    if (!cipher.isEmpty()) {
        // Held against the record rather than the message entry, because this function must also
        // hold when handlers are called without the widgets. outcomesFault makes the comparison
        // with the entry.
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
        // Text that is no number, or is out of range, reads as 0, which is not prime, so the
        // record must then hold 0. "4" must also store 0, while "7" must store 7.
        const int32_t value = entry(window, prime).toInt();
        // The first letter of the entry's name picks the field; any name not starting with p would
        // be held against q.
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
    // Looser than readsAs on purpose of the value alone: an entry of "-50" with m = -50 passes,
    // and an empty one matches m = 0. Once a cipher text is shown, the next check also demands
    // plain digits or an empty entry.
    if (state.g != 0)
        EXPECT(message.toInt() == state.m, "M %s", qPrintable(message));
    if (!entry(window, "resultCryptLineEdit").isEmpty())
        EXPECT(readsAs(message, state.m), "M %s", qPrintable(message));

    const QString received = entry(window, "cryptedPLineEdit");
    // Only the form is checked here; whether the number can be decrypted is left to outcomesFault.
    EXPECT(received.isEmpty() || isDigits(received), "P(M) %s", qPrintable(received));
    const QString outcome = outcomesFault(window);
    // EXPECT returns only from the function it stands in, so a fault found by a helper has to be
    // passed on by hand.
    if (!outcome.isEmpty())
        return outcome;
    return statusFault(window);
}
