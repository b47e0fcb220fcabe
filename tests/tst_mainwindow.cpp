/*
 * Checks what the Paillier window shows, and what its handlers store in the global state, after
 * keystrokes and clicks. A fresh window and a zeroed state surround each test, so keys and texts
 * do not carry over. The usual path runs from primes to key, k, message, cipher text and
 * decryption, and ends on the homomorphic tab, which opens once a decryption equals the message.
 * The helpers follow that path, and their order matters because the later steps need a key. Many
 * expected numbers belong to one setting: p = 7, q = 11, g = 2, k = 3.
 */
#include "mainwindow.h"
#include "paillier.h"
#include "seededdraws.h"

#include <QtTest>
#include <QtWidgets>

#include <initializer_list>
#include <memory>

// Drives the real window as a student does: keystrokes into the entries,
// clicks on the buttons and the tab bar. The random draws are steered by
// seeding the generator the handlers draw from.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row where a
    // _data() function supplies rows.
    void init();
    void cleanup();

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
    void messageValidatorLagsOneEdit();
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
    void closingEndsWithStatusZero();

private:
    template <typename T>
    T *widget(const char *name) const;
    QLineEdit *entry(const char *name) const { return widget<QLineEdit>(name); }
    QString text(const char *label) const { return widget<QLabel>(label)->text(); }
    void type(const char *name, const QString &keys);
    void clear(const char *name);
    void click(const char *button);
    void showTab(int index);
    void enterPrimes(const QString &p, const QString &q);
    void generateKey(int32_t n, std::initializer_list<int32_t> draws);
    void generateK(int32_t n, int32_t k);
    void openHomomorphicTab(int32_t n, int32_t g, int32_t k, const QString &message);
    bool homomorphicTabEnabled() const;

    // Owned here. It exists between init() and cleanup(), so the helpers can be used only while a
    // test runs.
    std::unique_ptr<MainWindow> window;
};

// Finds a child of any depth by type and object name. A miss, whether from a wrong name or a wrong
// type, aborts the whole run: QVERIFY contains a plain return and cannot be used in a function
// that returns a value.
template <typename T>
T *MainWindowTest::widget(const char *name) const
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

void MainWindowTest::init()
{
    // The state outlives the window. Without this reset a key from the previous test would remain,
    // and generateKey() would skip the click that uses up the seeding from the clock.
    state = PaillierState();
    window = std::make_unique<MainWindow>();
    window->show();
    // A failure here makes Qt Test skip the test function itself.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void MainWindowTest::cleanup()
{
    window.reset();
}

void MainWindowTest::type(const char *name, const QString &keys)
{
    // Keys go in one at a time at the cursor, so text already there is kept, the validator judges
    // each key, and the handler runs after each accepted one. Typing 167 gives it 1, 16 and 167.
    QTest::keyClicks(entry(name), keys);
}

void MainWindowTest::clear(const char *name)
{
    QLineEdit *edit = entry(name);
    // Selecting everything first makes the removal a single edit: the handler sees the empty text
    // once and no shortened texts in between. On an entry that is already empty nothing changes
    // and no handler runs.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

void MainWindowTest::click(const char *button)
{
    QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton);
}

void MainWindowTest::showTab(int index)
{
    QTabBar *bar = widget<QTabWidget>("tabWidget")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Adds to what the entries hold, so a second pair needs clear() first. An empty string leaves its
// entry as it is.
void MainWindowTest::enterPrimes(const QString &p, const QString &q)
{
    showTab(0);
    type("pLineEdit", p);
    type("qLineEdit", q);
}

// The first generation of a run seeds from the clock; after it, seeding here
// decides what the next click draws.
void MainWindowTest::generateKey(int32_t n, std::initializer_list<int32_t> draws)
{
    showTab(0);
    // g = 0 means that no key has been made in this test. Without this extra click, the handler
    // would seed from the clock and override the seed chosen below.
    if (state.g == 0)
        click("generateGPushButton");
    // The list holds the draws in order, including those the handler is expected to reject: { 15,
    // 2 } for n = 77 ends with g = 2. n has to be the product of the primes now entered, since the
    // draws depend on it.
    seedRandom(seedFor(n, draws));
    click("generateGPushButton");
}

// Needs a key made for the same n, because without one the button draws nothing. It leaves tab 1
// showing, where the message entry is used next.
void MainWindowTest::generateK(int32_t n, int32_t k)
{
    showTab(1);
    seedRandom(seedFor(n, { k }));
    click("generatePushButton");
}

// Encrypts the message and feeds the cipher text back for decryption. The match with the message
// is what enables the third tab, so the primes must be entered beforehand and the message must be
// smaller than n to survive the round trip.
void MainWindowTest::openHomomorphicTab(int32_t n, int32_t g, int32_t k, const QString &message)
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

bool MainWindowTest::homomorphicTabEnabled() const
{
    return widget<QTabWidget>("tabWidget")->isTabEnabled(2);
}

void MainWindowTest::initialState()
{
    auto *tabs = widget<QTabWidget>("tabWidget");
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Криптосистема Пэйе"));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!tabs->isTabEnabled(2));
    QVERIFY(!widget<QWidget>("tab")->isEnabled());
    QVERIFY(tabs->isTabEnabled(0) && tabs->isTabEnabled(1));
    QVERIFY(!widget<QPushButton>("generateGPushButton")->isEnabled());
    QVERIFY(!widget<QPushButton>("generatePushButton")->isEnabled());

    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        QVERIFY2(edit->styleSheet().isEmpty(), qPrintable(edit->objectName()));
        // The p entry is the one that starts with a validator. The message entry gets its own
        // later, on the first edit after a key exists.
        if (edit->objectName() != QLatin1String("pLineEdit"))
            QVERIFY2(!edit->validator(), qPrintable(edit->objectName()));
    }
    auto *validator = qobject_cast<const QIntValidator *>(entry("pLineEdit")->validator());
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 0);
    QCOMPARE(validator->top(), 100);

    for (const char *label :
         { "label_13", "openKeyLabel", "closeKeyLabel", "decryptedLabel", "resultKLabel",
           "first2resultLabel", "first3resultLabel", "label_47", "label_49" })
        QVERIFY2(text(label).isEmpty(), label);
    QVERIFY(window->statusBar()->currentMessage().isEmpty());

    // Building the window must not have run a handler.
    const PaillierState zero;
    // Comparing the whole object also covers values that no label shows, and fields added later.
    QVERIFY(memcmp(&state, &zero, sizeof zero) == 0);

    // A disabled tab cannot be selected.
    showTab(2);
    QCOMPARE(tabs->currentIndex(), 0);
}

void MainWindowTest::pEntryValidator_data()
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

// Refused keys leave the text as it was and later keys still count, so 1x3 becomes 13. An empty
// text is not refused, which is why the entry can be cleared despite the validator.
void MainWindowTest::pEntryValidator()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    type("pLineEdit", keys);
    QCOMPARE(entry("pLineEdit")->text(), shown);
    clear("pLineEdit");
    QCOMPARE(entry("pLineEdit")->text(), QString());
}

void MainWindowTest::everySlotIsWiredByName_data()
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
        // The names follow the on_object_signal pattern by which Qt connects slots automatically.
        // Renaming a widget without its slot would silently drop the connection, and this test is
        // there to notice.
        const QByteArray signal = w.text ? "textChanged(QString)" : "clicked()";
        const QByteArray slot = QByteArray("on_") + w.object + '_'
                + (w.text ? "textChanged(QString)" : "clicked()");
        QTest::newRow(w.object) << QString(w.object) << signal << slot;
    }
}

void MainWindowTest::everySlotIsWiredByName()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, slot);

    const QMetaObject *meta = window->metaObject();
    QCOMPARE(meta->className(), "MainWindow");
    // Counts only what MainWindow itself declares, one slot for each row of the table. A new slot,
    // signal or invokable method changes the number and needs an update here.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 10);
    const int index = meta->indexOfSlot(slot);
    QVERIFY2(index >= meta->methodOffset(), slot.constData());
    QCOMPARE(meta->method(index).access(), QMetaMethod::Private);

    // disconnect() succeeds only for a connection that exists.
    QObject *sender = window->findChild<QObject *>(object);
    QVERIFY(sender);
    // The leading 2 and 1 are the codes that the SIGNAL() and SLOT() macros put before a
    // signature. The window loses the connection here, which is harmless because the next row gets
    // a new window.
    QVERIFY(QObject::disconnect(sender, QByteArray('2' + signal).constData(), window.get(),
                                QByteArray('1' + slot).constData()));
}

// Red goes with a stored 0, while green does not promise a usable prime: 0, letters and a number
// too large for an int are accepted and stored as 0. The q entry has no validator, so it also
// takes −5 and 2147483647. The value 2 is refused like a composite, and 91 is 7 · 13.
void MainWindowTest::primeEntryColours_data()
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
        { "pLineEdit", "2", false, 0 },
        { "pLineEdit", "4", false, 0 },
        { "pLineEdit", "9", false, 0 },
        { "pLineEdit", "100", false, 0 },
        { "pLineEdit", "3", true, 3 },
        { "pLineEdit", "5", true, 5 },
        { "pLineEdit", "97", true, 97 },
        { "pLineEdit", "13", true, 13 },
        { "pLineEdit", "0", true, 0 },
        { "qLineEdit", "-5", true, -5 },
        { "qLineEdit", "abc", true, 0 },
        { "qLineEdit", "2147483647", true, 2147483647 },
        { "qLineEdit", "91", false, 0 },
        { "qLineEdit", "99999999999", true, 0 },
    };
    for (const auto &c : cases)
        QTest::addRow("%s %s", c.entry, c.keys)
                << QByteArray(c.entry) << c.keys << c.green << c.stored;
}

void MainWindowTest::primeEntryColours()
{
    QFETCH(QByteArray, entryName);
    QFETCH(QString, keys);
    QFETCH(bool, green);
    QFETCH(int, stored);
    type(entryName, keys);
    const char *expected = green ? "color: rgb(50, 205, 50)" : "color: rgb(250, 0, 0)";
    QCOMPARE(entry(entryName)->styleSheet(), QString(expected));
    QCOMPARE(entryName == "pLineEdit" ? state.p : state.q, stored);

    // Emptying the entry counts as accepted but leaves the prime unset.
    clear(entryName);
    QCOMPARE(entry(entryName)->styleSheet(), QString("color: rgb(50, 205, 50)"));
    QCOMPARE(entryName == "pLineEdit" ? state.p : state.q, 0);
}

void MainWindowTest::buttonsFollowThePrimes()
{
    auto *generateG = widget<QPushButton>("generateGPushButton");
    auto *generateK = widget<QPushButton>("generatePushButton");

    type("pLineEdit", "1");
    QCOMPARE(entry("pLineEdit")->styleSheet(), QString("color: rgb(250, 0, 0)"));
    type("pLineEdit", "3"); // 13: red after the 1, green after the 3
    QCOMPARE(entry("pLineEdit")->styleSheet(), QString("color: rgb(50, 205, 50)"));
    // p alone is not enough, since q is still unset.
    QVERIFY(!generateG->isEnabled());
    type("qLineEdit", "11");
    QVERIFY(generateG->isEnabled() && generateK->isEnabled());

    generateKey(143, { 2 });
    const QString publicKey = text("openKeyLabel");
    QVERIFY(!publicKey.isEmpty());

    // An empty q shows green but is stored as 0, so the buttons go off. The key already made stays
    // valid and visible until the next one is generated.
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
    // Equal primes do enable the buttons. That 7 and 7 yield no key shows only on the click, which
    // tst_drawseed.cpp covers.
    QVERIFY(generateG->isEnabled() && generateK->isEnabled());
}

void MainWindowTest::workedRoad()
{
    enterPrimes("7", "11");
    // g = 15 passes the gcd test but has mu = g, so it is drawn again.
    generateKey(77, { 15, 2 });
    QCOMPARE(text("label_13"), QString("2"));
    QCOMPARE(text("openKeyLabel"), QString("(77, 2)"));
    QCOMPARE(text("closeKeyLabel"), QString("(76, 30)"));
    QCOMPARE(state.n, 77);
    QCOMPARE(state.nSquared, 5929);
    // 30 is the least common multiple of 6 and 10. 2^30 mod 5929 is 5853, and (5853 − 1) / 77 =
    // 76, which is its own inverse modulo 77 because 76 · 76 = 75 · 77 + 1.
    QCOMPARE(state.lambda, 30);
    QCOMPARE(state.mu, 76);

    generateK(77, 3);
    QCOMPARE(text("resultKLabel"), QString("3"));
    QCOMPARE(state.k, 3);
    type("messageMLineEdit", "5");
    // 2^5 · 3^77 mod 5929: 3^77 leaves 3155, and 32 · 3155 = 100960 leaves 167.
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString("167"));
    QCOMPARE(state.m, 5);
    QCOMPARE(state.c, 167);

    showTab(0);
    const char *shown[] = { "0", "4", "5" };
    for (int digit = 0; digit < 3; ++digit) {
        // Each digit triggers a new decryption, of 1, 16 and then 167. 16 is 2^4 and so decrypts
        // to 4. Only the last result equals the message 5 and opens the tab.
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

void MainWindowTest::keyWithoutInverse()
{
    enterPrimes("7", "11");
    // 3^30 mod 5929 is 848, and (848 − 1) / 77 = 11 shares a factor with 77. No inverse exists,
    // yet g = 3 is kept and the key shows 0 in place of mu.
    generateKey(77, { 3 });
    QCOMPARE(text("openKeyLabel"), QString("(77, 3)"));
    QCOMPARE(text("closeKeyLabel"), QString("(0, 30)"));

    enterPrimes("", "");
    // Without clearing, the next keys would be appended to 7 and 11.
    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("7", "-5");
    generateKey(-35, { 4 });
    QCOMPARE(text("openKeyLabel"), QString("(-35, 4)"));
    QCOMPARE(text("closeKeyLabel"), QString("(0, 6)"));
    QCOMPARE(state.nSquared, 1225);
    // gcd(2, -35) is -1, not 1, so k = 2 is drawn again.
    generateK(-35, 2);
    QVERIFY(state.k != 2);
    QCOMPARE(gcd(state.k, -35), 1);
}

void MainWindowTest::firstGenerationSeedsFromTheClock()
{
    enterPrimes("7", "11");
    const uint before = QDateTime::currentDateTime().toTime_t();
    click("generateGPushButton");
    const uint after = QDateTime::currentDateTime().toTime_t();
    const int32_t firstG = state.g;
    // g alone is weak evidence, because many seeds lead to the same small value. The number drawn
    // next also shows how far the click advanced the generator.
    const int next = nextRandom();

    // Replaying the clock's seed (state.g is no longer 0, so the handler
    // does not seed again) must leave the generator where the first click did.
    bool replayed = false;
    // The clock may tick between the two readings, so every second from before to after is tried.
    for (uint seed = before; seed <= after && !replayed; ++seed) {
        seedRandom(seed);
        click("generateGPushButton");
        replayed = state.g == firstG && nextRandom() == next;
    }
    QVERIFY(replayed);

    // Later clicks continue the sequence instead of seeding again.
    seedRandom(seedFor(77, { 2 }));
    click("generateGPushButton");
    // A handler that seeded from the clock again would ignore the prepared sequence, and g would
    // be 2 only by chance.
    QCOMPARE(state.g, 2);
}

void MainWindowTest::senderButtonBeforeAnyKey()
{
    enterPrimes("7", "11");
    showTab(1);
    // The two primes have enabled the button, but without a key the click must leave k unset.
    click("generatePushButton");
    QCOMPARE(text("resultKLabel"), QString());
    QCOMPARE(state.k, 0);
}

void MainWindowTest::editsBeforeAnyKeyChangeNothing()
{
    enterPrimes("7", "11");
    showTab(1);
    type("messageMLineEdit", "5000");
    QVERIFY(!entry("messageMLineEdit")->validator());
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString());
    QCOMPARE(state.m, 0);
    showTab(0);
    type("cryptedPLineEdit", "167");
    QCOMPARE(text("decryptedLabel"), QString());
    QVERIFY(!homomorphicTabEnabled());
}

void MainWindowTest::messageValidatorTopIsInclusive()
{
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    generateK(77, 3);
    // The first 7 installs the validator and the second is checked by it, so 77 itself has to be
    // allowed.
    type("messageMLineEdit", "77");
    QCOMPARE(entry("messageMLineEdit")->text(), QString("77"));
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString("1812"));
    auto *validator = qobject_cast<const QIntValidator *>(entry("messageMLineEdit")->validator());
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 0);
    QCOMPARE(validator->top(), 77);
    QCOMPARE(validator->parent(), window.get());

    // 1812 decrypts to 0, which differs from M = 77.
    showTab(0);
    type("cryptedPLineEdit", "1812");
    QCOMPARE(text("decryptedLabel"), QString("0"));
    QVERIFY(!homomorphicTabEnabled());

    // Cipher texts of the example message: the empty text stands for 0.
    const struct
    {
        const char *message;
        const char *cipher;
    } examples[] = {
        { "1", "381" },
        { "10", "5344" },
        { "76", "906" },
        { "", "3155" },
    };
    showTab(1);
    for (const auto &example : examples) {
        // Clearing comes first because type() appends. For the last example it is the whole edit:
        // with m = 0 the cipher text is just 3^77 mod 5929 = 3155.
        clear("messageMLineEdit");
        type("messageMLineEdit", example.message);
        QCOMPARE(entry("resultCryptLineEdit")->text(), QString(example.cipher));
    }
}

void MainWindowTest::messageValidatorLagsOneEdit()
{
    enterPrimes("7", "11");
    showTab(1);
    type("messageMLineEdit", "80"); // no key yet: nothing happens
    generateKey(77, { 2 });
    generateK(77, 3);

    // The first edit after the key exists meets no validator yet.
    type("messageMLineEdit", "0");
    QCOMPARE(entry("messageMLineEdit")->text(), QString("800"));
    QCOMPARE(state.m, 800);
    QVERIFY(!entry("resultCryptLineEdit")->text().isEmpty());
    // From now on a text above n is refused, shortening it included.
    type("messageMLineEdit", "1");
    QTest::keyClick(entry("messageMLineEdit"), Qt::Key_Backspace);
    QCOMPARE(entry("messageMLineEdit")->text(), QString("800"));
    clear("messageMLineEdit");
    QCOMPARE(entry("messageMLineEdit")->text(), QString());
    QCOMPARE(entry("resultCryptLineEdit")->text(), QString("3155"));

    // A smaller key: the next edit is still checked against the old n = 77.
    clear("pLineEdit");
    clear("qLineEdit");
    enterPrimes("3", "5");
    generateKey(15, { 2 });
    // Pasting puts 70 in as one edit. Typed, the 7 would already bring in the new limit of 15, and
    // the 0 would be refused.
    QApplication::clipboard()->setText("70");
    QTest::keyClick(entry("messageMLineEdit"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry("messageMLineEdit")->text(), QString("70"));
    QCOMPARE(state.m, 70);
    clear("messageMLineEdit");
    // The limit is now 15: 1 passes and 16 is refused, so the 1 remains.
    type("messageMLineEdit", "16");
    QCOMPARE(entry("messageMLineEdit")->text(), QString("1"));
}

void MainWindowTest::messageValidatorsDoNotPileUp()
{
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    showTab(1);
    // Two edits a round make 100 edits, each a chance to leave an old validator behind.
    for (int i = 0; i < 50; ++i) {
        type("messageMLineEdit", "7");
        clear("messageMLineEdit");
    }
    // Objects passed to deleteLater() live until this event is handled, and would otherwise still
    // be counted. The two that may remain belong to the p entry and the message entry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window->findChildren<QIntValidator *>(QString(), Qt::FindDirectChildrenOnly).size(),
             2);
}

void MainWindowTest::unsetMessageMatchesEmptyCipherText_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("0") << "0";
    QTest::newRow("1") << "1";
    QTest::newRow("letters") << "abc";
    QTest::newRow("cleared") << "";
}

void MainWindowTest::unsetMessageMatchesEmptyCipherText()
{
    QFETCH(QString, keys);
    enterPrimes("7", "11");
    generateKey(77, { 2 });
    // No message has been typed, so the stored one is 0. 9 decrypts to 55 and does not match,
    // which proves that the tab is still closed before the text under test goes in.
    type("cryptedPLineEdit", "9");
    QCOMPARE(text("decryptedLabel"), QString("55"));
    QVERIFY(!homomorphicTabEnabled());
    // Replace the text in one edit, so no empty text comes in between.
    QTest::keyClick(entry("cryptedPLineEdit"), Qt::Key_A, Qt::ControlModifier);
    if (keys.isEmpty())
        QTest::keyClick(entry("cryptedPLineEdit"), Qt::Key_Backspace);
    else
        type("cryptedPLineEdit", keys);
    QCOMPARE(text("decryptedLabel"), QString("0"));
    QVERIFY(homomorphicTabEnabled());
}

void MainWindowTest::homomorphicTabStaysEnabled()
{
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    showTab(0);
    type("cryptedPLineEdit", "1"); // 1671 decrypts to something else
    QVERIFY(text("decryptedLabel") != QLatin1String("5"));
    showTab(1);
    // The message becomes 51, as the 1 is added to the 5.
    type("messageMLineEdit", "1");
    clear("pLineEdit");
    // q keeps its 11, so the new key has n = 3 · 11 = 33. Neither a mismatch, a new message nor a
    // new key closes the tab again.
    enterPrimes("3", "");
    generateKey(33, { 2 });
    QVERIFY(homomorphicTabEnabled());
}

// The left result decrypts P(m)^r, while the right one is r · m mod n with the message 5 typed
// earlier. For r = 16 both give 80 − 77 = 3. They part when P(m) is not that message's cipher
// text: 5344 encrypts 10, so r = 2 gives 20 and 10.
void MainWindowTest::firstProperty_data()
{
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("r = 3") << "3" << "167" << "15" << "15";
    QTest::newRow("r = 7") << "7" << "167" << "35" << "35";
    QTest::newRow("r = 16 wraps past n") << "16" << "167" << "3" << "3";
    QTest::newRow("r = 0 counts as not entered") << "0" << "167" << "" << "";
    QTest::newRow("P(m) = 0 is a value") << "3" << "0" << "0" << "15";
    QTest::newRow("encryption of another message") << "2" << "5344" << "20" << "10";
}

void MainWindowTest::firstProperty()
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

// A 0 in the entry being edited is used as a value, while a 0 in the other entry means that it has
// not been filled in. The same pair of texts can therefore give different labels, depending on
// which entry changed last.
void MainWindowTest::firstPropertyZeroEntries()
{
    enterPrimes("7", "11");
    openHomomorphicTab(77, 2, 3, "5");
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    clear("rLineEdit"); // r = 0: P(m)^0 = 1 decrypts to 0
    QCOMPARE(text("first2resultLabel"), QString("0"));
    QCOMPARE(text("first3resultLabel"), QString("0"));

    type("rLineEdit", "3");
    clear("pMlineEdit");
    type("pMlineEdit", "0");
    QCOMPARE(text("first2resultLabel"), QString("0"));
    QCOMPARE(text("first3resultLabel"), QString("15"));
    // With P(m) = 0 an edit of r treats it as not entered yet.
    type("rLineEdit", "1");
    QCOMPARE(text("first2resultLabel"), QString());
    // r is now 31, for which the right side would be 155 − 154 = 1. The 15 is the earlier result,
    // left standing while the left label is emptied.
    QCOMPARE(text("first3resultLabel"), QString("15"));

    clear("rLineEdit");
    type("pMlineEdit", "1");
    QCOMPARE(text("first2resultLabel"), QString());
    QCOMPARE(text("first3resultLabel"), QString("15"));
}

// Multiplying the cipher texts adds their messages modulo 77: 76 + 1 gives 0 and 76 + 10 gives 9.
void MainWindowTest::secondProperty_data()
{
    QTest::addColumn<QString>("pm1");
    QTest::addColumn<QString>("pm2");
    QTest::addColumn<QString>("sum");
    QTest::newRow("5 + 1") << "167" << "381" << "6";
    QTest::newRow("76 + 1 wraps to 0") << "906" << "381" << "0";
    QTest::newRow("5 + 5") << "167" << "167" << "10";
    QTest::newRow("76 + 10") << "906" << "5344" << "9";
}

void MainWindowTest::secondProperty()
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

void MainWindowTest::clearingSecondPropertyEmptiesBoth()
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
        // Empties whichever entry still has text, so that the next turn does not append to it.
        clear("pM1LineEdit");
        clear("pM2LineEdit");
    }
}

// With mu = 0 every decryption is 0, so an unset message already matches.
void MainWindowTest::propertiesWithoutInverse()
{
    enterPrimes("7", "11");
    generateKey(77, { 3 });
    // Enables the tab without k or a message, which openHomomorphicTab() would need.
    type("cryptedPLineEdit", "5");
    QVERIFY(homomorphicTabEnabled());
    showTab(2);
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    QCOMPARE(text("first2resultLabel"), QString());
    QCOMPARE(text("first3resultLabel"), QString());
    type("pM1LineEdit", "167");
    type("pM2LineEdit", "381");
    QCOMPARE(text("label_47"), QString("0"));
    QCOMPARE(text("label_49"), QString("0"));
}

void MainWindowTest::largeExponentIsExact()
{
    enterPrimes("97", "89");
    generateKey(8633, { 2 });
    showTab(1);
    // k is left to chance, since decryption must give 5000 back whichever k was drawn.
    click("generatePushButton");
    type("messageMLineEdit", "5000");
    const QString cipher = entry("resultCryptLineEdit")->text();
    showTab(0);
    type("cryptedPLineEdit", cipher);
    QCOMPARE(text("decryptedLabel"), QString("5000"));
    showTab(2);
    // 500000 · 5000 = 2500000000 does not fit a signed 32-bit integer. Reduced modulo 8633 it is
    // 4062, so a product that overflowed or was rounded would show up here.
    type("rLineEdit", "500000");
    type("pMlineEdit", cipher);
    QCOMPARE(text("first3resultLabel"), QString("4062"));
    QCOMPARE(text("first2resultLabel"), QString("4062"));
}

void MainWindowTest::closingEndsWithStatusZero()
{
    // The timer fires once exec() is running. Closing the last window then ends the event loop,
    // and a loop that did not end would hang the test here.
    QTimer::singleShot(0, window.get(), &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
}

// Creates the application object that widgets need before any window is built, then runs the
// private slots. They are found through the meta-object, which the .moc include supplies because
// the class is declared in a source file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
