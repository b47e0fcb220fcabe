// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "paillier.h"
#include "windowfixture.h"
#include "working.h"
#include "workingtips.h"

#include <QtTest>
#include <QtWidgets>

#include <initializer_list>
#include <memory>

namespace {

// Every widget that shows a result, and so carries the working behind it.
const char *const results[] = {
    "label_13",          "openKeyLabel",      "closeKeyLabel",
    "decryptedLabel",    "resultKLabel",      "resultCryptLineEdit",
    "first2resultLabel", "first3resultLabel", "label_47",
    "label_49",
};

// The worked key, for tooltips asked for directly with numbers the entries
// would not take.
PaillierKey workedKey()
{
    return generateKey(7, 11, [] { return 2; }).key;
}

// Draws that come out as the given numbers, in turn.
Draw drawing(QVector<int> numbers)
{
    return [numbers, next = 0]() mutable { return numbers.at(next++); };
}

} // namespace

// The tooltips of the result labels on the worked key, p = 7, q = 11, reached
// through the real widgets as a student reaches it: the draws 15, refused
// because its μ is 15 itself, and then 2; k = 3, M = 5 and P(M) = 167.
class tst_workingtips : public WindowFixture
{
    Q_OBJECT

private slots:
    void workedKey_data();
    void workedKey();
    void euclidTable();
    void noRefusedDraws();
    void everyReasonForARefusedDraw();
    void tipsFollowTheirLabels();
    void cipherTextReadsWithoutMarkup();
    void negativeNumbersUseTheMinusSign_data();
    void negativeNumbersUseTheMinusSign();

private:
    QString value(const char *name) const;
    QString tip(const char *name) const;
    void generateKeyOf7And11(std::initializer_list<int32_t> draws);
    void walkTheWorkedRoad();
    void verifyTipsFollowLabels(const char *step);
};

QString tst_workingtips::value(const char *name) const
{
    return widget<QWidget>(name)->property("text").toString();
}

// A tooltip as a student reads it: a power as ^, each line and each row of a
// table on a line of its own, the cells of a row one space apart.
QString tst_workingtips::tip(const char *name) const
{
    QString text = widget<QWidget>(name)->toolTip();
    text.replace(QLatin1String("<sup>"), QLatin1String("^"))
            .replace(QLatin1String("<br>"), QLatin1String("\n"))
            .replace(QLatin1String("</p>"), QLatin1String("\n"))
            .replace(QLatin1String("</tr>"), QLatin1String("\n"))
            .replace(QRegularExpression(QStringLiteral("</t[dh]>")), QStringLiteral(" "));
    return text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

void tst_workingtips::generateKeyOf7And11(std::initializer_list<int32_t> draws)
{
    showTab(0);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    generateKey(77, draws);
}

void tst_workingtips::walkTheWorkedRoad()
{
    generateKeyOf7And11({ 15, 2 });
    generateK(77, 3);
    type("messageMLineEdit", "5");
    showTab(0);
    type("cryptedPLineEdit", "167");
    showTab(2);
    type("rLineEdit", "3");
    type("pMlineEdit", "167");
    type("pM1LineEdit", "167");
    type("pM2LineEdit", "381");
}

void tst_workingtips::workedKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("g") << "label_13" << "2"
                       << QStringList {
                              "g = 2 — первое подходящее из случайных чисел от 0 до n − 1 = 76",
                              "НОД(g, n²) = НОД(2, 5929) = 1, μ = 76 существует и μ ≠ g",
                              "Перед ним отброшены:", "g = 15: μ = g = 15"
                          };
    QTest::newRow("public key") << "openKeyLabel" << "(77, 2)"
                                << QStringList { "n = p · q = 7 · 11 = 77", "g = 2",
                                                 "n² = 77 · 77 = 5929" };
    QTest::newRow("private key") << "closeKeyLabel" << "(76, 30)"
                                 << QStringList { "λ = НОК(p − 1, q − 1) = НОК(6, 10) = 30",
                                                  "u = g^λ mod n² = 2^30 mod 5929 = 5853",
                                                  "L(u) = (u − 1) / n = (5853 − 1) / 77 = 76",
                                                  "μ = L(u)^−1 mod n = 76^−1 mod 77 = 76",
                                                  "μ = x mod n = −1 mod 77 = 76",
                                                  "Проверка: L(u) · μ mod n = 76 · 76 mod 77 = 1" };
    QTest::newRow("k") << "resultKLabel" << "3"
                       << QStringList {
                              "k = 3 — случайное число от 1 до n − 1 = 76, взаимно простое с n",
                              "НОД(k, n) = НОД(3, 77) = 1"
                          };
    QTest::newRow("cipher text") << "resultCryptLineEdit" << "167"
                                 << QStringList { "P(M) = g^M · k^n mod n²",
                                                  "g^M mod n² = 2^5 mod 5929 = 32",
                                                  "k^n mod n² = 3^77 mod 5929 = 3155",
                                                  "P(M) = 32 · 3155 mod 5929 = 167" };
    QTest::newRow("decryption") << "decryptedLabel" << "5"
                                << QStringList { "c^λ mod n² = 167^30 mod 5929 = 5545",
                                                 "L = (5545 − 1) / 77 = 72",
                                                 "L · μ mod n = 72 · 76 mod 77 = 5" };
    QTest::newRow("first property, left")
            << "first2resultLabel" << "15"
            << QStringList { "P(m)^r mod n² = 167^3 mod 5929 = 3198",
                             "D(3198):", "L · μ mod n = 62 · 76 mod 77 = 15" };
    QTest::newRow("first property, right")
            << "first3resultLabel" << "15"
            << QStringList { "m = D(P(m)) = D(167):", "L · μ mod n = 72 · 76 mod 77 = 5",
                             "(r · m) mod n = (3 · 5) mod 77 = 15" };
    QTest::newRow("second property, left")
            << "label_47" << "6"
            << QStringList { "P(m1) · P(m2) mod n² = 167 · 381 mod 5929 = 4337", "D(4337):" };
    QTest::newRow("second property, right")
            << "label_49" << "6"
            << QStringList { "m1 = D(P(m1)) = D(167):", "m2 = D(P(m2)) = D(381):",
                             "(m1 + m2) mod n = (5 + 1) mod 77 = 6" };
}

// Each listed line stands whole in the tooltip, and the working of a computed
// number ends in the number its label shows.
void tst_workingtips::workedKey()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QStringList, lines);

    walkTheWorkedRoad();
    const QByteArray widgetName = name.toLatin1();
    QCOMPARE(value(widgetName), shown);
    const QString text = tip(widgetName);
    const QStringList tipLines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        QVERIFY2(tipLines.contains(line), qPrintable(line + QLatin1String("\n\nin:\n") + text));
    bool number = false;
    shown.toInt(&number);
    if (number && name != QLatin1String("label_13") && name != QLatin1String("resultKLabel"))
        QVERIFY2(tipLines.last().endsWith(QLatin1String(" = ") + shown), qPrintable(text));
}

// The rows of the extended Euclidean algorithm that finds μ = 76^−1 mod 77:
// step, remainder, quotient (none in the first and last rows), coefficient.
void tst_workingtips::euclidTable()
{
    walkTheWorkedRoad();
    const QString text = tip("closeKeyLabel");
    QVERIFY2(text.contains(QStringLiteral("шаг остаток частное коэффициент x \n"
                                          "0 77  0 \n"
                                          "1 76 1 1 \n"
                                          "2 1 76 −1 \n"
                                          "3 0  77 \n")),
             qPrintable(text));
    // The line that explains the table names its columns, and no letter of
    // the exercise (r is the exponent, q the second prime).
    QVERIFY2(text.contains(QStringLiteral("в каждой строке остаток ≡ x · L(u) (mod n), следующая "
                                          "строка = предыдущая − частное · текущая\n")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("НОД = 1, коэффициент x = −1")), qPrintable(text));
}

void tst_workingtips::noRefusedDraws()
{
    generateKeyOf7And11({ 2 });
    QCOMPARE(value("label_13"), QStringLiteral("2"));
    QVERIFY2(tip("label_13").endsWith(QStringLiteral("\nПодошло первое же вытянутое g.\n")),
             qPrintable(tip("label_13")));
}

// 14 shares 7 with n² = 5929, and 3 has no μ: L(u) shares 11 with n = 77.
void tst_workingtips::everyReasonForARefusedDraw()
{
    generateKeyOf7And11({ 14, 3, 2 });
    QCOMPARE(value("label_13"), QStringLiteral("2"));
    QVERIFY2(tip("label_13")
                     .endsWith(QStringLiteral("Перед ним отброшены:\n"
                                              "g = 14: НОД(g, n²) = НОД(14, 5929) = 7 ≠ 1\n"
                                              "g = 3: μ не существует, НОД(L(u), n) = 11 ≠ 1\n")),
             qPrintable(tip("label_13")));
}

void tst_workingtips::verifyTipsFollowLabels(const char *step)
{
    for (const char *name : results) {
        const QString message = QStringLiteral("%1 after %2").arg(name, step);
        QVERIFY2(value(name).isEmpty() == widget<QWidget>(name)->toolTip().isEmpty(),
                 qPrintable(message));
    }
}

// Wherever a label is emptied its tooltip goes with it, and a label with a
// value always explains it.
void tst_workingtips::tipsFollowTheirLabels()
{
    verifyTipsFollowLabels("start");
    walkTheWorkedRoad();
    for (const char *name : results)
        QVERIFY2(!widget<QWidget>(name)->toolTip().isEmpty(), name);

    clear("pM2LineEdit");
    verifyTipsFollowLabels("clearing P(m2)");
    QVERIFY(value("label_47").isEmpty());
    clear("pMlineEdit");
    verifyTipsFollowLabels("clearing P(m)");
    showTab(1);
    clear("messageMLineEdit");
    verifyTipsFollowLabels("clearing M");
    // An empty message has no cipher text, so nothing to explain.
    QVERIFY(value("resultCryptLineEdit").isEmpty());
    showTab(0);
    clear("cryptedPLineEdit");
    verifyTipsFollowLabels("clearing the cipher text");
    QVERIFY(value("decryptedLabel").isEmpty());

    // A pair without a key empties the key and k, which no n has now.
    clear("qLineEdit");
    type("qLineEdit", "7");
    click("generateGPushButton");
    verifyTipsFollowLabels("a refused key");
    QVERIFY(value("closeKeyLabel").isEmpty() && value("resultKLabel").isEmpty());

    // With p = 7, q = 13 the first generation seeds the generator itself.
    clear("qLineEdit");
    type("qLineEdit", "13");
    click("generateGPushButton");
    verifyTipsFollowLabels("a new key");
    generateK(91, 3);
    QVERIFY2(tip("resultKLabel").contains(QStringLiteral("НОД(3, 91) = 1")),
             qPrintable(tip("resultKLabel")));

    // The next key keeps k = 3, coprime to n = 119 as well, and its tooltip
    // follows the new n.
    showTab(0);
    clear("qLineEdit");
    type("qLineEdit", "17");
    click("generateGPushButton");
    verifyTipsFollowLabels("a key that keeps k");
    QCOMPARE(value("resultKLabel"), QStringLiteral("3"));
    QVERIFY2(tip("resultKLabel").contains(QStringLiteral("НОД(3, 119) = 1")),
             qPrintable(tip("resultKLabel")));
}

// Qt reads an entry's tooltip out as its description when it has none; the
// cipher text's is its working, without the markup that sets the powers.
void tst_workingtips::cipherTextReadsWithoutMarkup()
{
    walkTheWorkedRoad();
    QAccessibleInterface *entry =
            QAccessible::queryAccessibleInterface(widget<QWidget>("resultCryptLineEdit"));
    QVERIFY(entry);
    QCOMPARE(entry->text(QAccessible::Description),
             QStringLiteral("P(M) = g^M · k^n mod n²\n"
                            "g^M mod n² = 2^5 mod 5929 = 32\n"
                            "k^n mod n² = 3^77 mod 5929 = 3155\n"
                            "P(M) = 32 · 3155 mod 5929 = 167"));
    // An empty message has no cipher text, and the description goes with it.
    showTab(1);
    clear("messageMLineEdit");
    QCOMPARE(entry->text(QAccessible::Description), QString());
}

void tst_workingtips::negativeNumbersUseTheMinusSign_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("Euclid's coefficient")
            << WorkingTips::privateKey(keyWorking(7, 11, 2)).plainText()
            << QStringList { "μ = x mod n = −1 mod 77 = 76",
                             "Последний ненулевой остаток: НОД = 1, коэффициент x = −1" };
    QTest::newRow("a factor in parentheses")
            << WorkingTips::publicKey(keyWorking(7, -5, 2)).plainText()
            << QStringList { "n = p · q = 7 · (−5) = −35", "n² = −35 · (−35) = 1225" };
    QTest::newRow("a base in parentheses")
            << WorkingTips::decryption(decryptionWorking(::workedKey(), -5)).plainText()
            << QStringList { "D(c) = L(c^λ mod n²) · μ mod n, c = −5",
                             "c^λ mod n² = (−5)^30 mod 5929 = 1926",
                             "L · μ mod n = 25 · 76 mod 77 = 52" };
    QTest::newRow("k") << WorkingTips::k(::workedKey(), -2).plainText()
                       << QStringList { "НОД(k, n) = НОД(−2, 77) = 1" };
    QTest::newRow("a property's right side")
            << WorkingTips::firstPropertyRight(firstPropertyWorking(::workedKey(), 167, -1))
                       .plainText()
            << QStringList { "(r · m) mod n = (−1 · 5) mod 77 = −5" };
    QTest::newRow("a refused draw")
            << WorkingTips::g(::generateKey(7, 11, drawing({ -14, 2 }))).plainText()
            << QStringList { "g = −14: НОД(g, n²) = НОД(−14, 5929) = 7 ≠ 1" };
}

// However a negative number reaches a tooltip, it is written with the minus
// sign of the formulas around it; no hyphen is left anywhere in the text.
void tst_workingtips::negativeNumbersUseTheMinusSign()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QVERIFY2(!text.contains(QLatin1Char('-')), qPrintable(text));
    const QStringList tipLines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(tipLines.contains(line), qPrintable(line + QLatin1String("\n\nin:\n") + text));
}

QTEST_MAIN(tst_workingtips)
#include "tst_workingtips.moc"
