// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "paillier.h"
#include "reasonwords.h"
#include "seededdraws.h"
#include "windowfixture.h"

#include <QtTest>
#include <QtWidgets>

#include <climits>
#include <initializer_list>
#include <memory>

namespace {

// What the window says for a reason of the model: the wording module's
// sentences, which its own test checks word for word.
QString said(const Reasons &reasons)
{
    return reasonWords(reasons);
}

QString said(const Reason &reason)
{
    return reasonWords(reason);
}

} // namespace

// Drives the real window as a student does: keystrokes into the entries,
// clicks on the buttons and the tab bar. The random draws are steered by
// seeding the generator the handlers draw from.
class tst_mainwindow : public WindowFixture
{
    Q_OBJECT

private slots:
    void initialState();
    void pEntryValidator_data();
    void pEntryValidator();
    void everySlotIsWiredByName_data();
    void everySlotIsWiredByName();
    void primeEntryColours_data();
    void primeEntryColours();
    void buttonsFollowThePrimes();
    void workedRoad();
    void keyWithoutInverse();
    void firstGenerationSeedsFromTheClock();
    void senderButtonBeforeAnyKey();
    void editsBeforeAnyKeyChangeNothing();
    void messageValidatorTopIsInclusive();
    void messageValidatorFollowsTheKey();
    void messageValidatorsDoNotPileUp();
    void unsetMessageMatchesEmptyCipherText_data();
    void unsetMessageMatchesEmptyCipherText();
    void homomorphicTabStaysEnabled();
    void firstProperty_data();
    void firstProperty();
    void firstPropertyZeroEntries();
    void secondProperty_data();
    void secondProperty();
    void clearingSecondPropertyEmptiesBoth();
    void propertiesWithoutInverse();
    void largeExponentIsExact();
    void pairsWithoutKey_data();
    void pairsWithoutKey();
    void pastesThatReadDifferentlyAreRefused_data();
    void pastesThatReadDifferentlyAreRefused();
    void firstPropertyAfterMessageChanges();
    void newKeyRefreshesResults();
    void newKRecomputesCipherText();
    void kSurvivesOnlyForItsKey_data();
    void kSurvivesOnlyForItsKey();
    void keyNamesItsPair();
    void refusedPairMessageGoesWithThePair();
    void refusedEditsAreExplained_data();
    void refusedEditsAreExplained();
    void droppedKIsSaid();
    void cipherTextOfTheOldKeyIsSaidOnce();
    void refusalsGoWithATabChangeOrTime();
    void statusFollowsTheFocus();
    void onlyCipherTextsAreDecrypted_data();
    void onlyCipherTextsAreDecrypted();
    void noSilentButtonOrTab();
    void longPastesAreCutAndRefused_data();
    void longPastesAreCutAndRefused();
    void removingIsNeverRefused_data();
    void removingIsNeverRefused();
    void closingEndsWithStatusZero();

private:
    void enterPrimes(const QString &p, const QString &q);
    void openHomomorphicTab(int32_t n, int32_t g, int32_t k, const QString &message);
    bool homomorphicTabEnabled() const;
    QString status() const;
};

void tst_mainwindow::enterPrimes(const QString &p, const QString &q)
{
    showTab(0);
    type("pLineEdit", p);
    type("qLineEdit", q);
}

void tst_mainwindow::openHomomorphicTab(int32_t n, int32_t g, int32_t k, const QString &message)
{
    generateKey(n, { g });
    generateK(n, k);
    type("messageMLineEdit", message);
    const QString cipher = entry("resultCryptLineEdit")->text();
    showTab(0);
    type("cryptedPLineEdit", cipher);
    QVERIFY(homomorphicTabEnabled());
    showTab(2);
}

bool tst_mainwindow::homomorphicTabEnabled() const
{
    return widget<QTabWidget>("tabWidget")->isTabEnabled(2);
}

void tst_mainwindow::initialState()
{
    auto *tabs = widget<QTabWidget>("tabWidget");
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Криптосистема Пэйе"));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!tabs->isTabEnabled(2));
    QVERIFY(!widget<QWidget>("tab")->isEnabled());
    QVERIFY(tabs->isTabEnabled(0) && tabs->isTabEnabled(1));
    QVERIFY(!widget<QPushButton>("generateGPushButton")->isEnabled());
    QVERIFY(!widget<QPushButton>("generatePushButton")->isEnabled());

    // The primes are read up to 100, cipher texts and r as 32-bit numbers;
    // the message entry is a 32-bit number too until a key gives its range.
    const QHash<QString, int> tops = {
        { "pLineEdit", 100 },
        { "qLineEdit", 100 },
        { "cryptedPLineEdit", INT_MAX },
        { "rLineEdit", INT_MAX },
        { "pMlineEdit", INT_MAX },
        { "pM1LineEdit", INT_MAX },
        { "pM2LineEdit", INT_MAX },
        { "messageMLineEdit", INT_MAX },
    };
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        const QString name = edit->objectName();
        QVERIFY2(edit->text().isEmpty(), qPrintable(name));
        QVERIFY2(edit->styleSheet().isEmpty(), qPrintable(name));
        auto *validator = qobject_cast<const QIntValidator *>(edit->validator());
        QVERIFY2(bool(validator) == tops.contains(name), qPrintable(name));
        if (validator) {
            QCOMPARE(validator->bottom(), 0);
            QCOMPARE(validator->top(), tops.value(name));
        }
    }

    for (const char *label :
         { "label_13", "openKeyLabel", "closeKeyLabel", "decryptedLabel", "resultKLabel",
           "first2resultLabel", "first3resultLabel", "label_47", "label_49" })
        QVERIFY2(text(label).isEmpty(), label);
    QVERIFY(window->statusBar()->currentMessage().isEmpty());

    // Building the window must not have run a handler.
    const PaillierState zero;
    QVERIFY(memcmp(&state, &zero, sizeof zero) == 0);

    // A disabled tab cannot be selected.
    showTab(2);
    QCOMPARE(tabs->currentIndex(), 0);
}

void tst_mainwindow::pEntryValidator_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("100 is allowed") << "100" << "100";
    QTest::newRow("101 is refused at the last digit") << "101" << "10";
    QTest::newRow("minus sign") << "-5" << "5";
    QTest::newRow("letters") << "abc" << "";
    QTest::newRow("letters between digits") << "1x3" << "13";
    QTest::newRow("1000") << "1000" << "100";
}

void tst_mainwindow::pEntryValidator()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    type("pLineEdit", keys);
    QCOMPARE(entry("pLineEdit")->text(), shown);
    clear("pLineEdit");
    QCOMPARE(entry("pLineEdit")->text(), QString());
}

void tst_mainwindow::everySlotIsWiredByName_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("slot");
    const struct
    {
        const char *object;
        bool text;
    } wiring[] = {
        { "pLineEdit", true },
        { "qLineEdit", true },
        { "generateGPushButton", false },
        { "generatePushButton", false },
        { "messageMLineEdit", true },
        { "cryptedPLineEdit", true },
        { "rLineEdit", true },
        { "pMlineEdit", true },
        { "pM1LineEdit", true },
        { "pM2LineEdit", true },
    };
    for (const auto &w : wiring) {
        const QByteArray signal = w.text ? "textChanged(QString)" : "clicked()";
        const QByteArray slot = QByteArray("on_") + w.object + '_'
                + (w.text ? "textChanged(QString)" : "clicked()");
        QTest::newRow(w.object) << QString(w.object) << signal << slot;
    }
}

void tst_mainwindow::everySlotIsWiredByName()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, slot);

    const QMetaObject *meta = window->metaObject();
    QCOMPARE(meta->className(), "MainWindow");
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 10);
    const int index = meta->indexOfSlot(slot);
    QVERIFY2(index >= meta->methodOffset(), slot.constData());
    QCOMPARE(meta->method(index).access(), QMetaMethod::Private);

    // disconnect() succeeds only for a connection that exists.
    QObject *sender = window->findChild<QObject *>(object);
    QVERIFY(sender);
    QVERIFY(QObject::disconnect(sender, QByteArray('2' + signal).constData(), window.get(),
                                QByteArray('1' + slot).constData()));
}

void tst_mainwindow::primeEntryColours_data()
{
    QTest::addColumn<QByteArray>("entryName");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("green");
    QTest::addColumn<int>("stored");
    const struct
    {
        const char *entry;
        const char *keys;
        bool green;
        int stored;
    } cases[] = {
        { "pLineEdit", "1", false, 0 },
        { "pLineEdit", "2", true, 2 },
        { "pLineEdit", "4", false, 0 },
        { "pLineEdit", "9", false, 0 },
        { "pLineEdit", "100", false, 0 },
        { "pLineEdit", "3", true, 3 },
        { "pLineEdit", "5", true, 5 },
        { "pLineEdit", "97", true, 97 },
        { "pLineEdit", "13", true, 13 },
        { "pLineEdit", "0", false, 0 },
        // q keeps to its range as p does: the minus sign and the letters are
        // refused, and so is every digit that would pass 100.
        { "qLineEdit", "-5", true, 5 },
        { "qLineEdit", "abc", false, 0 },
        { "qLineEdit", "2147483647", false, 0 },
        { "qLineEdit", "91", false, 0 },
        { "qLineEdit", "99999999999", false, 0 },
        { "qLineEdit", "2", true, 2 },
    };
    for (const auto &c : cases)
        QTest::addRow("%s %s", c.entry, c.keys)
                << QByteArray(c.entry) << c.keys << c.green << c.stored;
}

void tst_mainwindow::primeEntryColours()
{
    QFETCH(QByteArray, entryName);
    QFETCH(QString, keys);
    QFETCH(bool, green);
    QFETCH(int, stored);
    type(entryName, keys);
    const char *expected = green ? "color: rgb(50, 205, 50)" : "color: rgb(250, 0, 0)";
    // When the validator refused every key, no edit reached the handler.
    const bool edited = !entry(entryName)->text().isEmpty();
    if (!edited)
        expected = "";
    QCOMPARE(entry(entryName)->styleSheet(), QString(expected));
    QCOMPARE(entryName == "pLineEdit" ? state.p : state.q, stored);

    // An empty entry holds no prime.
    clear(entryName);
    QCOMPARE(entry(entryName)->styleSheet(), QString(edited ? "color: rgb(250, 0, 0)" : ""));
    QCOMPARE(entryName == "pLineEdit" ? state.p : state.q, 0);
}

void tst_mainwindow::buttonsFollowThePrimes()
{
    auto *generateG = widget<QPushButton>("generateGPushButton");
    auto *generateK = widget<QPushButton>("generatePushButton");

    type("pLineEdit", "1");
    QCOMPARE(entry("pLineEdit")->styleSheet(), QString("color: rgb(250, 0, 0)"));
    type("pLineEdit", "3"); // 13: red after the 1, green after the 3
    QCOMPARE(entry("pLineEdit")->styleSheet(), QString("color: rgb(50, 205, 50)"));
    QVERIFY(!generateG->isEnabled());
    type("qLineEdit", "11");
    QVERIFY(generateG->isEnabled() && generateK->isEnabled());

    generateKey(143, { 2 });
    const QString publicKey = text("openKeyLabel");
    QVERIFY(!publicKey.isEmpty());

    clear("qLineEdit");
    QVERIFY(!generateG->isEnabled() && !generateK->isEnabled());
    QCOMPARE(text("openKeyLabel"), publicKey);
    QCOMPARE(state.n, 143);
    type("qLineEdit", "12"); // 1 is not prime, nor is 12
    QVERIFY(!generateG->isEnabled() && !generateK->isEnabled());
    clear("pLineEdit");
    type("pLineEdit", "7");
    clear("qLineEdit");
    type("qLineEdit", "7");
    QVERIFY(generateG->isEnabled() && generateK->isEnabled());
}

void tst_mainwindow::workedRoad()
{
    enterPrimes("7", "11");
    // g = 15 passes the gcd test but has mu = g, so it is drawn again.
    generateKey(77, { 15, 2 });
    QCOMPARE(text("label_13"), QString("2"));
    QCOMPARE(text("openKeyLabel"), QString("(77, 2)"));
    QCOMPARE(text("closeKeyLabel"), QString("(76, 30)"));
    QCOMPARE(state.n, 77);
    QCOMPARE(state.nSquared, 5929);
    QCOMPARE(state.lambda, 30);
    QCOMPARE(state.mu, 76);

    generateK(77, 3);
    QCOMPARE(text("resultKLabel"), QString("3"));
    QCOMPARE(state.k, 3);
    type("messageMLineEdit", "5");
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString("167"));
    QCOMPARE(state.m, 5);
    QCOMPARE(state.c, 167);

    showTab(0);
    const char *shown[] = { "0", "4", "5" };
    for (int digit = 0; digit < 3; ++digit) {
        type("cryptedPLineEdit", QString("167").mid(digit, 1));
        QCOMPARE(text("decryptedLabel"), QString(shown[digit]));
        QCOMPARE(homomorphicTabEnabled(), digit == 2);
    }
    QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 0);

    showTab(2);
    QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 2);
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    QCOMPARE(text("first2resultLabel"), QString("15"));
    QCOMPARE(text("first3resultLabel"), QString("15"));
    type("pM1LineEdit", "167");
    type("pM2LineEdit", "381");
    QCOMPARE(text("label_47"), QString("6"));
    QCOMPARE(text("label_49"), QString("6"));
}

// g = 3 has no μ for p = 7, q = 11 (L = 11 shares 11 with n): it is drawn
// again rather than shown with a key that decrypts everything to 0.
void tst_mainwindow::keyWithoutInverse()
{
    enterPrimes("7", "11");
    generateKey(77, { 3, 2 });
    QCOMPARE(text("label_13"), QString("2"));
    QCOMPARE(text("openKeyLabel"), QString("(77, 2)"));
    QCOMPARE(text("closeKeyLabel"), QString("(76, 30)"));
    QCOMPARE(state.mu, 76);

    // The q entry refuses the minus sign, so "-5" is the prime 5.
    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("7", "-5");
    QCOMPARE(entry("qLineEdit")->text(), QString("5"));
    generateKey(35, { 2 });
    QCOMPARE(text("openKeyLabel"), QString("(35, 2)"));
    QCOMPARE(state.nSquared, 1225);
    QCOMPARE(state.lambda, 12);
    QVERIFY(state.mu != 0);
}

void tst_mainwindow::firstGenerationSeedsFromTheClock()
{
    enterPrimes("7", "11");
    const uint before = uint(QDateTime::currentSecsSinceEpoch());
    click("generateGPushButton");
    const uint after = uint(QDateTime::currentSecsSinceEpoch());
    const int32_t firstG = state.g;
    const int next = nextRandom();

    // Replaying the clock's seed (state.g is no longer 0, so the handler
    // does not seed again) must leave the generator where the first click did.
    bool replayed = false;
    for (uint seed = before; seed <= after && !replayed; ++seed) {
        seedRandom(seed);
        click("generateGPushButton");
        replayed = state.g == firstG && nextRandom() == next;
    }
    QVERIFY(replayed);

    // Later clicks continue the sequence instead of seeding again.
    seedRandom(seedFor(77, { 2 }));
    click("generateGPushButton");
    QCOMPARE(state.g, 2);
}

void tst_mainwindow::senderButtonBeforeAnyKey()
{
    enterPrimes("7", "11");
    showTab(1);
    click("generatePushButton");
    QCOMPARE(text("resultKLabel"), QString());
    QCOMPARE(state.k, 0);
}

void tst_mainwindow::editsBeforeAnyKeyChangeNothing()
{
    enterPrimes("7", "11");
    showTab(1);
    type("messageMLineEdit", "5000");
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString());
    QCOMPARE(state.m, 5000);
    QVERIFY(window->statusBar()->currentMessage().contains(QString::fromUtf8("нужен ключ")));
    showTab(0);
    type("cryptedPLineEdit", "167");
    QCOMPARE(text("decryptedLabel"), QString());
    QVERIFY(window->statusBar()->currentMessage().contains(QString::fromUtf8("нужен ключ")));
    QVERIFY(!homomorphicTabEnabled());
}

void tst_mainwindow::messageValidatorTopIsInclusive()
{
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    generateK(77, 3);
    // A message is a residue modulo n: 77 would encrypt to 1812, which
    // decrypts to 0.
    type("messageMLineEdit", "77");
    QCOMPARE(entry("messageMLineEdit")->text(), QString("7"));
    type("messageMLineEdit", "6");
    QCOMPARE(entry("messageMLineEdit")->text(), QString("76"));
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString("906"));
    auto *validator = qobject_cast<const QIntValidator *>(entry("messageMLineEdit")->validator());
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 0);
    QCOMPARE(validator->top(), 76);
    QCOMPARE(validator->parent(), window.get());

    // 1812 decrypts to 0, which differs from M = 76; pasted whole, since a
    // prefix of it may decrypt to 76.
    showTab(0);
    paste("cryptedPLineEdit", "1812");
    QCOMPARE(text("decryptedLabel"), QString("0"));
    QVERIFY(!homomorphicTabEnabled());

    // Cipher texts of the example message; an empty entry is no message.
    const struct
    {
        const char *message;
        const char *cipher;
    } examples[] = {
        { "1", "381" }, { "10", "5344" }, { "76", "906" }, { "", "" }, { "0", "3155" },
    };
    showTab(1);
    for (const auto &example : examples) {
        clear("messageMLineEdit");
        type("messageMLineEdit", example.message);
        QCOMPARE(entry("resultCryptLineEdit")->text(), QString(example.cipher));
    }
}

void tst_mainwindow::messageValidatorFollowsTheKey()
{
    enterPrimes("7", "11");
    showTab(1);
    type("messageMLineEdit", "80"); // no key yet: no cipher text
    generateKey(77, { 2 });
    generateK(77, 3);

    // The key gives the range at once: 80 is no residue modulo 77, so it
    // stays as typed, gets no cipher text, and the status bar says why.
    QCOMPARE(entry("messageMLineEdit")->text(), QString("80"));
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString());
    QCOMPARE(window->statusBar()->currentMessage(),
             said(Reason(Reason::MessageOutOfRange, { 80, 76, 77 })));
    // Adding a digit is refused and explained; taking one away never is.
    type("messageMLineEdit", "0");
    QCOMPARE(entry("messageMLineEdit")->text(), QString("80"));
    QCOMPARE(window->statusBar()->currentMessage(), said(Reason(Reason::MessageRule, { 76, 77 })));
    QTest::keyClick(entry("messageMLineEdit"), Qt::Key_Backspace);
    QCOMPARE(entry("messageMLineEdit")->text(), QString("8"));
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString("1336"));
    QVERIFY(window->statusBar()->currentMessage().isEmpty());

    // A smaller key: 70 is refused at once, against n = 15.
    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("3", "5");
    generateKey(15, { 2 });
    clear("messageMLineEdit");
    paste("messageMLineEdit", "70");
    QCOMPARE(entry("messageMLineEdit")->text(), QString());
    type("messageMLineEdit", "16");
    QCOMPARE(entry("messageMLineEdit")->text(), QString("1"));
}

void tst_mainwindow::messageValidatorsDoNotPileUp()
{
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    showTab(1);
    for (int i = 0; i < 50; ++i) {
        type("messageMLineEdit", "7");
        clear("messageMLineEdit");
    }
    // The seven entries' own validators and the message's one, counted
    // without letting deferred deletions run: the edits create none.
    QCOMPARE(window->findChildren<QIntValidator *>(QString(), Qt::FindDirectChildrenOnly).size(),
             8);
}

void tst_mainwindow::unsetMessageMatchesEmptyCipherText_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0 is no cipher text") << "0" << "";
    QTest::newRow("1 is that of 0") << "1" << "0";
    QTest::newRow("letters are refused") << "abc" << "55";
    QTest::newRow("cleared shows no decryption") << "" << "";
}

// Nothing was encrypted under the key yet, so no decryption, not even one
// equal to the unset M = 0, opens the third tab.
void tst_mainwindow::unsetMessageMatchesEmptyCipherText()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    type("cryptedPLineEdit", "9");
    QCOMPARE(text("decryptedLabel"), QString("55"));
    QVERIFY(!homomorphicTabEnabled());
    // Replace the text in one edit, so no empty text comes in between.
    QTest::keyClick(entry("cryptedPLineEdit"), Qt::Key_A, Qt::ControlModifier);
    if (keys.isEmpty())
        QTest::keyClick(entry("cryptedPLineEdit"), Qt::Key_Backspace);
    else
        type("cryptedPLineEdit", keys);
    QCOMPARE(text("decryptedLabel"), shown);
    QVERIFY(!homomorphicTabEnabled());
}

void tst_mainwindow::homomorphicTabStaysEnabled()
{
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    showTab(0);
    type("cryptedPLineEdit", "1"); // 1671 decrypts to something else
    QVERIFY(text("decryptedLabel") != QLatin1String("5"));
    showTab(1);
    type("messageMLineEdit", "1");
    clear("pLineEdit");
    enterPrimes("3", "");
    generateKey(33, { 2 });
    QVERIFY(homomorphicTabEnabled());
}

void tst_mainwindow::firstProperty_data()
{
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("r = 3") << "3" << "167" << "15" << "15";
    QTest::newRow("r = 7") << "7" << "167" << "35" << "35";
    QTest::newRow("r = 16 wraps past n") << "16" << "167" << "3" << "3";
    QTest::newRow("r = 0 is the exponent 0") << "0" << "167" << "0" << "0";
    QTest::newRow("P(m) = 0 is no cipher text") << "3" << "0" << "" << "";
    QTest::newRow("P(m) sharing a factor with n") << "3" << "77" << "" << "";
    QTest::newRow("P(m) past n²") << "3" << "6000" << "" << "";
    QTest::newRow("encryption of another message") << "2" << "5344" << "20" << "20";
}

void tst_mainwindow::firstProperty()
{
    QFETCH(QString, r);
    QFETCH(QString, pm);
    QFETCH(QString, left);
    QFETCH(QString, right);
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    type("rLineEdit", r);
    type("pMlineEdit", pm);
    QCOMPARE(text("first2resultLabel"), left);
    QCOMPARE(text("first3resultLabel"), right);
}

void tst_mainwindow::firstPropertyZeroEntries()
{
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    clear("rLineEdit"); // not filled in: neither side
    QCOMPARE(text("first2resultLabel"), QString());
    QCOMPARE(text("first3resultLabel"), QString());
    type("rLineEdit", "0"); // P(m)^0 = 1 decrypts to 0 = 0 · m
    QCOMPARE(text("first2resultLabel"), QString("0"));
    QCOMPARE(text("first3resultLabel"), QString("0"));
    QVERIFY(!widget<QLabel>("first3resultLabel")->toolTip().isEmpty());

    // 0 is no cipher text: neither side, and the status bar says why.
    clear("pMlineEdit");
    type("pMlineEdit", "0");
    QCOMPARE(text("first2resultLabel"), QString());
    QCOMPARE(text("first3resultLabel"), QString());
    QVERIFY(widget<QLabel>("first3resultLabel")->toolTip().isEmpty());
    QCOMPARE(window->statusBar()->currentMessage(),
             said(Reason(Reason::NotCipherTooSmall, { 0, 5928 }, QStringLiteral("P(m)"))));
    type("rLineEdit", "1");
    QCOMPARE(text("first2resultLabel"), QString());
    QCOMPARE(text("first3resultLabel"), QString());
}

void tst_mainwindow::secondProperty_data()
{
    QTest::addColumn<QString>("pm1");
    QTest::addColumn<QString>("pm2");
    QTest::addColumn<QString>("sum");
    QTest::newRow("5 + 1") << "167" << "381" << "6";
    QTest::newRow("76 + 1 wraps to 0") << "906" << "381" << "0";
    QTest::newRow("5 + 5") << "167" << "167" << "10";
    QTest::newRow("76 + 10") << "906" << "5344" << "9";
}

void tst_mainwindow::secondProperty()
{
    QFETCH(QString, pm1);
    QFETCH(QString, pm2);
    QFETCH(QString, sum);
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    type("pM1LineEdit", pm1);
    QCOMPARE(text("label_47"), QString());
    type("pM2LineEdit", pm2);
    QCOMPARE(text("label_47"), sum);
    QCOMPARE(text("label_49"), sum);
}

void tst_mainwindow::clearingSecondPropertyEmptiesBoth()
{
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    for (const char *cleared : { "pM1LineEdit", "pM2LineEdit" }) {
        type("pM1LineEdit", "167");
        type("pM2LineEdit", "381");
        QVERIFY(!text("label_47").isEmpty() && !text("label_49").isEmpty());
        clear(cleared);
        QCOMPARE(text("label_47"), QString());
        QCOMPARE(text("label_49"), QString());
        clear("pM1LineEdit");
        clear("pM2LineEdit");
    }
}

// A pair without a key, chosen after the third tab opened: the tab stays
// open, but no property is computed with a key that does not exist.
void tst_mainwindow::propertiesWithoutInverse()
{
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    type("pM1LineEdit", "167");
    type("pM2LineEdit", "381");
    QCOMPARE(text("label_47"), QString("6"));

    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("3", "7"); // 21 and 12 share 3
    click("generateGPushButton");
    QVERIFY(homomorphicTabEnabled());
    for (const char *label : { "first2resultLabel", "first3resultLabel", "label_47", "label_49" })
        QVERIFY2(text(label).isEmpty(), label);
    showTab(2);
    type("rLineEdit", "1");
    type("pM2LineEdit", "1");
    for (const char *label : { "first2resultLabel", "first3resultLabel", "label_47", "label_49" })
        QVERIFY2(text(label).isEmpty(), label);
}

void tst_mainwindow::largeExponentIsExact()
{
    enterPrimes("97", "89");
    generateKey(8633, { 2 });
    showTab(1);
    click("generatePushButton");
    type("messageMLineEdit", "5000");
    const QString cipher = entry("resultCryptLineEdit")->text();
    showTab(0);
    type("cryptedPLineEdit", cipher);
    QCOMPARE(text("decryptedLabel"), QString("5000"));
    showTab(2);
    type("rLineEdit", "500000");
    type("pMlineEdit", cipher);
    QCOMPARE(text("first3resultLabel"), QString("4062"));
    QCOMPARE(text("first2resultLabel"), QString("4062"));
}

void tst_mainwindow::pairsWithoutKey_data()
{
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int32_t>("k");
    QTest::newRow("3, 7") << "3" << "7" << QString::fromUtf8("НОД(21, 12) = 3 ≠ 1") << 3;
    QTest::newRow("5, 11") << "5" << "11" << QString::fromUtf8("НОД(55, 40) = 5 ≠ 1") << 3;
    QTest::newRow("7, 7") << "7" << "7" << QString::fromUtf8("p = q = 7") << 3;
    QTest::newRow("2, 11") << "2" << "11" << QString::fromUtf8("НОД(22, 10) = 2 ≠ 1") << 3;
    // 1 is coprime even to the n = 0 of no key.
    QTest::newRow("3, 7 after k = 1")
            << "3" << "7" << QString::fromUtf8("НОД(21, 12) = 3 ≠ 1") << 1;
}

// A pair without a working key gets none, and the status bar says why; the
// key of the pair before it does not stay on screen or in the record.
void tst_mainwindow::pairsWithoutKey()
{
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, reason);
    QFETCH(int32_t, k);
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, k, "5");

    showTab(0);
    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes(p, q);
    click("generateGPushButton");
    const QString message = window->statusBar()->currentMessage();
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.contains(QString::fromUtf8("Выберите другие")), qPrintable(message));
    for (const char *label :
         { "label_13", "openKeyLabel", "closeKeyLabel", "decryptedLabel", "resultKLabel" })
        QVERIFY2(text(label).isEmpty(), label);
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString());
    QCOMPARE(state.n, 0);
    QCOMPARE(state.nSquared, 0);
    QCOMPARE(state.lambda, 0);
    QCOMPARE(state.g, 0);
    QCOMPARE(state.mu, 0);
    QCOMPARE(state.k, 0);
    showTab(1);
    click("generatePushButton");
    QCOMPARE(text("resultKLabel"), QString());

    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    QCOMPARE(text("openKeyLabel"), QString("(77, 2)"));
    QVERIFY2(window->statusBar()->currentMessage().isEmpty(),
             qPrintable(window->statusBar()->currentMessage()));
}

void tst_mainwindow::pastesThatReadDifferentlyAreRefused_data()
{
    QTest::addColumn<QByteArray>("entryName");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    const QString nbsp = QString(QChar(0x00a0));
    const QString arabicDigits = QString::fromUtf8("\u0661\u0662");
    QTest::newRow("q: 101") << QByteArray("qLineEdit") << "101" << "";
    QTest::newRow("q: minus") << QByteArray("qLineEdit") << "-7" << "";
    QTest::newRow("q: leading zeros make no room") << QByteArray("qLineEdit") << "0007" << "";
    QTest::newRow("p: long paste") << QByteArray("pLineEdit") << QString(32767, '7') << "";
    QTest::newRow("M: n") << QByteArray("messageMLineEdit") << "77" << "";
    QTest::newRow("M: comma") << QByteArray("messageMLineEdit") << "1,000" << "";
    QTest::newRow("M: space") << QByteArray("messageMLineEdit") << "1 0" << "";
    QTest::newRow("M: no-break space") << QByteArray("messageMLineEdit") << "1" + nbsp + "0" << "";
    QTest::newRow("M: plus") << QByteArray("messageMLineEdit") << "+5" << "";
    QTest::newRow("M: fits") << QByteArray("messageMLineEdit") << "76" << "76";
    QTest::newRow("P(M): comma") << QByteArray("cryptedPLineEdit") << "1,000" << "";
    QTest::newRow("P(M): other digits") << QByteArray("cryptedPLineEdit") << arabicDigits << "";
    QTest::newRow("P(M): past 32 bits") << QByteArray("cryptedPLineEdit") << "2147483648" << "";
    QTest::newRow("P(M): largest") << QByteArray("cryptedPLineEdit") << "2147483647"
                                   << "2147483647";
    QTest::newRow("r: minus") << QByteArray("rLineEdit") << "-1" << "";
    QTest::newRow("P(m1): grouped") << QByteArray("pM1LineEdit") << "1.000" << "";
}

// Every entry holds only what the program reads as the number it shows.
void tst_mainwindow::pastesThatReadDifferentlyAreRefused()
{
    QFETCH(QByteArray, entryName);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    clear(entryName);
    clear(entryName); // the message validator takes effect from the next edit
    paste(entryName, pasted);
    QCOMPARE(entry(entryName)->text(), shown);
}

// The right side takes m from the typed P(m), not from the sender's message,
// so it still agrees after the sender encrypts another message.
void tst_mainwindow::firstPropertyAfterMessageChanges()
{
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    showTab(1);
    clear("messageMLineEdit");
    type("messageMLineEdit", "1");
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString("381"));
    showTab(2);
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    QCOMPARE(text("first2resultLabel"), QString("15"));
    QCOMPARE(text("first3resultLabel"), QString("15"));
}

// A new g for the same p and q: k stays (n is the same), and the cipher text
// and the decryption shown are those of the new key.
void tst_mainwindow::newKeyRefreshesResults()
{
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    showTab(0);
    generateKey(77, { 4 });
    QCOMPARE(text("openKeyLabel"), QString("(77, 4)"));
    QCOMPARE(text("resultKLabel"), QString("3"));
    // 4^5 · 3^77 mod 5929
    const QString cipher = entry("resultCryptLineEdit")->text();
    QCOMPARE(cipher, QString::number(mulMod(powMod(4, 5, 5929), powMod(3, 77, 5929), 5929)));
    QCOMPARE(state.c, cipher.toInt());
    // The typed 167 is decrypted with the new key.
    QCOMPARE(text("decryptedLabel"), QString::number(decrypt(keyOf(state), 167)));
    QVERIFY(text("decryptedLabel") != QLatin1String("5"));
    QCOMPARE(text("first2resultLabel"),
             QString::number(decrypt(keyOf(state), powMod(167, 3, 5929))));
    QCOMPARE(text("first3resultLabel"), QString::number(3 * decrypt(keyOf(state), 167) % 77));
    // The new cipher text decrypts back to the message.
    clear("cryptedPLineEdit");
    type("cryptedPLineEdit", cipher);
    QCOMPARE(text("decryptedLabel"), QString("5"));
}

QString tst_mainwindow::status() const
{
    return window->statusBar()->currentMessage();
}

// A new k, or a k drawn after M was typed, gives the cipher text at once,
// with the working of that very k.
void tst_mainwindow::newKRecomputesCipherText()
{
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    showTab(1);
    type("messageMLineEdit", "5");
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString());
    QVERIFY(status().contains(QString::fromUtf8("нужно k")));
    generateK(77, 3);
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString("167"));
    QVERIFY(status().isEmpty());
    generateK(77, 8);
    QCOMPARE(text("resultKLabel"), QString("8"));
    const QString expected =
            QString::number(productMod(powMod(2, 5, 5929), powMod(8, 77, 5929), 5929));
    QCOMPARE(entry("resultCryptLineEdit")->text(), expected);
    const QString tip = entry("resultCryptLineEdit")->toolTip();
    QVERIFY2(tip.contains(QString::number(powMod(8, 77, 5929))), qPrintable(tip));
    QVERIFY2(tip.contains(expected), qPrintable(tip));
}

void tst_mainwindow::kSurvivesOnlyForItsKey_data()
{
    QTest::addColumn<int32_t>("k");
    QTest::addColumn<QString>("kept");
    QTest::newRow("2 is a unit modulo 15") << 2 << "2";
    QTest::newRow("3 divides 15") << 3 << "";
    QTest::newRow("71 is past 15") << 71 << "";
}

void tst_mainwindow::kSurvivesOnlyForItsKey()
{
    QFETCH(int32_t, k);
    QFETCH(QString, kept);
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    generateK(77, k);
    showTab(1);
    type("messageMLineEdit", "4");
    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("3", "5");
    generateKey(15, { 2 });
    QCOMPARE(text("resultKLabel"), kept);
    QCOMPARE(state.k, kept.toInt());
    // M = 4 is a residue modulo 15 too: its cipher text exactly when k stays.
    QCOMPARE(entry("resultCryptLineEdit")->text().isEmpty(), kept.isEmpty());
}

// The key stays when p or q changes, and the status bar says whose it is.
void tst_mainwindow::keyNamesItsPair()
{
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    QVERIFY(status().isEmpty());
    retype("pLineEdit", "13");
    QCOMPARE(text("openKeyLabel"), QString("(77, 2)"));
    const Reason pair7And11(Reason::KeyOnScreen, { 7, 11 });
    QCOMPARE(status(), said({ pair7And11, Reason::NewPrimesNeedPress }));
    // A p that is no prime says why, and names no button it cannot press.
    retype("pLineEdit", "91");
    QVERIFY(!widget<QPushButton>("generateGPushButton")->isEnabled());
    QCOMPARE(status(),
             said({ pair7And11, Reason(Reason::NotPrime, { 91, 7, 13 }, QStringLiteral("p")) }));
    clear("pLineEdit");
    QCOMPARE(status(), said({ pair7And11, Reason::NewKeyNeedsPrimes }));
    retype("pLineEdit", "7");
    QVERIFY(status().isEmpty());
    click("generateGPushButton");
    retype("qLineEdit", "13");
    click("generateGPushButton");
    QCOMPARE(text("openKeyLabel").left(5), QString("(91, "));
    QVERIFY(status().isEmpty());
}

void tst_mainwindow::refusedPairMessageGoesWithThePair()
{
    enterPrimes("2", "11");
    click("generateGPushButton");
    QVERIFY(status().contains(QString::fromUtf8("НОД(22, 10) = 2 ≠ 1")));
    retype("pLineEdit", "7");
    QVERIFY2(status().isEmpty(), qPrintable(status()));
}

void tst_mainwindow::refusedEditsAreExplained_data()
{
    QTest::addColumn<QByteArray>("entryName");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");
    const auto range = [](const char *name, int64_t top) {
        return said(Reason(Reason::EntryRange, { top }, QLatin1String(name)));
    };
    QTest::newRow("p: 101") << QByteArray("pLineEdit") << "101" << "10" << range("p", 100);
    QTest::newRow("q: a letter") << QByteArray("qLineEdit") << "1x" << "1" << range("q", 100);
    QTest::newRow("M: 99 under n = 77") << QByteArray("messageMLineEdit") << "99" << "9"
                                        << said(Reason(Reason::MessageRule, { 76, 77 }));
    QTest::newRow("P(M): minus") << QByteArray("cryptedPLineEdit") << "-" << ""
                                 << range("P(M)", INT_MAX);
    QTest::newRow("r: past 32 bits")
            << QByteArray("rLineEdit") << "2147483648" << "214748364" << range("r", INT_MAX);
}

// The status bar says what the entry accepts, and the next edit that is
// accepted takes the message away.
void tst_mainwindow::refusedEditsAreExplained()
{
    QFETCH(QByteArray, entryName);
    QFETCH(QString, keys);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    clear("pLineEdit");
    clear(entryName);
    showTab(entryName == "messageMLineEdit" ? 1 : entryName == "rLineEdit" ? 2 : 0);
    type(entryName, keys);
    QCOMPARE(entry(entryName)->text(), kept);
    QCOMPARE(status(), message);
    if (kept.isEmpty())
        type(entryName, "1");
    else
        QTest::keyClick(entry(entryName), Qt::Key_Backspace);
    QVERIFY2(status() != message, qPrintable(status()));
}

// A new key that k does not fit takes k away and says why, before what
// other entries lack; a new k takes the message away.
void tst_mainwindow::droppedKIsSaid()
{
    enterPrimes("3", "11");
    generateKey(33, { 2 });
    generateK(33, 23);
    QCOMPARE(text("resultKLabel"), QString("23"));
    showTab(0);
    type("cryptedPLineEdit", "23");
    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("23", "3");
    generateKey(69, { 2 });
    QCOMPARE(text("resultKLabel"), QString());
    QCOMPARE(status(), said(Reason(Reason::KSharesFactorWithKey, { 23, 69, 23 })));
    generateK(69, 2);
    QVERIFY2(status().startsWith(QString::fromUtf8("P(M) = 23 — не криптограмма")),
             qPrintable(status()));
}

// The received cipher text of the guide's road, 167, decrypts to another
// number under another key: said once, at the new key; under its own key
// again, nothing is said.
void tst_mainwindow::cipherTextOfTheOldKeyIsSaidOnce()
{
    walkGuideRoad();
    QCOMPARE(text("decryptedLabel"), QString("5"));
    showTab(0);
    generateKey(77, { 5 });
    QCOMPARE(text("openKeyLabel"), QString("(77, 5)"));
    const QString now = text("decryptedLabel");
    QVERIFY(!now.isEmpty() && now != QLatin1String("5"));
    QCOMPARE(status(),
             said(Reason(Reason::OldCipherText,
                         { 167, 77, 2, 77, 5, int64_t(now.toLongLong()), 5 })));
    // It stays while the focus moves, until a tab change or an edit.
    const QString said = status();
    QTest::mouseClick(entry("qLineEdit"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), entry("qLineEdit"));
    QCOMPARE(status(), said);
    showTab(1);
    QVERIFY2(status().isEmpty(), qPrintable(status()));
    showTab(0);
    generateKey(77, { 2 });
    QCOMPARE(text("decryptedLabel"), QString("5"));
    QVERIFY2(status().isEmpty(), qPrintable(status()));
}

// A refused keystroke is a moment's news: it goes with a tab change or
// after a while, and a lasting state of the window comes back.
void tst_mainwindow::refusalsGoWithATabChangeOrTime()
{
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    generateK(77, 2);
    type("messageMLineEdit", "599");
    const QString rule = said(Reason(Reason::MessageRule, { 76, 77 }));
    QCOMPARE(status(), rule);
    showTab(0);
    QVERIFY2(status().isEmpty(), qPrintable(status()));

    showTab(1);
    retype("messageMLineEdit", "70");
    showTab(0);
    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("3", "5");
    generateKey(15, { 2 });
    showTab(1);
    const QString outOfRange = status();
    QVERIFY2(outOfRange.startsWith(QString::fromUtf8("M = 70 вне диапазона")),
             qPrintable(outOfRange));
    type("messageMLineEdit", "1");
    QVERIFY2(status().startsWith(QString::fromUtf8("M — целое число от 0 до 14")),
             qPrintable(status()));
    auto *timer = window->findChild<QTimer *>(QStringLiteral("transientMessageTimer"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 10000);
    // Time passes faster in the test.
    timer->start(1);
    QTRY_COMPARE(status(), outOfRange);
}

// Two properties without a result, for two reasons: the entry with the
// keyboard says its own; with the focus elsewhere, the first in the order
// of the exercise does, so neither reason is out of reach.
void tst_mainwindow::statusFollowsTheFocus()
{
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    type("pMlineEdit", "77");
    type("pM2LineEdit", "5929");
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QString first = QString::fromUtf8("P(m) = 77 — не криптограмма");
    const QString second = QString::fromUtf8("P(m2) = 5929 — не криптограмма");
    entry("pM2LineEdit")->setFocus();
    QVERIFY2(status().startsWith(second), qPrintable(status()));
    entry("pMlineEdit")->setFocus();
    QVERIFY2(status().startsWith(first), qPrintable(status()));
    entry("pM2LineEdit")->setFocus();
    QVERIFY2(status().startsWith(second), qPrintable(status()));
    entry("rLineEdit")->setFocus();
    QVERIFY2(status().startsWith(first), qPrintable(status()));
}

void tst_mainwindow::onlyCipherTextsAreDecrypted_data()
{
    QTest::addColumn<QByteArray>("entryName");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    const QByteArray received("cryptedPLineEdit");
    const auto none = [](Reason::Code code, const char *name,
                         std::initializer_list<int64_t> numbers) {
        return said(Reason(code, numbers, QLatin1String(name)));
    };
    QTest::newRow("0") << received << "0" << none(Reason::NotCipherTooSmall, "P(M)", { 0, 5928 });
    QTest::newRow("n") << received << "77"
                       << none(Reason::NotCipherSharesFactor, "P(M)", { 77, 77, 77 });
    QTest::newRow("a multiple of q")
            << received << "22" << none(Reason::NotCipherSharesFactor, "P(M)", { 22, 77, 11 });
    QTest::newRow("n²") << received << "5929"
                        << none(Reason::NotCipherTooLarge, "P(M)", { 5929, 5929 });
    QTest::newRow("past n²") << received << "6000"
                             << none(Reason::NotCipherTooLarge, "P(M)", { 6000, 5929 });
    QTest::newRow("P(m1) = 0") << QByteArray("pM1LineEdit") << "0"
                               << none(Reason::NotCipherTooSmall, "P(m1)", { 0, 5928 });
    QTest::newRow("P(m2) = 7") << QByteArray("pM2LineEdit") << "7"
                               << none(Reason::NotCipherSharesFactor, "P(m2)", { 7, 77, 7 });
}

// A number that is no ciptext text under the key has no decryption and
// no property; the status bar names the condition that fails.
void tst_mainwindow::onlyCipherTextsAreDecrypted()
{
    QFETCH(QByteArray, entryName);
    QFETCH(QString, number);
    QFETCH(QString, message);
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    type("pM1LineEdit", "167");
    type("pM2LineEdit", "381");
    QCOMPARE(text("label_47"), QString("6"));
    showTab(entryName == "cryptedPLineEdit" ? 0 : 2);
    retype(entryName, number);
    QCOMPARE(status(), message);
    if (entryName == "cryptedPLineEdit") {
        QCOMPARE(text("decryptedLabel"), QString());
        QVERIFY(widget<QLabel>("decryptedLabel")->toolTip().isEmpty());
    } else {
        QCOMPARE(text("label_47"), QString());
        QCOMPARE(text("label_49"), QString());
    }
}

void tst_mainwindow::noSilentButtonOrTab()
{
    enterPrimes("7", "11");
    showTab(1);
    click("generatePushButton");
    QCOMPARE(text("resultKLabel"), QString());
    QVERIFY2(status().contains(QString::fromUtf8("Сначала нужен ключ")), qPrintable(status()));

    generateKey(77, { 2 });
    generateK(77, 3);
    type("messageMLineEdit", "5");
    showTab(0);
    type("cryptedPLineEdit", "16");
    QVERIFY(!homomorphicTabEnabled());
    type("cryptedPLineEdit", "7");
    QVERIFY(homomorphicTabEnabled());
    QCOMPARE(status(), said(Reason(Reason::PropertiesOpened, { 5 })));
}

void tst_mainwindow::longPastesAreCutAndRefused_data()
{
    QTest::addColumn<QByteArray>("entryName");
    QTest::addColumn<QString>("pasted");
    const QString arabic = QString(100000, QChar(0x0667));
    const QString latin = QString(100000, QLatin1Char('7'));
    for (const char *name : { "pLineEdit", "qLineEdit", "messageMLineEdit", "cryptedPLineEdit",
                              "rLineEdit", "pMlineEdit", "pM1LineEdit", "pM2LineEdit" }) {
        QTest::addRow("%s, Latin digits", name) << QByteArray(name) << latin;
        QTest::addRow("%s, Arabic-Indic digits", name) << QByteArray(name) << arabic;
    }
}

// An entry is never longer than one character past its largest number, so
// a paste of any length is cut before Qt lays it out, and then refused
// whole: it is no number the entry takes.
void tst_mainwindow::longPastesAreCutAndRefused()
{
    QFETCH(QByteArray, entryName);
    QFETCH(QString, pasted);
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    showTab(entryName == "messageMLineEdit"                                  ? 1
                    : entryName.startsWith("pM") || entryName == "rLineEdit" ? 2
                                                                             : 0);
    retype(entryName, "1");
    const auto *validator = qobject_cast<const QIntValidator *>(entry(entryName)->validator());
    QCOMPARE(entry(entryName)->maxLength(), QString::number(validator->top()).size() + 1);
    paste(entryName, pasted);
    QCOMPARE(entry(entryName)->text(), QString("1"));
    QVERIFY2(!status().isEmpty(), "a refused paste is explained");
}

void tst_mainwindow::removingIsNeverRefused_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("left");
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "242";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "429";
    QTest::newRow("cut") << int(Qt::Key_X) << "2";
}

// M = 2429 under n = 8633, then a key with n = 77: the number stays, gives
// nothing and is explained, and every way of taking digits away works.
void tst_mainwindow::removingIsNeverRefused()
{
    QFETCH(int, key);
    QFETCH(QString, left);
    enterPrimes("89", "97");
    generateKey(8633, { 2 });
    generateK(8633, 3);
    type("messageMLineEdit", "2429");
    QVERIFY(!entry("resultCryptLineEdit")->text().isEmpty());
    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    generateK(77, 3);
    QCOMPARE(entry("messageMLineEdit")->text(), QString("2429"));
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString());
    QCOMPARE(status(), said(Reason(Reason::MessageOutOfRange, { 2429, 76, 77 })));

    QLineEdit *message = entry("messageMLineEdit");
    message->setFocus();
    if (key == Qt::Key_Delete) {
        QTest::keyClick(message, Qt::Key_Home);
        QTest::keyClick(message, Qt::Key_Delete);
    } else if (key == Qt::Key_X) {
        message->setSelection(1, 3);
        QTest::keyClick(message, Qt::Key_X, Qt::ControlModifier);
    } else {
        QTest::keyClick(message, Qt::Key_End);
        QTest::keyClick(message, Qt::Key_Backspace);
    }
    QCOMPARE(message->text(), left);
    const bool inRange = left.toInt() < 77;
    QCOMPARE(entry("resultCryptLineEdit")->text().isEmpty(), !inRange);
    QCOMPARE(status().isEmpty(), inRange);
}

void tst_mainwindow::closingEndsWithStatusZero()
{
    QTimer::singleShot(0, window.get(), &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
