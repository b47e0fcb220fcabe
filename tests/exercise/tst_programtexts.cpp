// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "programtexts.h"
#include "workingtext.h"

#include <QtTest>

// Checks the number texts, minus signs and colours of ProgramTexts, and the HTML table that
// WorkingText builds from its cells. Qt Test runs the private slots in turn, and numbers() once
// for each row that numbers_data() adds. The expected texts are exact, so a change of format or
// colour has to be made here as well.
class tst_programtexts : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void styles();
    void workingAndPaperShareTheirTable();
};

void tst_programtexts::numbers_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("operand");
    QTest::newRow("zero") << 0LL << "0" << "0";
    QTest::newRow("positive") << 5853LL << "5853" << "5853";
    // The expected sign is U+2212, not the ASCII hyphen; only the operand form takes brackets.
    QTest::newRow("negative") << -5LL << "−5" << "(−5)";
    // Beyond the 32-bit range, so narrowing to int on the way would change the digits.
    QTest::newRow("64-bit") << -9000000000LL << "−9000000000" << "(−9000000000)";
}

void tst_programtexts::numbers()
{
    QFETCH(qlonglong, value);
    QFETCH(QString, number);
    QFETCH(QString, operand);
    QCOMPARE(ProgramTexts::number(value), number);
    QCOMPARE(ProgramTexts::operand(value), operand);
    QVERIFY(ProgramTexts::isMinus(QLatin1Char('-')));
    QVERIFY(ProgramTexts::isMinus(ProgramTexts::minusSign()));
    // U+2013, the en dash, looks much like a minus but must not count as one.
    QVERIFY(!ProgramTexts::isMinus(QChar(0x2013)));
}

// The colours of an accepted and a refused prime are the form's own.
void tst_programtexts::styles()
{
    QCOMPARE(QLatin1String(ProgramTexts::acceptedStyle), QLatin1String("color: rgb(50, 205, 50)"));
    QCOMPARE(QLatin1String(ProgramTexts::rejectedStyle), QLatin1String("color: rgb(250, 0, 0)"));
}

// The working window and the report set the same table; only the look of
// its powers differs: copyable in the window, raised on paper.
void tst_programtexts::workingAndPaperShareTheirTable()
{
    WorkingText text;
    text.table({ QStringLiteral("i"), QStringLiteral("x") },
               { { QStringLiteral("0"), QStringLiteral("2^{30}") } });
    const QString tip = text.richText(QString(), 14, {});
    const QString paper = text.paperText();
    // A failed check leaves the slot at once, so paper goes unchecked if tip fails.
    for (const QString &html : { tip, paper }) {
        QVERIFY2(html.startsWith(QLatin1String("<table border=\"1\" cellspacing=\"0\" "
                                               "cellpadding=\"2\"><thead><tr><th align=\"right\">i"
                                               "</th>")),
                 qPrintable(html));
        QVERIFY(html.endsWith(QLatin1String("</td></tr></table>")));
    }
    QVERIFY2(paper.contains(QLatin1String("2<sup>30</sup>")), qPrintable(paper));
    // The braces only group the exponent: 2^{30} comes out as 2^30.
    QVERIFY2(tip.contains(QLatin1String("2^30")), qPrintable(tip));
}

QTEST_GUILESS_MAIN(tst_programtexts)
#include "tst_programtexts.moc"
