#include "literal.h"
#include "mainwindow.h"
#include "paillier.h"
#include "seededdraws.h"

#include <QtTest>
#include <QtWidgets>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

// Hostile input through the real widgets: texts that would make the primes'
// products wrap past 32 bits, pairs without a working key, extreme cipher
// texts and exponents. Every keystroke is followed by a comparison of the
// whole window with a model of the documented behaviour, built on the
// classroom algorithms where they are defined and on these choices where
// they are not:
// - a modular power with a negative exponent or a zero modulus is 0, and so
//   is a modular product with a zero modulus;
// - a quotient by -1 wraps (INT32_MIN / -1 = INT32_MIN);
// - a pair without a working key, or one for which 1000 draws find no g, is
//   shown as no key (n, n^2, lambda, g and mu 0, empty key labels); a key
//   with no acceptable k as an empty k (k = 0);
// - a message that is not a number 0 ... n - 1, or one without g and k,
//   gives an empty cipher text (c = 0).
class AdversarialTest : public QObject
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
    template <typename T>
    T *widget(const char *name) const;
    QLineEdit *entry(const char *name) const { return widget<QLineEdit>(name); }
    QString text(const char *label) const { return widget<QLabel>(label)->text(); }
    void type(const char *name, const QString &keys);
    void retype(const char *name, const QString &keys);
    void generateKey(std::optional<uint> seed);
    void generateK(uint seed);
    void showTab(int index);
    void makeExampleKey();
    void walkExampleRoad();
    void verifyWindow() const;

    std::unique_ptr<MainWindow> window;
    struct Model *model = nullptr;
};

namespace {

const int maxDraws = 1000;

int32_t wrapped(int64_t value)
{
    return int32_t(uint32_t(uint64_t(value)));
}

uint64_t widen(int32_t value)
{
    return uint64_t(int64_t(value));
}

int32_t powModel(int32_t base, int32_t exponent, int32_t modulus)
{
    if (exponent == 0)
        return 1;
    if (exponent < 0 || modulus == 0)
        return 0;
    return literal::powMod(base, exponent, modulus);
}

uint64_t mulModel(uint64_t a, uint64_t b, uint64_t m)
{
    if (a != 0 && m == 0)
        return 0;
    return literal::mulMod(a, b, m);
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

// What the window must show, advanced edit by edit alongside it.
struct Model
{
    int32_t p = 0, q = 0, n = 0, nSquared = 0, lambda = 0, g = 0, mu = 0, k = 0;
    int32_t m = 0, c = 0, r = 0, pm = 0, pm1 = 0, pm2 = 0;
    QString cipherText, decrypted, firstLeft, firstRight, secondLeft, secondRight;
    bool homomorphicTab = false;

    bool keyExists() const { return n != 0 && mu != 0; }

    int32_t decrypt(int32_t cipher) const
    {
        const int32_t t =
                lambda == 0 ? 0 : wrapped(int64_t(powModel(cipher, lambda, nSquared)) - 1);
        const int32_t product = wrapped(int64_t(divModel(t, n)) * mu);
        return int32_t(std::fmod(double(product), double(n)));
    }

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

    // The prime verdicts come from the program's own test, which the
    // differential tests hold to the classroom one.
    void edit(const QString &name, const QString &text)
    {
        const int32_t value = text.toInt();
        if (name == QLatin1String("pLineEdit")) {
            p = isPrime(value) ? value : 0;
        } else if (name == QLatin1String("qLineEdit")) {
            q = isPrime(value) ? value : 0;
        } else if (name == QLatin1String("messageMLineEdit")) {
            if (g != 0)
                encrypt(text);
        } else if (name == QLatin1String("cryptedPLineEdit")) {
            receive(text);
        } else if (name == QLatin1String("rLineEdit")) {
            r = value;
            firstProperty(pm);
        } else if (name == QLatin1String("pMlineEdit")) {
            pm = value;
            firstProperty(r);
        } else if (name == QLatin1String("pM1LineEdit")) {
            pm1 = value;
            secondProperty();
        } else if (name == QLatin1String("pM2LineEdit")) {
            pm2 = value;
            secondProperty();
        }
    }

    void encrypt(const QString &message)
    {
        bool isNumber = false;
        m = message.toInt(&isNumber);
        if (g == 0 || k == 0 || n <= 0 || !(isNumber || message.isEmpty()) || m < 0 || m >= n) {
            c = 0;
            cipherText.clear();
            return;
        }
        const int32_t a = powModel(g, m, nSquared);
        const int32_t b = powModel(k, n, nSquared);
        c = wrapped(int64_t(mulModel(widen(a), widen(b), widen(nSquared))));
        cipherText = number(c);
    }

    void receive(const QString &cipher)
    {
        if (!keyExists() || cipher.isEmpty()) {
            decrypted.clear();
            return;
        }
        const int32_t value = decrypt(cipher.toInt());
        decrypted = number(value);
        homomorphicTab = homomorphicTab || (c != 0 && value == m);
    }

    // What a new or refused key leaves: every result recomputed from the
    // entries as they read now.
    void refresh(const QString &message, const QString &cipher)
    {
        if (k != 0 && literal::gcd(k, n) != 1)
            k = 0;
        encrypt(message);
        receive(cipher);
        if (keyExists() && r != 0 && pm != 0) {
            firstProperty(pm);
        } else {
            firstLeft.clear();
            firstRight.clear();
        }
        secondProperty();
    }

    void firstProperty(int32_t partner)
    {
        if (partner == 0) {
            firstLeft.clear();
            return;
        }
        if (!keyExists())
            return;
        firstLeft = number(decrypt(powModel(pm, r, nSquared)));
        firstRight = number(int64_t(r) * decrypt(pm) % n);
    }

    void secondProperty()
    {
        if (pm1 == 0 || pm2 == 0 || !keyExists()) {
            secondLeft.clear();
            secondRight.clear();
            return;
        }
        secondLeft = number(
                decrypt(wrapped(int64_t(mulModel(widen(pm1), widen(pm2), widen(nSquared))))));
        secondRight = number((int64_t(decrypt(pm1)) + decrypt(pm2)) % n);
    }
};

template <typename T>
T *AdversarialTest::widget(const char *name) const
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

void AdversarialTest::init()
{
    state = PaillierState();
    model = new Model;
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void AdversarialTest::cleanup()
{
    window.reset();
    delete model;
    model = nullptr;
}

void AdversarialTest::verifyWindow() const
{
    const bool ready = model->p != 0 && model->q != 0;
    QCOMPARE(state.p, model->p);
    QCOMPARE(state.q, model->q);
    QCOMPARE(widget<QPushButton>("generateGPushButton")->isEnabled(), ready);
    QCOMPARE(widget<QPushButton>("generatePushButton")->isEnabled(), ready);
    QCOMPARE(state.n, model->n);
    QCOMPARE(state.g, model->g);
    QCOMPARE(state.mu, model->mu);
    QCOMPARE(state.k, model->k);
    QCOMPARE(text("resultKLabel"), model->k != 0 ? number(model->k) : QString());
    QCOMPARE(state.m, model->m);
    QCOMPARE(state.c, model->c);
    QCOMPARE(entry("resultCryptLineEdit")->text(), model->cipherText);
    QCOMPARE(text("decryptedLabel"), model->decrypted);
    QCOMPARE(widget<QTabWidget>("tabWidget")->isTabEnabled(2), model->homomorphicTab);
    QCOMPARE(state.r, model->r);
    QCOMPARE(state.pm, model->pm);
    QCOMPARE(state.pm1, model->pm1);
    QCOMPARE(state.pm2, model->pm2);
    QCOMPARE(text("first2resultLabel"), model->firstLeft);
    QCOMPARE(text("first3resultLabel"), model->firstRight);
    QCOMPARE(text("label_47"), model->secondLeft);
    QCOMPARE(text("label_49"), model->secondRight);
}

// One key event at a time, each compared with the model once it has changed
// the entry's text (a refused or empty edit reaches no handler).
void AdversarialTest::type(const char *name, const QString &keys)
{
    QLineEdit *edit = entry(name);
    for (QChar key : keys) {
        if (QTest::currentTestFailed())
            return;
        const QString before = edit->text();
        QTest::keyClicks(edit, QString(key));
        if (edit->text() != before)
            model->edit(QLatin1String(name), edit->text());
        verifyWindow();
        if (QTest::currentTestFailed())
            qInfo("after typing into %s, which shows %s", name, qPrintable(edit->text()));
    }
}

void AdversarialTest::retype(const char *name, const QString &keys)
{
    if (QTest::currentTestFailed())
        return;
    QLineEdit *edit = entry(name);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    const QString before = edit->text();
    QTest::keyClick(edit, Qt::Key_Backspace);
    if (edit->text() != before)
        model->edit(QLatin1String(name), edit->text());
    verifyWindow();
    type(name, keys);
}

void AdversarialTest::showTab(int index)
{
    QTabBar *bar = widget<QTabWidget>("tabWidget")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), index);
}

// With a seed the draws are replayed into the model; without one (the
// handler seeds from the clock) the key is checked against its rules only.
void AdversarialTest::generateKey(std::optional<uint> seed)
{
    if (QTest::currentTestFailed())
        return;
    Model &key = *model;
    if (key.p == 0 || key.q == 0) {
        // The button is disabled: nothing happens.
        QTest::mouseClick(widget<QPushButton>("generateGPushButton"), Qt::LeftButton);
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
    QTest::mouseClick(widget<QPushButton>("generateGPushButton"), Qt::LeftButton);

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
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
    }
    QCOMPARE(state.nSquared, key.nSquared);
    QCOMPARE(state.lambda, key.lambda);
    key.g = state.g;
    key.mu = state.mu;
    key.refresh(entry("messageMLineEdit")->text(), entry("cryptedPLineEdit")->text());
    verifyWindow();
}

void AdversarialTest::generateK(uint seed)
{
    if (QTest::currentTestFailed())
        return;
    // A disabled button, or no key to draw k for: nothing happens.
    if (model->n == 0 || model->p == 0 || model->q == 0) {
        QTest::mouseClick(widget<QPushButton>("generatePushButton"), Qt::LeftButton);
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
    QTest::mouseClick(widget<QPushButton>("generatePushButton"), Qt::LeftButton);
    model->k = expected.value_or(0);
    QCOMPARE(state.k, model->k);
    QCOMPARE(text("resultKLabel"), expected ? number(*expected) : QString());
    verifyWindow();
}

// The classroom key p = 7, q = 11 with g = 2 and k = 3, left on the
// sender's tab.
void AdversarialTest::makeExampleKey()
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
void AdversarialTest::walkExampleRoad()
{
    makeExampleKey();
    type("messageMLineEdit", "5");
    QCOMPARE(entry("resultCryptLineEdit")->text(), QStringLiteral("167"));
    showTab(0);
    type("cryptedPLineEdit", "167");
    QVERIFY(model->homomorphicTab);
}

void AdversarialTest::hostileKeys_data()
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
    QTest::newRow("q = INT32_MAX") << 3 << "2147483647" << "21" << 77;
    QTest::newRow("q = INT32_MAX, p = 97") << 97 << "2147483647" << "21" << 77;
    QTest::newRow("q = 2147483629") << 3 << "2147483629" << "21" << 77;
    QTest::newRow("n^2 past 2^31") << 97 << "46349" << "46" << 77;
    QTest::newRow("negative q") << 7 << "-5" << "5" << 35;
    QTest::newRow("q = -1") << 3 << "-1" << "1" << 77;
    QTest::newRow("n wraps to 1") << 3 << "-1431655765" << "14" << 77;
    QTest::newRow("n wraps to -1") << 19 << "-678152731" << "67" << 1273;
    QTest::newRow("n wraps to -1, positive q") << 61 << "1056139499" << "10" << 77;
    QTest::newRow("n^2 wraps to 0") << 3 << "-65536" << "65" << 77;
    QTest::newRow("lambda wraps to INT32_MIN") << 17 << "-2147483647" << "21" << 77;
    QTest::newRow("q = INT32_MIN") << 3 << "-2147483648" << "21" << 77;
    QTest::newRow("pair with 2") << 2 << "11" << "11" << 0;
    QTest::newRow("pair without key") << 5 << "11" << "11" << 0;
}

void AdversarialTest::hostileKeys()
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
    const QString cipher = model->cipherText.isEmpty() ? QStringLiteral("5") : model->cipherText;
    for (const QString &text : { cipher, QStringLiteral("-2147483648"),
                                 QStringLiteral("2147483647"), QStringLiteral("2147483648") })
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

void AdversarialTest::qEntryWithoutPrime_data()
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
void AdversarialTest::qEntryWithoutPrime()
{
    QFETCH(QString, q);
    QFETCH(QString, style);
    QFETCH(int, stored);
    type("pLineEdit", "7");
    type("qLineEdit", q);
    QCOMPARE(entry("qLineEdit")->styleSheet(), style);
    QCOMPARE(state.q, stored);
    QTest::mouseClick(widget<QPushButton>("generateGPushButton"), Qt::LeftButton);
    showTab(1);
    QTest::mouseClick(widget<QPushButton>("generatePushButton"), Qt::LeftButton);
    QCOMPARE(state.n, 0);
    QCOMPARE(state.g, 0);
    QCOMPARE(state.k, 0);
    QCOMPARE(text("label_13"), QString());
    QCOMPARE(text("resultKLabel"), QString());
}

// A minus sign typed while no key exists stays in the entry, since the
// message validator only comes with the first edit after a key exists.
void AdversarialTest::negativeMessageBeforeKey()
{
    showTab(1);
    type("messageMLineEdit", "-5");
    QVERIFY(!entry("messageMLineEdit")->validator());

    makeExampleKey();

    // The first edit after the key is still unchecked and encrypts nothing.
    type("messageMLineEdit", "0");
    QCOMPARE(entry("messageMLineEdit")->text(), QStringLiteral("-50"));
    QCOMPARE(state.m, -50);
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString());

    // From then on the validator refuses every edit that keeps the sign;
    // clearing the entry is the way out.
    type("messageMLineEdit", "1");
    QTest::keyClick(entry("messageMLineEdit"), Qt::Key_Backspace);
    QCOMPARE(entry("messageMLineEdit")->text(), QStringLiteral("-50"));
    retype("messageMLineEdit", "");
    QCOMPARE(entry("resultCryptLineEdit")->text(), QStringLiteral("3155"));
    type("messageMLineEdit", "5");
    QCOMPARE(entry("resultCryptLineEdit")->text(), QStringLiteral("167"));

    showTab(0);
    retype("cryptedPLineEdit", "167");
    QVERIFY(model->homomorphicTab);
}

QTEST_MAIN(AdversarialTest)
#include "tst_adversarial.moc"
