// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "hostileinput.h"
#include "literal.h"
#include "mainwindow.h"
#include "paillier.h"
#include "referencekey.h"
#include "seededdraws.h"
#include "windowfixture.h"
#include "windowinvariants.h"

#include <QtTest>
#include <QtWidgets>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

// Hostile input through the real widgets: texts that would make the primes'
// products wrap past 32 bits, pairs without a working key, extreme cipher
// texts and exponents. After every keystroke the window is checked against
// the classroom algorithms and the window's shared invariants: the key and
// k it draws, and every result as the key and the entries give it now. A
// pair without a working key, or one for which 1000 draws find no g, is
// shown as no key (n, n^2, lambda, g and mu 0, empty key labels); a key
// with no acceptable k as an empty k (k = 0).
class tst_adversarial : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostileKeys_data();
    void hostileKeys();
    void qEntryWithoutPrime_data();
    void qEntryWithoutPrime();
    void negativeMessageBeforeKey();

private:
    // Typing and clearing followed by the model, key by key.
    void type(const char *name, const QString &keys);
    void retype(const char *name, const QString &keys);
    void generateKey(std::optional<uint> seed);
    void generateK(uint seed);
    void showTab(int index);
    void makeExampleKey();
    void walkExampleRoad();
    void verifyWindow() const;

    struct Model *model = nullptr;
};

namespace {

int32_t wrapped(int64_t value)
{
    return int32_t(uint32_t(uint64_t(value)));
}

int32_t powModel(int32_t base, int32_t exponent, int32_t modulus)
{
    if (exponent == 0)
        return 1;
    if (exponent < 0 || modulus == 0)
        return 0;
    return literal::powMod(base, exponent, modulus);
}

int32_t divModel(int32_t a, int32_t b)
{
    return b == -1 ? wrapped(-int64_t(a)) : a / b;
}

QString number(int64_t value)
{
    return QString::number(value);
}

} // namespace

// The primes and the key the window must hold, advanced edit by edit
// alongside it; what follows from them is checked by the shared invariants.
struct Model
{
    int32_t p = 0, q = 0, n = 0, nSquared = 0, lambda = 0, g = 0, mu = 0, k = 0;

    bool keyExists() const { return n != 0 && mu != 0; }

    // The remainder of L(g^lambda mod n^2) by n, whose inverse is mu.
    int32_t muRemainder(int32_t base) const
    {
        const int32_t l = divModel(wrapped(int64_t(powModel(base, lambda, nSquared)) - 1), n);
        return n >= 2 ? l % n : 0;
    }
    bool muExists(int32_t base) const
    {
        const int32_t t = muRemainder(base);
        return n >= 2 && t >= 1 && literal::gcd(t, n) == 1;
    }
    // Whether value is the mu of base: the least positive inverse, or 0
    // when there is none.
    bool isMu(int32_t base, int32_t value) const
    {
        if (!muExists(base))
            return value == 0;
        return value >= 1 && value < n && int64_t(muRemainder(base)) * value % n == 1;
    }
    bool acceptsG(int32_t candidate) const
    {
        return literal::gcd(candidate, nSquared) == 1 && muExists(candidate)
                && !isMu(candidate, candidate);
    }
    // A k is one for the key: 0 < k < n and gcd(k, n) = 1.
    bool acceptsK(int32_t candidate) const
    {
        return keyExists() && candidate > 0 && candidate < n && literal::gcd(candidate, n) == 1;
    }

    // The prime verdicts come from the program's own test, which the
    // differential tests hold to the classroom one.
    void edit(const QString &name, const QString &text)
    {
        const int32_t value = text.toInt();
        if (name == QLatin1String("pLineEdit"))
            p = isPrime(value) ? value : 0;
        else if (name == QLatin1String("qLineEdit"))
            q = isPrime(value) ? value : 0;
    }
};

void tst_adversarial::init()
{
    model = new Model;
    WindowFixture::init();
}

void tst_adversarial::cleanup()
{
    WindowFixture::cleanup();
    delete model;
    model = nullptr;
}

void tst_adversarial::verifyWindow() const
{
    QCOMPARE(state.p, model->p);
    QCOMPARE(state.q, model->q);
    QCOMPARE(state.n, model->n);
    QCOMPARE(state.g, model->g);
    QCOMPARE(state.mu, model->mu);
    QCOMPARE(state.k, model->k);
    const QString fault = windowFault(window.get());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QString entryFault = entriesFault(window.get());
    QVERIFY2(entryFault.isEmpty(), qPrintable(entryFault));
}

// One key event at a time, each compared with the model once it has changed
// the entry's text (a refused or empty edit reaches no handler).
void tst_adversarial::type(const char *name, const QString &keys)
{
    QLineEdit *edit = entry(name);
    for (QChar key : keys) {
        if (QTest::currentTestFailed())
            return;
        const QString before = edit->text();
        WindowDriver::type(name, QString(key));
        if (edit->text() != before)
            model->edit(QLatin1String(name), edit->text());
        verifyWindow();
        if (QTest::currentTestFailed())
            qInfo("after typing into %s, which shows %s", name, qPrintable(edit->text()));
    }
}

void tst_adversarial::retype(const char *name, const QString &keys)
{
    if (QTest::currentTestFailed())
        return;
    QLineEdit *edit = entry(name);
    const QString before = edit->text();
    clear(name);
    if (edit->text() != before)
        model->edit(QLatin1String(name), edit->text());
    verifyWindow();
    type(name, keys);
}

void tst_adversarial::showTab(int index)
{
    WindowDriver::showTab(index);
    QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), index);
}

// With a seed the draws are replayed into the model; without one (the
// handler seeds from the clock) the key is checked against its rules only.
void tst_adversarial::generateKey(std::optional<uint> seed)
{
    if (QTest::currentTestFailed())
        return;
    Model &key = *model;
    if (key.p == 0 || key.q == 0) {
        // The button is disabled: nothing happens.
        click("generateGPushButton");
        verifyWindow();
        return;
    }
    const bool pairHasKey = literal::hasKey(key.p, key.q);
    key.n = pairHasKey ? key.p * key.q : 0;
    key.nSquared = key.n * key.n;
    key.lambda = pairHasKey ? literal::lcm(key.p - 1, key.q - 1) : 0;

    std::optional<int32_t> expected;
    if (seed && pairHasKey) {
        seedRandom(*seed);
        for (int draw = 0; draw < maxDraws && !expected; ++draw) {
            const int32_t candidate = drawModulo(key.n);
            if (key.acceptsG(candidate))
                expected = candidate;
        }
        seedRandom(*seed);
    }
    click("generateGPushButton");

    if (seed)
        QCOMPARE(state.g != 0, expected.has_value());
    if (state.g == 0) {
        key.n = key.nSquared = key.lambda = 0;
        QCOMPARE(state.mu, 0);
        QCOMPARE(text("label_13"), QString());
        QCOMPARE(text("openKeyLabel"), QString());
        QCOMPARE(text("closeKeyLabel"), QString());
        QVERIFY(!window->statusBar()->currentMessage().isEmpty());
    } else {
        if (seed)
            QCOMPARE(state.g, *expected);
        QVERIFY(key.acceptsG(state.g));
        QVERIFY(key.isMu(state.g, state.mu));
        QCOMPARE(text("label_13"), number(state.g));
        QCOMPARE(text("openKeyLabel"), QStringLiteral("(%1, %2)").arg(key.n).arg(state.g));
        QCOMPARE(text("closeKeyLabel"), QStringLiteral("(%1, %2)").arg(state.mu).arg(key.lambda));
        // Nothing to say, unless the new key took k away, or the received
        // cipher text was typed under another key and now decrypts to
        // another number; the window's invariants check what either says.
        const QString message = window->statusBar()->currentMessage();
        QVERIFY2(message.isEmpty()
                         || (message.startsWith(QLatin1String("k = "))
                             && message.contains(QString::fromUtf8(" не подходит к n = ")))
                         || message.startsWith(
                                 QString::fromUtf8("Криптограмма P(M) = %1 получена для прежнего "
                                                   "ключа (")
                                         .arg(entry("cryptedPLineEdit")->text())),
                 qPrintable(message));
    }
    QCOMPARE(state.nSquared, key.nSquared);
    QCOMPARE(state.lambda, key.lambda);
    key.g = state.g;
    key.mu = state.mu;
    if (!key.acceptsK(key.k))
        key.k = 0;
    verifyWindow();
}

void tst_adversarial::generateK(uint seed)
{
    if (QTest::currentTestFailed())
        return;
    // A disabled button, or no key to draw k for: nothing happens.
    if (model->n == 0 || model->p == 0 || model->q == 0) {
        click("generatePushButton");
        verifyWindow();
        return;
    }
    std::optional<int32_t> expected;
    seedRandom(seed);
    for (int draw = 0; draw < maxDraws && !expected; ++draw) {
        const int32_t candidate = drawModulo(model->n);
        if (candidate != 0 && literal::gcd(candidate, model->n) == 1)
            expected = candidate;
    }
    seedRandom(seed);
    click("generatePushButton");
    model->k = expected.value_or(0);
    QCOMPARE(state.k, model->k);
    QCOMPARE(text("resultKLabel"), expected ? number(*expected) : QString());
    verifyWindow();
}

// The classroom key p = 7, q = 11 with g = 2 and k = 3, left on the
// sender's tab.
void tst_adversarial::makeExampleKey()
{
    showTab(0);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    generateKey(std::nullopt);
    generateKey(seedFor(77, { 2 }));
    showTab(1);
    generateK(seedFor(77, { 3 }));
}

// The classroom road with p = 7 and q = 11 up to the open third tab, so that
// the hostile key that follows reaches every handler.
void tst_adversarial::walkExampleRoad()
{
    makeExampleKey();
    type("messageMLineEdit", "5");
    QCOMPARE(entry("resultCryptLineEdit")->text(), QStringLiteral("167"));
    showTab(0);
    type("cryptedPLineEdit", "167");
    QVERIFY(widget<QTabWidget>("tabWidget")->isTabEnabled(2));
}

void tst_adversarial::hostileKeys_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("qShown");
    QTest::addColumn<int>("n");
    // Texts that once made the products wrap past 32 bits; the q entry now
    // keeps only what fits its step, and the pair rule refuses the rest. A q
    // that is no prime disables the button, and the road's key (n = 77)
    // stays.
    QTest::newRow("p = q: 97, 97") << 97 << "97" << "97" << 0;
    QTest::newRow("q = -1") << 3 << "-1" << "1" << 77;
    QTest::newRow("n wraps to -1, positive q") << 61 << "1056139499" << "10" << 77;
    // What the q entry keeps of each shared hostile text, and the key left.
    const struct
    {
        const char *qShown;
        int n;
    } outcomes[] = { { "21", 77 }, { "21", 77 },   { "21", 77 }, { "46", 77 }, { "5", 35 },
                     { "14", 77 }, { "67", 1273 }, { "65", 77 }, { "21", 77 }, { "21", 77 } };
    static_assert(std::size(outcomes) == std::size(::hostileKeys));
    for (size_t i = 0; i < std::size(::hostileKeys); ++i) {
        const HostileKey &key = ::hostileKeys[i];
        QTest::newRow(key.name) << int(key.p) << key.q << outcomes[i].qShown << outcomes[i].n;
    }
    QTest::newRow("pair with 2") << 2 << "11" << "11" << 0;
    QTest::newRow("pair without key") << 5 << "11" << "11" << 0;
}

void tst_adversarial::hostileKeys()
{
    QFETCH(int, p);
    QFETCH(QString, q);
    QFETCH(QString, qShown);
    QFETCH(int, n);

    walkExampleRoad();
    retype("pLineEdit", QString::number(p));
    retype("qLineEdit", q);
    QCOMPARE(entry("qLineEdit")->text(), qShown);
    generateKey(3);
    QCOMPARE(state.n, n);

    showTab(1);
    generateK(4);
    retype("messageMLineEdit", "5");

    showTab(0);
    const QString shown = entry("resultCryptLineEdit")->text();
    const QString cipher = shown.isEmpty() ? QStringLiteral("5") : shown;
    for (const QString &text :
         { cipher, QString(rangeEnds[1]), QString(rangeEnds[0]), QString(pastTheRange) })
        retype("cryptedPLineEdit", text);

    // The third tab stays open from the road; every entry gets both ends
    // of the range, a negative r and a text past the range.
    showTab(2);
    const struct
    {
        const char *entry;
        const char *text;
    } edits[] = {
        { "rLineEdit", "3" },
        { "pMlineEdit", "167" },
        { "rLineEdit", "-2147483648" },
        { "pMlineEdit", "2147483647" },
        { "rLineEdit", "2147483647" },
        { "pMlineEdit", "-2147483648" },
        { "rLineEdit", "-1" },
        { "pMlineEdit", "99999999999" },
        { "pM1LineEdit", "-2147483648" },
        { "pM2LineEdit", "2147483647" },
        { "pM1LineEdit", "2147483647" },
        { "pM2LineEdit", "-2147483648" },
        { "pM2LineEdit", "-2147483649" },
    };
    for (const auto &edit : edits)
        retype(edit.entry, QLatin1String(edit.text));
}

void tst_adversarial::qEntryWithoutPrime_data()
{
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("stored");
    const QString red = QStringLiteral("color: rgb(250, 0, 0)");
    const QString green = QStringLiteral("color: rgb(50, 205, 50)");
    QTest::newRow("even") << "4" << red << 0;
    QTest::newRow("2 is prime, but 7 and 2 have no key") << "2" << green << 2;
    QTest::newRow("1") << "1" << red << 0;
    QTest::newRow("large composite") << "2147483645" << red << 0;
    QTest::newRow("letters never reach the handler") << "abc" << QString() << 0;
    QTest::newRow("zero") << "0" << red << 0;
    QTest::newRow("minus zero") << "-0" << red << 0;
    QTest::newRow("past the range") << "2147483648" << red << 0;
    QTest::newRow("far past the range") << "-99999999999999999999" << red << 0;
}

// A q that is no prime leaves q unset, and a q whose pair has no key gets
// none: either way a click on the buttons leaves no key, g or k.
void tst_adversarial::qEntryWithoutPrime()
{
    QFETCH(QString, q);
    QFETCH(QString, style);
    QFETCH(int, stored);
    type("pLineEdit", "7");
    type("qLineEdit", q);
    QCOMPARE(entry("qLineEdit")->styleSheet(), style);
    QCOMPARE(state.q, stored);
    click("generateGPushButton");
    showTab(1);
    click("generatePushButton");
    QCOMPARE(state.n, 0);
    QCOMPARE(state.g, 0);
    QCOMPARE(state.k, 0);
    QCOMPARE(text("label_13"), QString());
    QCOMPARE(text("resultKLabel"), QString());
}

// Before any key the message entry takes 32-bit numbers: a minus sign is
// refused with the entry's rule, and the key gives the range at once.
void tst_adversarial::negativeMessageBeforeKey()
{
    showTab(1);
    type("messageMLineEdit", "-5");
    QCOMPARE(entry("messageMLineEdit")->text(), QStringLiteral("5"));

    makeExampleKey();
    QCOMPARE(entry("resultCryptLineEdit")->text(), QStringLiteral("167"));
    type("messageMLineEdit", "0");
    QCOMPARE(entry("messageMLineEdit")->text(), QStringLiteral("50"));
    QCOMPARE(entry("resultCryptLineEdit")->text(),
             number(literal::encrypt(referenceKey(state), 3, 50)));
    retype("messageMLineEdit", "-");
    QCOMPARE(entry("messageMLineEdit")->text(), QString());
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString());
    type("messageMLineEdit", "5");
    QCOMPARE(entry("resultCryptLineEdit")->text(), QStringLiteral("167"));

    showTab(0);
    retype("cryptedPLineEdit", "167");
    QVERIFY(widget<QTabWidget>("tabWidget")->isTabEnabled(2));
}

QTEST_MAIN(tst_adversarial)
#include "tst_adversarial.moc"
