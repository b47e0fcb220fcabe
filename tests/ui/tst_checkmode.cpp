// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "checksteps.h"
#include "mainwindow.h"
#include "paillier.h"
#include "programfaces.h"
#include "report.h"
#include "windowfixture.h"
#include "workingwindow.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>
#include <utility>

// «Проверить себя» through the real widgets, on the worked key p = 7,
// q = 11 with the draws g = 2 and k = 3, the message 5 and its cipher text
// 167 typed into the receiver's entry.
class tst_checkmode : public WindowFixture
{
    Q_OBJECT

private slots:
    void rightNumbersTurnGreen_data();
    void rightNumbersTurnGreen();
    void wrongNumberShowsItsHintNotItsAnswer_data();
    void wrongNumberShowsItsHintNotItsAnswer();
    void revealShowsOneStep();
    void recordsTheFirstEntryOfEachStep();
    void asksOnlyForTheStepsReached();
    void followsTheExercise();
    void leavingShowsTheWholeWorking();
    void tabWalksEveryEntryAndButton();
    void everyCharacterHasAGlyph();
    void refusalsAreExplained_data();
    void refusalsAreExplained();
    void hiddenCheckFollowsANewKey();
    void answersBelongToTheirExercise();
    void returnPressesTheFocusedButton();
    void returnMovesOnAndTheBlanksFillIn();
    void answerOnlyKeepsItsPlace();

private:
    void followed();
    void startChecking();
    void enter(const QString &id, const QString &keys);
    WorkingWindow *working() const;
    QLineEdit *checkEntry(const QString &id) const;
    QLabel *verdict(const QString &id) const;
    QPushButton *reveal(const QString &id) const;
    CheckResult result(const QString &id) const;
};

namespace {

QString accessible(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

const char green[] = "color: rgb(50, 205, 50)";
const char red[] = "color: rgb(250, 0, 0)";

} // namespace

// The working window catches up with the main one once its keystroke has
// been answered.
void tst_checkmode::followed()
{
    QCoreApplication::processEvents();
}

// As a student gets there: the menu's shortcut on the main window.
void tst_checkmode::startChecking()
{
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(working() && working()->isVisible());
    QVERIFY(working()->isChecking());
}

void tst_checkmode::enter(const QString &id, const QString &keys)
{
    QLineEdit *entry = checkEntry(id);
    // Qt Test types ASCII only; the minus sign comes as a key with its text.
    for (const QChar c : keys) {
        if (c.unicode() < 0x80)
            QTest::keyClick(entry, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(entry, Qt::Key_Return);
}

WorkingWindow *tst_checkmode::working() const
{
    return window->findChild<WorkingWindow *>();
}

QLineEdit *tst_checkmode::checkEntry(const QString &id) const
{
    auto *found = working()->findChild<QLineEdit *>(QStringLiteral("check:") + id);
    if (!found)
        qFatal("no entry for %s", qPrintable(id));
    return found;
}

QLabel *tst_checkmode::verdict(const QString &id) const
{
    return working()->findChild<QLabel *>(QStringLiteral("verdict:") + id);
}

QPushButton *tst_checkmode::reveal(const QString &id) const
{
    return working()->findChild<QPushButton *>(QStringLiteral("reveal:") + id);
}

CheckResult tst_checkmode::result(const QString &id) const
{
    for (const CheckResult &result : working()->checkResults()) {
        if (result.id == id)
            return result;
    }
    return { QStringLiteral("missing"), {}, 0, {}, CheckResult::Unchecked, {} };
}

void tst_checkmode::rightNumbersTurnGreen_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::newRow("λ") << "lambda" << "30";
    QTest::newRow("u") << "u" << "5853";
    QTest::newRow("L(u)") << "lu" << "76";
    // 77 = 1 · 76 + 1, 76 = 76 · 1 + 0: the table's rows 1 to 3.
    QTest::newRow("Euclid row 1, quotient") << "euclid/1/quotient" << "1";
    QTest::newRow("Euclid row 2, remainder") << "euclid/2/remainder" << "1";
    QTest::newRow("Euclid row 2, quotient") << "euclid/2/quotient" << "76";
    QTest::newRow("Euclid row 2, coefficient, hyphen") << "euclid/2/coefficient" << "-1";
    QTest::newRow("Euclid row 2, coefficient, minus sign") << "euclid/2/coefficient" << "−1";
    QTest::newRow("Euclid row 3, remainder") << "euclid/3/remainder" << "0";
    QTest::newRow("u, bit 4, square") << "u/bit/4/square" << "317";
    QTest::newRow("u, the exponent in binary") << "u/binary" << "11110";
    QTest::newRow("μ") << "mu" << "76";
    QTest::newRow("g^M") << "cipher/message" << "32";
    QTest::newRow("k^n") << "cipher/blinding" << "3155";
    QTest::newRow("P(M)") << "cipher/c" << "167";
    QTest::newRow("c^λ") << "decryption/power" << "5545";
    QTest::newRow("L") << "decryption/l" << "72";
    QTest::newRow("decryption") << "decryption/decrypted" << "5";
}

// Green, and said in words beside the entry and to a screen reader.
void tst_checkmode::rightNumbersTurnGreen()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    walkGuideRoad();
    startChecking();
    enter(id, typed);
    QCOMPARE(checkEntry(id)->styleSheet(), QString::fromLatin1(green));
    QCOMPARE(verdict(id)->text(), QString::fromUtf8("верно"));
    QCOMPARE(accessible(checkEntry(id), QAccessible::Description), QString::fromUtf8("верно"));
    QCOMPARE(result(id).first, CheckResult::Right);
}

void tst_checkmode::wrongNumberShowsItsHintNotItsAnswer_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("answer");
    QTest::newRow("λ") << "lambda" << "31" << "λ = НОК(p − 1, q − 1) = НОК(6, 10)" << "30";
    QTest::newRow("u, its last product")
            << "u" << "5852"
            << "результат прошлого бита · степень этого бита: перемножьте результат бита 3 и 2^16 "
               "и возьмите остаток от деления на 5929"
            << "5853";
    // Nothing is found yet: a letter stands for every number still to find.
    QTest::newRow("L(u)") << "lu" << "75"
                          << "L(u) = (u − 1) / n = (u − 1) / 77: u − 1 делится на n нацело"
                          << "76";
    QTest::newRow("Euclid row 2, coefficient") << "euclid/2/coefficient" << "2"
                                               << "x строки 2 = 0 − частное строки 1 · 1" << "−1";
    QTest::newRow("Euclid row 2, coefficient, the sign slipped")
            << "euclid/2/coefficient" << "1"
            << "1 — знак x перепутан: x строки 2 = x строки 0 − частное строки 1 · x строки 1; "
               "вычитают по порядку, со знаками."
            << "−1";
    QTest::newRow("P(M)")
            << "cipher/c" << "166"
            << "P(M) = g^M · k^n mod n² — перемножьте g^M и k^n и возьмите остаток от "
               "деления на 5929"
            << "167";
    QTest::newRow("P(M) reduced modulo n")
            << "cipher/c" << "13"
            << "13 — остаток по модулю n = 77, а здесь берут остаток по модулю n² = 5929." << "167";
    QTest::newRow("c^λ, bit 1, square") << "decryption/power/bit/1/square" << "2"
                                        << "квадрат степени прошлого бита: возведите 167 в "
                                           "квадрат и возьмите остаток от деления на 5929"
                                        << "4173";
    QTest::newRow("decryption without mod n")
            << "decryption/decrypted" << "5472"
            << "5472 = L · μ — произведение ещё не приведено по модулю n = 77." << "5";
    QTest::newRow("decryption") << "decryption/decrypted" << "6"
                                << "D(c) = L · μ mod n — перемножьте L и μ и возьмите остаток от "
                                   "деления на 77"
                                << "5";
}

// Red, with the step's formula and its numbers beside the entry, but not the
// number itself; the first verdict stays when the number is put right.
void tst_checkmode::wrongNumberShowsItsHintNotItsAnswer()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    QFETCH(QString, answer);
    walkGuideRoad();
    startChecking();
    enter(id, typed);
    QCOMPARE(checkEntry(id)->styleSheet(), QString::fromLatin1(red));
    const QString said = verdict(id)->text();
    QCOMPARE(said, QString::fromUtf8("неверно: ") + hint);
    QCOMPARE(accessible(checkEntry(id), QAccessible::Description), said);
    const QRegularExpression whole(QStringLiteral("(?<![0-9−])%1(?![0-9])").arg(answer));
    QVERIFY2(!whole.match(said).hasMatch(), qPrintable(said));

    // Editing takes the verdict away until the number is checked again.
    QTest::keyClick(checkEntry(id), Qt::Key_Backspace);
    QCOMPARE(checkEntry(id)->styleSheet(), QString());
    QCOMPARE(verdict(id)->text(), QString());
    checkEntry(id)->clear();
    enter(id, answer);
    QCOMPARE(verdict(id)->text(), QString::fromUtf8("верно"));
    QCOMPARE(result(id).first, CheckResult::Wrong);
    QCOMPARE(result(id).firstEntry, typed);
}

void tst_checkmode::revealShowsOneStep()
{
    walkGuideRoad();
    startChecking();
    QTest::mouseClick(reveal(QStringLiteral("u")), Qt::LeftButton);
    QCOMPARE(checkEntry(QStringLiteral("u"))->text(), QStringLiteral("5853"));
    QVERIFY(checkEntry(QStringLiteral("u"))->isReadOnly());
    // Shown, not the student's: no green, and said so.
    QCOMPARE(checkEntry(QStringLiteral("u"))->styleSheet(), QString());
    QCOMPARE(verdict(QStringLiteral("u"))->text(), QString::fromUtf8("показано программой"));
    QCOMPARE(accessible(checkEntry(QStringLiteral("u")), QAccessible::Description),
             QString::fromUtf8("показано программой"));
    QVERIFY(!reveal(QStringLiteral("u"))->isEnabled());
    // Only that step.
    for (const CheckResult &other : working()->checkResults()) {
        if (other.id != QLatin1String("u"))
            QVERIFY2(checkEntry(other.id)->text().isEmpty(), qPrintable(other.id));
    }
    // A negative answer is written with the minus sign.
    QTest::mouseClick(reveal(QStringLiteral("euclid/2/coefficient")), Qt::LeftButton);
    QCOMPARE(checkEntry(QStringLiteral("euclid/2/coefficient"))->text(), QString::fromUtf8("−1"));
}

// What the report lists: for each step, the verdict of the first number
// entered, or that it was revealed before any, or nothing yet.
void tst_checkmode::recordsTheFirstEntryOfEachStep()
{
    walkGuideRoad();
    startChecking();
    enter(QStringLiteral("lambda"), QStringLiteral("30"));
    enter(QStringLiteral("u"), QStringLiteral("5852"));
    checkEntry(QStringLiteral("u"))->clear();
    enter(QStringLiteral("u"), QStringLiteral("5853"));
    QTest::mouseClick(reveal(QStringLiteral("lu")), Qt::LeftButton);
    enter(QStringLiteral("cipher/c"), QStringLiteral("1"));
    QTest::mouseClick(reveal(QStringLiteral("cipher/c")), Qt::LeftButton);
    // Return on an empty entry, or on a number already judged, is no entry.
    enter(QStringLiteral("mu"), QString());
    enter(QStringLiteral("lambda"), QString());

    const QVector<CheckResult> results = working()->checkResults();
    QCOMPARE(results.value(0).id, QStringLiteral("lambda"));
    QCOMPARE(results.value(0).label, QString::fromUtf8("λ"));
    QCOMPARE(results.value(0).expected, int64_t(30));
    QCOMPARE(result(QStringLiteral("lambda")).first, CheckResult::Right);
    QCOMPARE(result(QStringLiteral("lambda")).firstEntry, QStringLiteral("30"));
    QCOMPARE(result(QStringLiteral("u")).first, CheckResult::Wrong);
    QCOMPARE(result(QStringLiteral("u")).firstEntry, QStringLiteral("5852"));
    QCOMPARE(result(QStringLiteral("lu")).first, CheckResult::Shown);
    QCOMPARE(result(QStringLiteral("cipher/c")).first, CheckResult::Wrong);
    QCOMPARE(result(QStringLiteral("mu")).first, CheckResult::Unchecked);

    // Leaving the check and coming back keeps every verdict.
    working()->checkButton()->click();
    working()->checkButton()->click();
    QCOMPARE(verdict(QStringLiteral("u"))->text(), QString::fromUtf8("верно"));
    QCOMPARE(result(QStringLiteral("u")).first, CheckResult::Wrong);
}

// The same rule as the working: a result not on screen has no step.
void tst_checkmode::asksOnlyForTheStepsReached()
{
    startChecking();
    QVERIFY(working()->checkResults().isEmpty());
    QVERIFY(working()->findChildren<QLineEdit *>().isEmpty());
    showTab(0);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    generateKey(77, { 2 });
    followed();
    const auto ids = [this] {
        QStringList ids;
        for (const CheckResult &result : working()->checkResults())
            ids << result.id;
        return ids;
    };
    // A power's lines end in the power itself; the zero row's x is not asked.
    const auto results = [&ids] {
        QStringList found;
        for (const QString &id : ids()) {
            if (!id.contains(QLatin1String("/bit/")) && !id.endsWith(QLatin1String("/binary")))
                found << id;
        }
        return found;
    };
    QCOMPARE(results(),
             QStringList({ "lambda", "u", "lu", "euclid/1/quotient", "euclid/2/remainder",
                           "euclid/2/quotient", "euclid/2/coefficient", "euclid/3/remainder",
                           "mu" }));
    QCOMPARE(ids().size(), 17);
    QCOMPARE(working()->findChildren<QLineEdit *>().size(), 17);
    // k alone is a draw, not a computation.
    generateK(77, 3);
    followed();
    QCOMPARE(ids().size(), 17);
    type("messageMLineEdit", "5");
    showTab(0);
    type("cryptedPLineEdit", "167");
    showTab(2);
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    type("pM1LineEdit", "167");
    type("pM2LineEdit", "381");
    followed();
    QCOMPARE(results().mid(9),
             QStringList({ "cipher/message", "cipher/blinding", "cipher/c", "decryption/power",
                           "decryption/l", "decryption/decrypted", "first/power", "first/left",
                           "first/right", "second/product", "second/left", "second/right" }));
    QCOMPARE(working()->findChildren<QLineEdit *>().size(), ids().size());
    // Both sides of each property: 15 = 15 and 6 = 6.
    enter(QStringLiteral("first/left"), QStringLiteral("15"));
    enter(QStringLiteral("first/right"), QStringLiteral("15"));
    enter(QStringLiteral("second/left"), QStringLiteral("6"));
    enter(QStringLiteral("second/right"), QStringLiteral("6"));
    for (const char *id : { "first/left", "first/right", "second/left", "second/right" })
        QCOMPARE(result(QLatin1String(id)).first, CheckResult::Right);
}

// A new message changes the cipher text's numbers: those steps start again,
// the key's keep their verdicts, and the entry being typed in keeps the
// focus while nothing is laid out anew.
void tst_checkmode::followsTheExercise()
{
    walkGuideRoad();
    startChecking();
    // g^M as one entry: another M has other bits, and so other lines.
    auto *whole = working()->findChild<QCheckBox *>(QStringLiteral("whole:cipher/message"));
    whole->setFocus();
    QTest::keyClick(whole, Qt::Key_Space);
    QVERIFY(!working()->findChild<QLineEdit *>(QStringLiteral("check:cipher/message/binary")));
    enter(QStringLiteral("lambda"), QStringLiteral("30"));
    enter(QStringLiteral("cipher/message"), QStringLiteral("32"));
    enter(QStringLiteral("cipher/blinding"), QStringLiteral("3155"));
    QLineEdit *lambda = checkEntry(QStringLiteral("lambda"));

    showTab(1);
    retype("messageMLineEdit", "1");
    followed();
    QCOMPARE(checkEntry(QStringLiteral("lambda")), lambda);
    QCOMPARE(verdict(QStringLiteral("lambda"))->text(), QString::fromUtf8("верно"));
    QCOMPARE(checkEntry(QStringLiteral("cipher/message"))->text(), QString());
    QCOMPARE(verdict(QStringLiteral("cipher/message"))->text(), QString());
    QCOMPARE(result(QStringLiteral("cipher/message")).first, CheckResult::Unchecked);
    // k^n does not depend on M.
    QCOMPARE(verdict(QStringLiteral("cipher/blinding"))->text(), QString::fromUtf8("верно"));
    enter(QStringLiteral("cipher/message"), QStringLiteral("32"));
    QVERIFY(verdict(QStringLiteral("cipher/message"))
                    ->text()
                    .contains(QStringLiteral("2^1 mod 5929")));

    // Without a cipher text there is nothing to decrypt.
    showTab(0);
    clear("cryptedPLineEdit");
    followed();
    QVERIFY(!working()->findChild<QLineEdit *>(QStringLiteral("check:decryption/power")));
    // A new key: every step of the key starts again.
    generateKey(77, { 3 });
    followed();
    QCOMPARE(result(QStringLiteral("lambda")).first, CheckResult::Right);
    QCOMPARE(verdict(QStringLiteral("lambda"))->text(), QString::fromUtf8("верно"));
    QCOMPARE(checkEntry(QStringLiteral("u"))->text(), QString());
}

void tst_checkmode::leavingShowsTheWholeWorking()
{
    walkGuideRoad();
    startChecking();
    QAbstractButton *toggle = working()->checkButton();
    // The button says what it does now.
    QCOMPARE(toggle->text(), QString::fromUtf8("Вернуться к ходу вычислений"));
    QVERIFY(toggle->isChecked());
    QVERIFY(!working()->text()->isVisible());
    QVERIFY(checkEntry(QStringLiteral("u"))->isVisible());
    enter(QStringLiteral("u"), QStringLiteral("5853"));

    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!working()->isChecking());
    QCOMPARE(toggle->text(), QString::fromUtf8("Проверить себя"));
    QCOMPARE(accessible(toggle, QAccessible::Name), QString::fromUtf8("Проверить себя"));
    QVERIFY(working()->text()->isVisible());
    QVERIFY(!checkEntry(QStringLiteral("u"))->isVisible());
    const QString text = working()->text()->toPlainText();
    QVERIFY2(text.contains(QString::fromUtf8("u = g^λ mod n² = 2^30 mod 5929 = 5853")),
             qPrintable(text));
    QVERIFY(text.contains(QString::fromUtf8("L · μ mod n = 72 · 76 mod 77 = 5")));

    // The working followed the exercise while the check was shown.
    QTest::mouseClick(toggle, Qt::LeftButton);
    showTab(1);
    retype("messageMLineEdit", "1");
    followed();
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY2(working()->text()->toPlainText().contains(
                     QStringLiteral("P(M) = 2 · 3155 mod 5929 = 381")),
             qPrintable(working()->text()->toPlainText()));

    // «Ход вычислений» shows the working; «Проверить себя» the check again.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(working()->isChecking());
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!working()->isChecking());
    QVERIFY(working()->text()->isVisible());
}

// From the button, Tab walks each entry and its «Показать» in the order of
// the exercise, and wraps round; each has a Russian name.
void tst_checkmode::tabWalksEveryEntryAndButton()
{
    walkGuideRoad();
    startChecking();
    // Opened, the check waits in its first entry for the student's number.
    QCOMPARE(working()->focusWidget(), checkEntry(QStringLiteral("lambda")));
    QApplication::setActiveWindow(working());
    QVERIFY(QTest::qWaitForWindowActive(working()));
    QStringList expected;
    QString group;
    for (const CheckStep &step : window->exercise().check().steps()) {
        if (!step.group.isEmpty() && step.group != group)
            expected << QStringLiteral("whole:") + step.group;
        group = step.group;
        expected << QStringLiteral("check:") + step.id << QStringLiteral("reveal:") + step.id;
        QCOMPARE(accessible(checkEntry(step.id), QAccessible::Name), step.label);
        QCOMPARE(accessible(reveal(step.id), QAccessible::Name),
                 QString::fromUtf8("Показать ответ: ") + step.label);
    }
    QCOMPARE(accessible(checkEntry(QStringLiteral("euclid/2/remainder")), QAccessible::Name),
             QString::fromUtf8("Евклид, строка 2: остаток"));
    QCOMPARE(accessible(working()->checkButton(), QAccessible::Name),
             QString::fromUtf8("Вернуться к ходу вычислений"));
    QVERIFY(QAccessible::queryAccessibleInterface(working()->checkButton())->state().checkable);

    working()->checkButton()->setFocus();
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), working()->checkButton());

    // Return in the focused entry checks it; Space on «Показать» reveals.
    QWidget *entry = checkEntry(QStringLiteral("lambda"));
    entry->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(result(QStringLiteral("lambda")).first, CheckResult::Right);
    // A right number moves on to the next entry.
    QCOMPARE(QApplication::focusWidget(), checkEntry(QStringLiteral("u/binary")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(result(QStringLiteral("u/binary")).first, CheckResult::Shown);
    QCOMPARE(checkEntry(QStringLiteral("u/binary"))->text(), QStringLiteral("11110"));
    // A revealed step's button is done with, and Tab passes it by.
    QCOMPARE(QApplication::focusWidget(), checkEntry(QStringLiteral("u/bit/1/square")));
}

// Every text of the check, hints included, is drawn from the program's
// faces, whatever fonts the machine has.
void tst_checkmode::everyCharacterHasAGlyph()
{
    walkGuideRoad();
    startChecking();
    for (const CheckResult &step : working()->checkResults())
        enter(step.id, QString::number(step.expected + 1));
    QTest::mouseClick(reveal(QStringLiteral("u")), Qt::LeftButton);

    const QList<QRawFont> faces = programFaces(false);
    QStringList faults;
    int checked = 0;
    for (QWidget *widget : working()->findChildren<QWidget *>()) {
        QStringList texts = { widget->accessibleName(), widget->accessibleDescription() };
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        const QFontMetrics metrics(widget->font());
        for (const QString &text : std::as_const(texts)) {
            for (uint c : text.toUcs4()) {
                ++checked;
                const bool inFaces =
                        std::any_of(faces.cbegin(), faces.cend(), [c](const QRawFont &face) {
                            return face.supportsCharacter(c);
                        });
                if (!inFaces || !metrics.inFontUcs4(c))
                    faults << QStringLiteral("U+%1 in \"%2\"")
                                      .arg(c, 4, 16, QLatin1Char('0'))
                                      .arg(text);
            }
        }
    }
    QVERIFY(checked > 1000);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_checkmode::refusalsAreExplained_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("pasted");
    // What is said beside the entry: nothing for a number.
    QTest::addColumn<QString>("said");
    const QString lambda = QStringLiteral("lambda");
    // Euclid's coefficients go below zero: the word says how.
    const QString coefficient = QStringLiteral("euclid/2/coefficient");
    const QString digitsOnly = QString::fromUtf8("«%1» — не целое число: только цифры 0–9.");
    const QString signed_ = QString::fromUtf8(
            "«%1» — не целое число: только цифры 0–9, а перед отрицательным — минус «-».");
    QTest::newRow("letter") << lambda << "3a" << false << digitsOnly.arg("3a");
    QTest::newRow("Arabic-Indic digit") << lambda << QString::fromUtf8("3٣") << false
                                        << digitsOnly.arg(QString::fromUtf8("3٣"));
    QTest::newRow("decimal point") << lambda << "30.01" << false << digitsOnly.arg("30.01");
    QTest::newRow("space") << lambda << "3 " << false << digitsOnly.arg("3 ");
    QTest::newRow("dash") << coefficient << QString::fromUtf8("–") << false
                          << signed_.arg(QString::fromUtf8("–"));
    QTest::newRow("letter in a coefficient") << coefficient << "-x" << false << signed_.arg("-x");
    QTest::newRow("nineteen digits")
            << lambda << "1234567890123456789" << false
            << QString::fromUtf8("Не больше 18 цифр: в числах этой работы их меньше.");
    QTest::newRow("pasted with a space") << lambda << "1 2" << true << digitsOnly.arg("1 2");
    QTest::newRow("pasted, sixteen digits") << lambda << "1234567890123456" << true << "";
    QTest::newRow("minus in a coefficient") << coefficient << "-3" << false << "";
    QTest::newRow("minus sign in a coefficient")
            << coefficient << QString::fromUtf8("−3") << false << "";
}

// Whatever is typed or pasted stays as typed; a text that is no number is
// explained beside the entry and as its description, as the main window's
// status bar does, and is not judged; the edit that makes it a number puts
// the verdict back.
void tst_checkmode::refusalsAreExplained()
{
    QFETCH(QString, id);
    QFETCH(QString, keys);
    QFETCH(bool, pasted);
    QFETCH(QString, said);
    walkGuideRoad();
    startChecking();
    QLineEdit *entry = checkEntry(id);
    if (pasted) {
        QApplication::clipboard()->setText(keys);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(entry->text(), keys);
    QCOMPARE(verdict(id)->text(), said);
    if (said.isEmpty())
        return;
    QCOMPARE(accessible(entry, QAccessible::Description), said);
    QVERIFY(verdict(id)->isVisible());
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(entry->text(), keys);
    QCOMPARE(verdict(id)->text(), said);
    QCOMPARE(result(id).first, CheckResult::Unchecked);

    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    QCOMPARE(verdict(id)->text(), QString());
    QCOMPARE(accessible(entry, QAccessible::Description),
             QString::fromUtf8("введите число и нажмите Enter"));
}

// With the check left open on one key and the working window closed, a new
// key is made and the working shown: the hidden check's entries are the new
// key's, and an entry of the old key, sent a keystroke before it goes,
// reaches nothing.
void tst_checkmode::hiddenCheckFollowsANewKey()
{
    showTab(0);
    type("pLineEdit", "97");
    type("qLineEdit", "89");
    generateKey(8633, { 2 });
    followed();
    startChecking();
    const QVector<CheckResult> before = working()->checkResults();
    QVERIFY(before.size() > 20);
    QPointer<QLineEdit> oldLast = checkEntry(before.last().id);
    working()->close();

    retype("pLineEdit", "3");
    retype("qLineEdit", "5");
    generateKey(15, { 2 });
    followed();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(working()->isVisible());
    QVERIFY(!working()->isChecking());
    const QVector<CheckResult> after = working()->checkResults();
    QVERIFY(!after.isEmpty());
    QVERIFY(after.size() < before.size());

    if (oldLast) {
        QTest::keyClick(oldLast, '7');
        QTest::keyClick(oldLast, Qt::Key_Return);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldLast);
    QStringList expected;
    for (const CheckResult &step : after)
        expected << QStringLiteral("check:") + step.id;
    QStringList entries;
    for (const QLineEdit *entry : working()->findChildren<QLineEdit *>()) {
        QVERIFY(!entry->isVisible());
        entries << entry->objectName();
    }
    expected.sort();
    entries.sort();
    QCOMPARE(entries, expected);
    for (const CheckResult &step : working()->checkResults())
        QCOMPARE(step.first, CheckResult::Unchecked);

    // The new key's last entry takes its number as ever, hidden or not.
    QLineEdit *last = checkEntry(after.last().id);
    QTest::keyClicks(last, QString::number(after.last().expected));
    QTest::keyClick(last, Qt::Key_Return);
    QCOMPARE(result(after.last().id).first, CheckResult::Right);
}

// Euclid's first quotient (n div L(u)) is 1 and its second coefficient
// −1 for almost every key: answers given on 7 · 11 must not pass for
// answers on 13 · 17, on screen or in the report, though their right
// numbers are the same.
void tst_checkmode::answersBelongToTheirExercise()
{
    walkGuideRoad();
    startChecking();
    enter(QStringLiteral("lambda"), QStringLiteral("30"));
    enter(QStringLiteral("euclid/1/quotient"), QStringLiteral("2"));
    enter(QStringLiteral("euclid/2/coefficient"), QString(QChar(0x2212)) + QLatin1Char('1'));
    QCOMPARE(result(QStringLiteral("euclid/1/quotient")).first, CheckResult::Wrong);
    QCOMPARE(result(QStringLiteral("euclid/2/coefficient")).first, CheckResult::Right);

    showTab(0);
    retype("pLineEdit", "13");
    retype("qLineEdit", "17");
    // g = 5 gives L(u) = 144: the first quotient 221 div 144 is 1 and the
    // second coefficient −1, as on 7 · 11.
    generateKey(221, { 5 });
    followed();
    QCOMPARE(result(QStringLiteral("euclid/1/quotient")).expected, int64_t(1));
    QCOMPARE(result(QStringLiteral("euclid/2/coefficient")).expected, int64_t(-1));
    for (const char *id : { "lambda", "euclid/1/quotient", "euclid/2/coefficient" }) {
        QCOMPARE(result(QLatin1String(id)).first, CheckResult::Unchecked);
        QCOMPARE(checkEntry(QLatin1String(id))->text(), QString());
        QCOMPARE(verdict(QLatin1String(id))->text(), QString());
    }
    const QString report =
            Report(window->exercise(), working()->checkResults()).document().toPlainText();
    QVERIFY2(report.contains(QString::fromUtf8("ни одно число не проверено")), qPrintable(report));
}

// Return presses a focused button of the working window, as Space does and
// as in the main window.
void tst_checkmode::returnPressesTheFocusedButton()
{
    walkGuideRoad();
    startChecking();
    QApplication::setActiveWindow(working());
    QVERIFY(QTest::qWaitForWindowActive(working()));
    QPushButton *show = reveal(QStringLiteral("lambda"));
    show->setFocus();
    QTest::keyClick(show, Qt::Key_Return);
    QCOMPARE(result(QStringLiteral("lambda")).first, CheckResult::Shown);
    QPushButton *toggle = working()->checkButton();
    toggle->setFocus();
    QTest::keyClick(toggle, Qt::Key_Return);
    QVERIFY(!working()->isChecking());

    // And the guide's «Закрыть».
    QTest::keyClick(window.get(), Qt::Key_F1);
    QPointer<QDialog> guide = window->findChild<QDialog *>();
    QVERIFY(guide && guide->isVisible());
    auto *buttons = guide->findChild<QDialogButtonBox *>();
    QVERIFY(buttons && !buttons->buttons().isEmpty());
    QAbstractButton *close = buttons->buttons().first();
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    QTRY_VERIFY(!guide || !guide->isVisible());
}

// The working with blanks: given numbers written out, a number to find as
// its letter until it is right or shown; Return on a wrong number keeps it
// selected, on a right one moves on and leaves it done; the score follows.
void tst_checkmode::returnMovesOnAndTheBlanksFillIn()
{
    walkGuideRoad();
    startChecking();
    const auto line = [this](const QString &id) {
        // The line that the entry ends: the label just before it in its row.
        for (QHBoxLayout *row : working()->findChildren<QHBoxLayout *>()) {
            const int at = row->indexOf(checkEntry(id));
            auto *label = at > 0 ? qobject_cast<QLabel *>(row->itemAt(at - 1)->widget()) : nullptr;
            // As the student reads it: rich text, breaks allowed after operators.
            if (label)
                return QTextDocumentFragment::fromHtml(label->text())
                        .toPlainText()
                        .replace(QChar(0xA0), QLatin1Char(' '))
                        .remove(QChar(0x200B));
        }
        return QString();
    };
    auto *score = working()->findChild<QLabel *>(QStringLiteral("check:score"));
    QVERIFY(score);
    const int all = working()->checkResults().size();
    QCOMPARE(score->text(),
             QString::fromUtf8("Верно с первой попытки: 0 из 0, показано: 0, осталось: %1")
                     .arg(all));
    QVERIFY(line(QStringLiteral("lambda")).contains(QString::fromUtf8("НОК(6, 10) =")));
    QVERIFY(line(QStringLiteral("u/binary")).contains(QString::fromUtf8("показатель λ ")));
    QVERIFY(line(QStringLiteral("lu")).contains(QString::fromUtf8("(u − 1) / 77")));

    QApplication::setActiveWindow(working());
    QVERIFY(QTest::qWaitForWindowActive(working()));
    QLineEdit *lambda = checkEntry(QStringLiteral("lambda"));
    QCOMPARE(QApplication::focusWidget(), lambda);
    enter(QStringLiteral("lambda"), QStringLiteral("60"));
    QCOMPARE(QApplication::focusWidget(), lambda);
    QCOMPARE(lambda->selectedText(), QStringLiteral("60"));
    QVERIFY(!lambda->isReadOnly());
    QTest::keyClicks(lambda, QStringLiteral("30"));
    QTest::keyClick(lambda, Qt::Key_Return);
    QCOMPARE(result(QStringLiteral("lambda")).first, CheckResult::Wrong);
    QCOMPARE(verdict(QStringLiteral("lambda"))->text(), QString::fromUtf8("верно"));
    QVERIFY(lambda->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), checkEntry(QStringLiteral("u/binary")));
    QVERIFY(line(QStringLiteral("u/binary")).contains(QString::fromUtf8("показатель 30 ")));

    enter(QStringLiteral("u/binary"), QStringLiteral("11110"));
    QCOMPARE(QApplication::focusWidget(), checkEntry(QStringLiteral("u/bit/1/square")));
    QTest::mouseClick(reveal(QStringLiteral("u")), Qt::LeftButton);
    QVERIFY(line(QStringLiteral("lu")).contains(QString::fromUtf8("(5853 − 1) / 77")));
    // «Показать» on a number already right changes nothing.
    QTest::mouseClick(reveal(QStringLiteral("u/binary")), Qt::LeftButton);
    QCOMPARE(result(QStringLiteral("u/binary")).first, CheckResult::Right);
    QCOMPARE(verdict(QStringLiteral("u/binary"))->text(), QString::fromUtf8("верно"));
    QCOMPARE(score->text(),
             QString::fromUtf8("Верно с первой попытки: 1 из 2, показано: 1, осталось: %1")
                     .arg(all - 3));
}

// Ticking «только ответ» far down the check keeps that power's box, with
// the focus, where it was; the score line stays in view over the lines
// however far they are scrolled.
void tst_checkmode::answerOnlyKeepsItsPlace()
{
    walkGuideRoad();
    startChecking();
    auto *area = working()->findChild<QScrollArea *>();
    QVERIFY(area);
    const QString name = QStringLiteral("whole:cipher/message");
    auto *box = area->widget()->findChild<QCheckBox *>(name);
    QVERIFY(box);
    // The box at the top of the view, the rest of the check below it.
    area->verticalScrollBar()->setValue(box->mapTo(area->widget(), QPoint()).y() - 10);
    QVERIFY(area->verticalScrollBar()->value() > 0);
    box->setFocus();
    const int top = box->mapTo(area->viewport(), QPoint()).y();
    QTest::keyClick(box, Qt::Key_Space);
    box = area->widget()->findChild<QCheckBox *>(name);
    QVERIFY(box->isChecked());
    QCOMPARE(working()->focusWidget(), box);
    QCOMPARE(box->mapTo(area->viewport(), QPoint()).y(), top);
    QVERIFY(top + box->height() <= area->viewport()->height());

    auto *score = working()->findChild<QLabel *>(QStringLiteral("check:score"));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QVERIFY(score->isVisible());
    QVERIFY(!area->widget()->isAncestorOf(score));
    QCOMPARE(score->geometry().bottom() < area->viewport()->geometry().top(), true);
    QVERIFY(score->text().startsWith(QString::fromUtf8("Верно с первой попытки: 0 из 0")));
}

QTEST_MAIN(tst_checkmode)
#include "tst_checkmode.moc"
