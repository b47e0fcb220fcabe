// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "aboutbox.h"
#include "drawseed.h"
#include "version.h"

#include <QtTest>
#include <QtWidgets>

#include <optional>

Q_DECLARE_METATYPE(std::optional<uint>)

// «О программе», read as the student sees it and closed from the keyboard.
class tst_aboutbox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void namesVersionLicencesAndSeed_data();
    void namesVersionLicencesAndSeed();

private:
    struct Seen
    {
        QString title;
        QString text;
        QString details;
        Qt::TextInteractionFlags flags;
        bool closedByEscape = false;
    };
    Seen showAndClose();
};

void tst_aboutbox::cleanup()
{
    setDrawSeed(std::nullopt);
}

// Shows the box, which waits for the student, and reads it from a timer
// that runs inside the box's own event loop; Escape then closes it.
tst_aboutbox::Seen tst_aboutbox::showAndClose()
{
    QWidget window;
    window.show();
    Seen seen;
    QTimer::singleShot(0, &window, [&seen] {
        auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = QTextDocumentFragment::fromHtml(box->text()).toPlainText();
        seen.details = box->detailedText();
        seen.flags = box->textInteractionFlags();
        QTest::keyClick(box, Qt::Key_Escape);
        seen.closedByEscape = !box->isVisible();
        if (box->isVisible())
            box->done(0);
    });
    showAbout(&window);
    return seen;
}

void tst_aboutbox::namesVersionLicencesAndSeed_data()
{
    QTest::addColumn<std::optional<uint>>("seed");
    QTest::addColumn<QString>("seedLine");

    QTest::newRow("clock") << std::optional<uint>() << QStringLiteral("Начальное число: по часам");
    QTest::newRow("guide's seed") << std::optional<uint>(
            20894) << QStringLiteral("Начальное число: 20894 (задано преподавателем)");
    // A teacher's 0 is a seed, not "no seed".
    QTest::newRow("zero") << std::optional<uint>(0)
                          << QStringLiteral("Начальное число: 0 (задано преподавателем)");
    QTest::newRow("largest") << std::optional<uint>(
            4294967295u) << QStringLiteral("Начальное число: 4294967295 (задано преподавателем)");
}

void tst_aboutbox::namesVersionLicencesAndSeed()
{
    QFETCH(std::optional<uint>, seed);
    QFETCH(QString, seedLine);

    setDrawSeed(seed);
    const Seen seen = showAndClose();
    QVERIFY2(!seen.text.isEmpty(), "no about box was shown");
    QVERIFY(seen.closedByEscape);
    QCOMPARE(seen.title, QStringLiteral("О программе"));

    const QStringList lines = seen.text.split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(seedLine), qPrintable(seen.text));
    const QStringList wanted {
        QStringLiteral("Криптосистема Пэйе"),
        QStringLiteral("Версия " PAILLIER_VERSION),
        QStringLiteral("Лицензия MIT"),
        PAILLIER_CARRY_FONTS ? QStringLiteral("Шрифты: PT Sans")
                             : QStringLiteral("Шрифты системы: PT Sans"),
        QStringLiteral("PT Sans © 2009 ParaType Ltd., ParaType Free Font License"),
        QStringLiteral("Lato © 2010–2014 Łukasz Dziedzic, SIL Open Font License 1.1")
    };
    for (const QString &part : wanted)
        QVERIFY2(seen.text.contains(part), qPrintable(part));
    QVERIFY(seen.flags.testFlag(Qt::TextSelectableByMouse));
    QVERIFY(seen.flags.testFlag(Qt::TextSelectableByKeyboard));

    // The full licence texts travel with the fonts: in the program when it
    // carries them, in the system's font packages when it does not.
    if (PAILLIER_CARRY_FONTS) {
        QVERIFY(seen.details.contains(QLatin1String("ParaType Ltd grants you the right")));
        QVERIFY(seen.details.contains(QLatin1String("SIL OPEN FONT LICENSE\nVersion 1.1")));
    } else {
        QCOMPARE(seen.details, QString());
    }
}

QTEST_MAIN(tst_aboutbox)
#include "tst_aboutbox.moc"
