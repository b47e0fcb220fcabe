// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classvariants.h"
#include "drawseed.h"
#include "mainwindow.h"
#include "report.h"
#include "windowdriver.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

// «Открыть вариант…» through the real window: a student types the code of
// a task sheet, the window holds the sheet's numbers and the pack's answers,
// and the report says which variant it is and whether the numbers still are.
class tst_variantwindow : public QObject, private WindowDriver
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openedVariantIsTheCsvRow();
    void verdictAsTheCodeIsTyped_data();
    void verdictAsTheCodeIsTyped();
    void badCodeChangesNothing();
    void drawsAreNotTouched();
    void reportNamesTheVariant();

private:
    QDialog *openDialog();
    void openCode(const QString &code);
    QPushButton *ok(QDialog *dialog) const;

    std::unique_ptr<MainWindow> window;
};

namespace {

const uint packSeed = 4321;
const QStringList names = { QStringLiteral("Иванов Иван"), QStringLiteral("Петрова Анна"),
                            QStringLiteral("Ли") };

// The pack's CSV as a teacher's spreadsheet reads it, header to cell: the
// window is held against the file, not against the code that wrote it.
QVector<QMap<QString, QString>> csvRows()
{
    const QString csv = QString::fromUtf8(variantsCsv(classVariants(packSeed, names)).mid(3));
    QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList header = lines.takeFirst().split(QLatin1Char(','));
    QVector<QMap<QString, QString>> rows;
    for (const QString &line : lines) {
        // None of these names holds a comma or a quote.
        const QStringList cells = line.split(QLatin1Char(','));
        QMap<QString, QString> row;
        for (int i = 0; i < header.size(); ++i)
            row[header.at(i)] = cells.value(i);
        rows.append(row);
    }
    return rows;
}

} // namespace

void tst_variantwindow::init()
{
    state = PaillierState();
    window = std::make_unique<MainWindow>();
    setWindow(window.get());
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_variantwindow::cleanup()
{
    window.reset();
    setDrawSeed(std::nullopt);
}

// Ctrl+O, as a student opens it.
QDialog *tst_variantwindow::openDialog()
{
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    for (QDialog *dialog : window->findChildren<QDialog *>()) {
        if (dialog->isVisible() && dialog->objectName() == QLatin1String("variantDialog"))
            return dialog;
    }
    return nullptr;
}

QPushButton *tst_variantwindow::ok(QDialog *dialog) const
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

void tst_variantwindow::openCode(const QString &code)
{
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("codeEntry")), code);
    QVERIFY(ok(dialog)->isEnabled());
    QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("codeEntry")), Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
}

// Over numbers typed before and λ as φ(n): every entry holds the row's
// number, and every result the window shows is the row's answer.
void tst_variantwindow::openedVariantIsTheCsvRow()
{
    type("pLineEdit", QStringLiteral("7"));
    type("qLineEdit", QStringLiteral("11"));
    click("generateGPushButton");
    type("cryptedPLineEdit", QStringLiteral("5"));
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("λ = φ(n) = (p − 1)(q − 1)"))
            action->trigger();
    }
    QCOMPARE(window->exercise().lambdaForm(), LambdaForm::Totient);

    const QMap<QString, QString> row = csvRows().at(2);
    openCode(row["code"]);

    const std::pair<const char *, const char *> entries[] = {
        { "pLineEdit", "p" },        { "qLineEdit", "q" },   { "messageMLineEdit", "M" },
        { "cryptedPLineEdit", "C" }, { "rLineEdit", "r" },   { "pMlineEdit", "PM" },
        { "pM1LineEdit", "PM" },     { "pM2LineEdit", "C" }, { "resultCryptLineEdit", "PM" },
    };
    for (const auto &[name, column] : entries)
        QCOMPARE(entry(name)->text(), row[QLatin1String(column)]);
    const std::pair<const char *, QString> results[] = {
        { "label_13", row["g"] },
        { "resultKLabel", row["k"] },
        { "openKeyLabel", QStringLiteral("(%1, %2)").arg(row["n"], row["g"]) },
        { "closeKeyLabel", QStringLiteral("(%1, %2)").arg(row["mu"], row["lambda"]) },
        { "decryptedLabel", row["DC"] },
        { "first2resultLabel", row["DPMr"] },
        { "first3resultLabel", row["rM"] },
        { "label_47", row["DPMC"] },
        { "label_49", row["MDC"] },
    };
    for (const auto &[label, value] : results)
        QCOMPARE(text(label), value);
    // The sheet asks for the properties: their tab is open, and λ is the
    // sheet's again, in the menu too.
    QVERIFY(widget<QTabWidget>("tabWidget")->isTabEnabled(2));
    QCOMPARE(window->exercise().lambdaForm(), LambdaForm::Lcm);
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("λ = НОК(p − 1, q − 1)"))
            QVERIFY(action->isChecked());
    }
    QVERIFY(window->statusBar()->currentMessage().contains(row["code"]));
    QVERIFY(widget<QPushButton>("generateGPushButton")->isEnabled());
}

void tst_variantwindow::verdictAsTheCodeIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("valid");
    const QString code = csvRows().at(0)["code"];
    QString slip = code;
    // Any other character of the code's alphabet in the first place.
    slip[0] = code.at(0) == QLatin1Char('2') ? QLatin1Char('3') : QLatin1Char('2');
    QTest::newRow("nothing yet") << QString()
                                 << QStringLiteral("введите код варианта с листа задания: 10 "
                                                   "знаков")
                                 << false;
    QTest::newRow("half") << code.left(5) << QStringLiteral("код короче: введено знаков 5 из 10")
                          << false;
    QTest::newRow("a letter O") << QStringLiteral("O")
                                << QStringLiteral("знака «O» (1-й знак) в кодах нет: в них только "
                                                  "цифры 2–9 и латинские буквы, кроме I, L и O")
                                << false;
    QTest::newRow("one character changed")
            << slip
            << QStringLiteral("код с ошибкой: последний, проверочный знак не сходится с "
                              "остальными — сверьте код с листом")
            << false;
    const QMap<QString, QString> row = csvRows().at(0);
    QTest::newRow("the sheet's code")
            << code.toLower()
            << QStringLiteral("вариант 1 (начальное число %1): p = %2, q = %3, g = %4, "
                              "k = %5, M = %6, C = %7, r = %8")
                       .replace(QLatin1String(" = "), QStringLiteral("\u00a0=\u00a0"))
                       .arg(packSeed)
                       .arg(row["p"], row["q"], row["g"], row["k"], row["M"], row["C"], row["r"])
            << true;
}

// The verdict under the entry follows each keystroke; OK only for a code
// that reads.
void tst_variantwindow::verdictAsTheCodeIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QFETCH(bool, valid);
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("codeEntry")), typed);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("codeVerdict"))->text(), verdict);
    QCOMPARE(ok(dialog)->isEnabled(), valid);
    dialog->reject();
}

// Return on a mistyped code leaves the dialog open, and cancelling it
// leaves every entry as it was.
void tst_variantwindow::badCodeChangesNothing()
{
    type("pLineEdit", QStringLiteral("7"));
    type("messageMLineEdit", QStringLiteral("5"));
    QString slip = csvRows().at(1)["code"];
    slip[4] = slip.at(4) == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    auto *codeEntry = dialog->findChild<QLineEdit *>(QStringLiteral("codeEntry"));
    QTest::keyClicks(codeEntry, slip);
    QTest::keyClick(codeEntry, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QTest::keyClick(codeEntry, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(entry("pLineEdit")->text(), QStringLiteral("7"));
    QCOMPARE(entry("qLineEdit")->text(), QString());
    QCOMPARE(entry("messageMLineEdit")->text(), QStringLiteral("5"));
    QVERIFY(!window->exercise().keyExists());
    QVERIFY(!window->exercise().variantStanding().opened());
}

// A teacher's seed draws the same g after a variant as without one: the
// variant draws nothing.
void tst_variantwindow::drawsAreNotTouched()
{
    const QMap<QString, QString> row = csvRows().at(0);
    setDrawSeed(20894);
    openCode(row["code"]);
    click("generateGPushButton");
    const QString afterVariant = text("label_13");

    init();
    setDrawSeed(20894);
    type("pLineEdit", row["p"]);
    type("qLineEdit", row["q"]);
    click("generateGPushButton");
    QCOMPARE(text("label_13"), afterVariant);
}

// The report's page 1 and its file's name say the variant and its code; a
// number typed over says the numbers are no longer the variant's.
void tst_variantwindow::reportNamesTheVariant()
{
    const QMap<QString, QString> row = csvRows().at(1);
    const QString code = row["code"];
    openCode(code);
    QVERIFY(Report(window->exercise())
                    .document()
                    .toPlainText()
                    .contains(QStringLiteral("Вариант 2, код %1: числа в окне — числа этого "
                                             "варианта.")
                                      .arg(code)));

    // «Чей отчёт» has the variant filled in, name and group left to type.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QDialog *author = window->findChild<QDialog *>(QStringLiteral("authorDialog"));
    QVERIFY(author && author->isVisible());
    QCOMPARE(author->findChild<QLineEdit *>(QStringLiteral("variantEntry"))->text(),
             QStringLiteral("2 (%1)").arg(code));
    QCOMPARE(author->findChild<QLineEdit *>(QStringLiteral("nameEntry"))->text(), QString());
    const ReportAuthor typed =
            ReportAuthor { QStringLiteral("Петрова Анна"), QString(),
                           author->findChild<QLineEdit *>(QStringLiteral("variantEntry"))->text() };
    author->reject();
    QVERIFY(Report::fileName(typed, QDate(2026, 12, 18))
                    .contains(QStringLiteral("вариант 2 (%1)").arg(code)));

    retype("rLineEdit", QString::number(row["r"].toInt() + 1));
    retype("messageMLineEdit",
           row["M"] == QLatin1String("3") ? QStringLiteral("4") : QStringLiteral("3"));
    const QString page = Report(window->exercise()).document().toPlainText();
    QVERIFY2(page.contains(QStringLiteral("Числа в окне уже не те, что в варианте 2 (код %1): "
                                          "изменены M, r.")
                                   .arg(code)),
             qPrintable(page.left(600)));
    QVERIFY(!page.contains(QStringLiteral("числа этого варианта")));
}

QTEST_MAIN(tst_variantwindow)
#include "tst_variantwindow.moc"
