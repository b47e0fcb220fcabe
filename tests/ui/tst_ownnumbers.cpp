// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "drawseed.h"
#include "mainwindow.h"
#include "paillier.h"
#include "reasonwords.h"
#include "report.h"
#include "windowdriver.h"
#include "workingwindow.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

// Drives the real window from key presses and menu actions through to label texts, with primes
// small enough to check each result by hand. init() gives every test row a blank key state and a
// window, newWindow() points the inherited driver at that window, and cleanup() drops the window
// and any draw seed. A test then types p and q, opens the dialog with openDialog() or typeOwn(),
// and compares labels, tooltips, verdicts or the report with literal values or with
// window->exercise(). The primes go in first, because the dialog shows only a missing-number label
// until there are two different ones.
Q_DECLARE_METATYPE(LambdaForm)

// «Свои g и k…» and the choice of λ, through the real window: a student with
// a textbook's numbers types them as the dialog asks and reads the results
// on the three tabs.
class tst_ownnumbers : public QObject, private WindowDriver
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a function ending in _data with the slot of the same name, so the two must be
    // renamed together.
    void textbookNumbers_data();
    void textbookNumbers();
    void refusals_data();
    void refusals();
    void needsPrimesFirst();
    void cancelChangesNothing();
    void tabSelectsAnEntryOnceFocused();
    void typedNumbersDrawNothing();
    void switchingLambdaKeepsEveryDecryption();
    void workingCheckAndReportOfATypedKey();
    void typedNumbersSayTheOldCipherText();
    void refusalIsShownWhole();

private:
    void newWindow();
    QDialog *openDialog();
    void chooseLambda(LambdaForm form);
    void typeOwn(const QString &g, const QString &k);
    QPushButton *ok(QDialog *dialog) const;

    // Owned here, while the WindowDriver base works on the raw pointer it gets from setWindow();
    // whoever replaces the window must call setWindow() again, as newWindow() does.
    std::unique_ptr<MainWindow> window;
};

// Qt Test calls this before every test function and again before every data row, so no row sees
// the key of the one before.
void tst_ownnumbers::init()
{
    // The key state is a global that outlives the window, so it is cleared before a window is
    // built on it.
    state = PaillierState();
    newWindow();
}

// The menu's keys answer in the active window.
void tst_ownnumbers::newWindow()
{
    // On a second call within one test the new window is built before the assignment destroys the
    // old one. The global state is left as it was; only init() clears it.
    window = std::make_unique<MainWindow>();
    setWindow(window.get());
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_ownnumbers::cleanup()
{
    window.reset();
    // The seed is global too: left set, it would fix the draws of the tests that follow.
    setDrawSeed(std::nullopt);
}

// Ctrl+G, as a student opens it.
QDialog *tst_ownnumbers::openDialog()
{
    // The handler has to return with the dialog still open; a blocking exec() there would keep
    // this call from ever reaching the search below.
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    // A dialog closed before may not have been deleted yet.
    for (QDialog *dialog : window->findChildren<QDialog *>()) {
        if (dialog->isVisible() && dialog->windowTitle() == QStringLiteral("Свои g и k"))
            return dialog;
    }
    // Callers check for null, which means that the shortcut opened no visible dialog with that
    // title.
    return nullptr;
}

// Finds the menu item by its full text and triggers it without opening the menu, so a change of
// wording in the menu has to be made here as well.
void tst_ownnumbers::chooseLambda(LambdaForm form)
{
    const QString text = form == LambdaForm::Totient ? QStringLiteral("λ = φ(n) = (p − 1)(q − 1)")
                                                     : QStringLiteral("λ = НОК(p − 1, q − 1)");
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    QFAIL("no λ item in «Вычисления»");
}

QPushButton *tst_ownnumbers::ok(QDialog *dialog) const
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// Goes through the whole dialog and accepts it. An empty k types nothing and leaves the current k
// in force, which typedNumbersDrawNothing() relies on.
void tst_ownnumbers::typeOwn(const QString &g, const QString &k)
{
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("gLineEdit")), g);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("kLineEdit")), k);
    // A click on a disabled button does nothing, so a refused number is caught here rather than as
    // a dialog that never closes.
    QVERIFY(ok(dialog)->isEnabled());
    QTest::mouseClick(ok(dialog), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
}

void tst_ownnumbers::textbookNumbers_data()
{
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("g");
    QTest::addColumn<bool>("nPlusOne");
    QTest::addColumn<QString>("k");
    // Qt Test keeps column values by metatype, which is why LambdaForm is declared as one at the
    // top, before its first use here.
    QTest::addColumn<LambdaForm>("form");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("publicKey");
    // The label gives the pair as (μ, λ), μ first.
    QTest::addColumn<QString>("privateKey");
    QTest::addColumn<QString>("cipher");
    // By hand: n = 77, n² = 5929, λ = НОК(6, 10) = 30. With g = n + 1, L(g^λ mod n²) is λ itself,
    // and 30 · 18 = 540 = 7 · 77 + 1, so μ = 18. The cipher text is 78^5 · 3^77 = 386 · 3155 ≡
    // 2385 (mod 5929).
    QTest::newRow("7, 11, g = n + 1, НОК") << "7" << "11" << "" << true << "3" << LambdaForm::Lcm
                                           << "5" << "(77, 78)" << "(18, 30)" << "2385";
    // The same key with λ = 60: 60 · 9 = 540 ≡ 1 (mod 77), so μ = 9. The cipher text stays 2385,
    // since encryption uses neither λ nor μ.
    QTest::newRow("7, 11, g = 78, φ") << "7" << "11" << "78" << false << "3" << LambdaForm::Totient
                                      << "5" << "(77, 78)" << "(9, 60)" << "2385";
    // n = 15 and λ = НОК(2, 4) = 4, and 4 · 4 = 16 ≡ 1 (mod 15), so μ happens to equal λ. A
    // swapped pair would go unnoticed in this row; the others catch it.
    QTest::newRow("3, 5, g = n + 1, НОК") << "3" << "5" << "" << true << "7" << LambdaForm::Lcm
                                          << "12" << "(15, 16)" << "(4, 4)" << "208";
    QTest::newRow("3, 5, g = 16, φ") << "3" << "5" << "16" << false << "7" << LambdaForm::Totient
                                     << "12" << "(15, 16)" << "(2, 8)" << "208";
    // A base other than n + 1: 2^30 mod 5929 = 5853, L = 5852 / 77 = 76, and 76 is its own inverse
    // modulo 77. The cipher text is 32 · 3155 ≡ 167 (mod 5929).
    QTest::newRow("7, 11, g = 2 (μ = 76)") << "7" << "11" << "2" << false << "3" << LambdaForm::Lcm
                                           << "5" << "(77, 2)" << "(76, 30)" << "167";
}

void tst_ownnumbers::textbookNumbers()
{
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, g);
    QFETCH(bool, nPlusOne);
    QFETCH(QString, k);
    QFETCH(LambdaForm, form);
    QFETCH(QString, message);
    QFETCH(QString, publicKey);
    QFETCH(QString, privateKey);
    QFETCH(QString, cipher);
    type("pLineEdit", p);
    type("qLineEdit", q);
    chooseLambda(form);
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    auto *gEntry = dialog->findChild<QLineEdit *>(QStringLiteral("gLineEdit"));
    QCOMPARE(gEntry->accessibleName(), QStringLiteral("Основание g"));
    // The button has to put n + 1 into the entry by itself; the g column is empty in those rows.
    if (nPlusOne)
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("nPlusOneButton")),
                          Qt::LeftButton);
    else
        QTest::keyClicks(gEntry, g);
    auto *kEntry = dialog->findChild<QLineEdit *>(QStringLiteral("kLineEdit"));
    QCOMPARE(kEntry->accessibleName(), QStringLiteral("Случайное число k"));
    QTest::keyClicks(kEntry, k);
    // The verdicts are read before OK is pressed, while the dialog is still there to show them.
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("gVerdict"))->text(),
             reasonWords(Reason::Fits));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("kVerdict"))->text(),
             reasonWords(Reason::Fits));
    QTest::mouseClick(ok(dialog), Qt::LeftButton);

    QCOMPARE(text("openKeyLabel"), publicKey);
    QCOMPARE(text("closeKeyLabel"), privateKey);
    QCOMPARE(text("resultKLabel"), k);
    type("messageMLineEdit", message);
    QCOMPARE(entry("resultCryptLineEdit")->text(), cipher);
    // The cipher text goes back in as a received one, so the round trip must end at the message
    // typed above.
    type("cryptedPLineEdit", cipher);
    QCOMPARE(text("decryptedLabel"), message);
    QVERIFY(widget<QTabWidget>("tabWidget")->isTabEnabled(2));
}

void tst_ownnumbers::refusals_data()
{
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("k");
    QTest::addColumn<Reason>("gVerdict");
    QTest::addColumn<Reason>("kVerdict");
    const Reason fits = Reason::Fits;
    // The numbers of a Reason are those its sentence quotes: here g = 7, n = 77 and their common
    // divisor 7.
    QTest::newRow("g shares 7") << "7" << "3" << Reason(Reason::GSharesFactor, { 7, 77, 7 })
                                << fits;
    // The bounds come before the common factor: 0 and 5929 both share factors with 77, yet each is
    // refused for its size. The largest g allowed is n² − 1 = 5928.
    QTest::newRow("g = 0") << "0" << "3" << Reason(Reason::GNotPositive, { 0, 5928 }) << fits;
    QTest::newRow("g = n²") << "5929" << "3" << Reason(Reason::GTooLarge, { 5929, 5929 }) << fits;
    // 3 shares nothing with 77 but still gives no μ: 3^30 mod 5929 = 848, L = 847 / 77 = 11, and
    // 11 shares the factor 11 with n, so it has no inverse modulo 77.
    QTest::newRow("g without μ") << "3" << "3"
                                 << Reason(Reason::GNoInverse, { 3, 30, 5929, 848, 11, 77, 11 })
                                 << fits;
    // 7 lies within 1..76, so only the common factor can refuse it.
    QTest::newRow("k shares 7") << "2" << "7" << fits
                                << Reason(Reason::KSharesFactor, { 7, 77, 7 });
    QTest::newRow("k = 0") << "2" << "0" << fits << Reason(Reason::KOutOfRange, { 0, 76 });
    // 77 shares a factor with n as well, but the range is reported first, as it is for g.
    QTest::newRow("k = n") << "2" << "77" << fits << Reason(Reason::KOutOfRange, { 77, 76 });
}

// Every refusal says why with its numbers, and OK stays off.
void tst_ownnumbers::refusals()
{
    QFETCH(QString, g);
    QFETCH(QString, k);
    QFETCH(Reason, gVerdict);
    QFETCH(Reason, kVerdict);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    auto *gEntry = dialog->findChild<QLineEdit *>(QStringLiteral("gLineEdit"));
    QTest::keyClicks(gEntry, g);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("kLineEdit")), k);
    // The dialog says what the model found, in the wording module's words.
    QCOMPARE(window->exercise().ownGVerdict(g.toLongLong()), gVerdict);
    QCOMPARE(window->exercise().ownKVerdict(k.toLongLong()), kVerdict);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("gVerdict"))->text(),
             reasonWords(gVerdict));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("kVerdict"))->text(),
             reasonWords(kVerdict));
    // The refusal also reaches a screen reader, as the description of the entry itself.
    QCOMPARE(gEntry->accessibleDescription(), reasonWords(gVerdict));
    QVERIFY(!ok(dialog)->isEnabled());
    // Return in an entry does not take what is refused either.
    QTest::keyClick(gEntry, Qt::Key_Return);
    // The public key label is still empty because init() left no key, so any text in it would mean
    // that the refused pair was taken.
    QCOMPARE(text("openKeyLabel"), QString());
    dialog->reject();
}

// Two ways to lack a usable pair: q not typed at all, then q equal to p. Each has its own
// sentence, and the dialog is opened afresh for the second.
void tst_ownnumbers::needsPrimesFirst()
{
    type("pLineEdit", "7");
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("gLineEdit")));
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("missingLabel"))->text()
            == reasonWords(Reason::OwnPrimesMissing));
    QVERIFY(!ok(dialog)->isEnabled());
    dialog->reject();
    type("qLineEdit", "7");
    dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("missingLabel"))->text(),
             reasonWords(Reason(Reason::OwnSamePrimes, { 7 })));
    dialog->reject();
}

void tst_ownnumbers::cancelChangesNothing()
{
    walkGuideRoad();
    const QString key = text("openKeyLabel");
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    // Puts a g into the dialog that differs from the key's 2, so that Cancel has something to
    // throw away.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("nPlusOneButton")),
                      Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    QCOMPARE(text("openKeyLabel"), key);
    QCOMPARE(text("decryptedLabel"), QStringLiteral("5"));
}

// Tab into a filled entry selects its number to be typed over, as in any
// entry; the selection follows the focus rather than coming before it,
// which a screen reader would take for the entry it was on.
void tst_ownnumbers::tabSelectsAnEntryOnceFocused()
{
    walkGuideRoad();
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    // Qt reports a focus widget only within the active window, so the dialog must be active before
    // any focus is compared.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *g = dialog->findChild<QLineEdit *>(QStringLiteral("gLineEdit"));
    auto *k = dialog->findChild<QLineEdit *>(QStringLiteral("kLineEdit"));
    QTRY_COMPARE(QApplication::focusWidget(), g);
    QTest::keyClicks(g, QStringLiteral("78"));
    QTest::keyClick(g, Qt::Key_Tab);
    // One other stop lies between the two entries, hence two presses each way, the second sent to
    // whatever holds the focus by then.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), k);
    // k is still empty, so there is nothing to select.
    QVERIFY(!k->hasSelectedText());
    QTest::keyClicks(k, QStringLiteral("3"));
    QTest::keyClick(k, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), g);
    // Retried, because the selection may come an event loop turn after the focus.
    QTRY_COMPARE(g->selectedText(), QStringLiteral("78"));
    // Typed over, as the selection promises.
    QTest::keyClicks(g, QStringLiteral("2"));
    QCOMPARE(g->text(), QStringLiteral("2"));
    dialog->reject();
}

// The seed's draws go on where they were: a typed g or k takes none of them.
void tst_ownnumbers::typedNumbersDrawNothing()
{
    // The first window records which k the seed gives on the first and on the second press; the
    // second window must give the same two with typed keys in between.
    setDrawSeed(20261217);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    click("generateGPushButton");
    click("generatePushButton");
    const QString firstK = text("resultKLabel");
    click("generatePushButton");
    const QString secondK = text("resultKLabel");

    newWindow();
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    typeOwn(QStringLiteral("78"), QStringLiteral("3"));
    QCOMPARE(text("openKeyLabel"), QStringLiteral("(77, 78)"));
    QCOMPARE(text("resultKLabel"), QStringLiteral("3"));
    // The first press after a typed key takes the seed's first draws.
    click("generateGPushButton");
    // g is generated before k as in the first window: another order of presses could take the
    // draws in another order.
    click("generatePushButton");
    QCOMPARE(text("resultKLabel"), firstK);
    // Only g is typed, so k keeps its drawn value, and the next press must give the second k
    // rather than a third.
    typeOwn(QStringLiteral("78"), QString());
    QCOMPARE(text("resultKLabel"), firstK);
    click("generatePushButton");
    QCOMPARE(text("resultKLabel"), secondK);
}

// Both forms of λ are multiples of p − 1 and q − 1, so with the matching μ they decrypt alike;
// only the private key pair may change.
void tst_ownnumbers::switchingLambdaKeepsEveryDecryption()
{
    walkGuideRoad();
    showTab(2);
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    type("pM1LineEdit", "167");
    type("pM2LineEdit", "2385");
    const char *results[] = { "decryptedLabel", "first2resultLabel", "first3resultLabel",
                              "label_47",       "label_49",          "resultKLabel" };
    QStringList before;
    for (const char *result : results)
        before << text(result);
    QCOMPARE(text("closeKeyLabel"), QStringLiteral("(76, 30)"));
    chooseLambda(LambdaForm::Totient);
    // λ doubles from 30 to 60, so L doubles too: 2 · 76 = 152 ≡ 75 (mod 77), and 75 · 38 = 2850 =
    // 37 · 77 + 1 gives μ = 38.
    QCOMPARE(text("closeKeyLabel"), QStringLiteral("(38, 60)"));
    QCOMPARE(text("openKeyLabel"), QStringLiteral("(77, 2)"));
    QVERIFY(widget<QLabel>("closeKeyLabel")->toolTip().contains(QStringLiteral("φ(n)")));
    QStringList after;
    for (const char *result : results)
        after << text(result);
    // Compared as whole lists, so a label that changes is reported by its index in results.
    QCOMPARE(after, before);
    chooseLambda(LambdaForm::Lcm);
    QCOMPARE(text("closeKeyLabel"), QStringLiteral("(76, 30)"));
}

void tst_ownnumbers::workingCheckAndReportOfATypedKey()
{
    type("pLineEdit", "3");
    type("qLineEdit", "5");
    chooseLambda(LambdaForm::Totient);
    typeOwn(QStringLiteral("16"), QStringLiteral("7"));
    QVERIFY(widget<QLabel>("label_13")->toolTip().contains(QStringLiteral("задано вручную")));
    // 16 is n + 1 for n = 15, and the tooltip has to say so even though the number was typed and
    // the button not used.
    QVERIFY(widget<QLabel>("label_13")->toolTip().contains(QStringLiteral("g = n + 1")));
    QVERIFY(widget<QLabel>("resultKLabel")->toolTip().contains(QStringLiteral("задано вручную")));
    type("messageMLineEdit", "12");
    // 16^12 · 7^15 = 181 · 118 ≡ 208 (mod 225).
    QCOMPARE(entry("resultCryptLineEdit")->text(), QStringLiteral("208"));

    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    auto *working = window->findChild<WorkingWindow *>();
    QVERIFY(working);
    // Only the first look at the text is retried, in case it is filled after the window opens;
    // once it is there, the rest can be checked at once.
    QTRY_VERIFY(working->text()->toPlainText().contains(QStringLiteral("g = 16 задано вручную")));
    QVERIFY(working->text()->toPlainText().contains(
            QStringLiteral("λ = φ(n) = (p − 1)(q − 1) = 2 · 4 = 8")));
    QVERIFY(working->text()->toPlainText().contains(QStringLiteral("обычно обозначают r")));

    const QVector<CheckStep> steps = window->exercise().check().steps();
    QCOMPARE(steps.first().id, QStringLiteral("lambda"));
    // The step's text stops at the equals sign and the answer 8 is kept apart in expected.
    QCOMPARE(steps.first().before, QStringLiteral("λ = φ(n) = (p − 1)(q − 1) = 2 · 4 = "));
    QCOMPARE(steps.first().expected, 8);

    // The report is built straight from the model, without its menu item; on failure the whole
    // text is printed.
    const QString report = Report(window->exercise()).document().toPlainText();
    QVERIFY2(report.contains(QStringLiteral("g = 16 задано вручную, k = 7 задано вручную; "
                                            "λ = φ(n) = (p − 1)(q − 1).")),
             qPrintable(report));
}

// A new pair and typed g and k: the received cipher text decrypts to
// another number, said as «Генерировать» says it, and the note stays while
// the focus comes back to an entry, until the next tab change.
void tst_ownnumbers::typedNumbersSayTheOldCipherText()
{
    walkGuideRoad();
    showTab(0);
    // n becomes 7 · 13 = 91, so the typed 92 is again n + 1. The cipher text 167 received under
    // the old key stays in its entry.
    retype("qLineEdit", "13");
    typeOwn("92", "");
    QCOMPARE(text("openKeyLabel"), QString("(91, 92)"));
    const QString now = text("decryptedLabel");
    // Had the new key also given 5 or nothing at all, the sentence compared below would have no
    // change to tell of.
    QVERIFY(!now.isEmpty() && now != QLatin1String("5"));
    const QString said = window->statusBar()->currentMessage();
    QCOMPARE(said,
             QString::fromUtf8("Криптограмма P(M) = 167 получена для прежнего ключа (77, 2): для "
                               "ключа (91, 92) её расшифровка — %1, а не 5.")
                     .arg(now));
    // A click that moves the focus, without changing tab, must leave the note alone.
    QTest::mouseClick(entry("pLineEdit"), Qt::LeftButton);
    QCOMPARE(window->statusBar()->currentMessage(), said);
    showTab(1);
    QVERIFY(window->statusBar()->currentMessage() != said);
}

// The longest refusal, g = 19 under 13 · 17, wraps and the dialog grows to
// show it to its last word.
void tst_ownnumbers::refusalIsShownWhole()
{
    type("pLineEdit", "13");
    type("qLineEdit", "17");
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("gLineEdit")), "19");
    auto *said = dialog->findChild<QLabel *>(QStringLiteral("gVerdict"));
    QVERIFY(said->text().endsWith(QString::fromUtf8("и μ не существует")));
    QVERIFY(said->isVisible());
    // heightForWidth() is the height the wrapped text needs at the label's present width; a
    // smaller label would cut off its last lines.
    QVERIFY(said->height() >= said->heightForWidth(said->width()));
    // The label's rectangle is moved into the dialog's coordinates, since a label tall enough
    // could still reach past the dialog's edge.
    QVERIFY(dialog->rect().contains(QRect(said->mapTo(dialog, QPoint()), said->size())));
    dialog->reject();
}

QTEST_MAIN(tst_ownnumbers)
#include "tst_ownnumbers.moc"
