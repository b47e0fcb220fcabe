// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "qttranslations.h"

#include <QtTest>
#include <QtWidgets>

#include <algorithm>

namespace {

bool hasCyrillic(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

// Qt's own texts in the window, in a locale that is not Russian: the entries'
// context menus speak Russian, as the window around them does.
class tst_qttranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contextMenu_data();
    void contextMenu();
    void missingTranslations();

private:
    QStringList rightClickMenu(QLineEdit *entry);

    QTranslator qtTexts;
};

void tst_qttranslations::initTestCase()
{
    QVERIFY2(QLocale::system().language() != QLocale::Russian,
             "run in a locale that is not Russian, such as LC_ALL=C");
    QVERIFY2(loadQtTranslations(qtTexts),
             qPrintable(QStringLiteral("no Qt translations in %1: scripts/setup-deps --tests "
                                       "installs qttranslations5-l10n and qt6-translations-l10n")
                                .arg(qtTranslationsFolder())));
    QVERIFY(QCoreApplication::installTranslator(&qtTexts));
}

void tst_qttranslations::contextMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("actions");
    // The program's own actions, before Qt's.
    QTest::addColumn<QStringList>("own");

    // Qt's English texts, which its translations are looked up by.
    const QStringList editable {
        "&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"
    };
    QTest::newRow("p") << QStringLiteral("pLineEdit") << 0 << editable << QStringList();
    QTest::newRow("read-only cipher text")
            << QStringLiteral("resultCryptLineEdit") << 1 << QStringList { "&Copy", "Select All" }
            << QStringList { QString::fromUtf8("Показать ход вычислений") };
}

// The menu that a right-click opens lists Qt's actions in Qt's own Russian,
// read from its translations, not English.
void tst_qttranslations::contextMenu()
{
    QFETCH(QString, entry);
    QFETCH(int, tab);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, own);

    MainWindow window;
    window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *lineEdit = window.findChild<QLineEdit *>(entry);
    QVERIFY(lineEdit);
    QVERIFY(lineEdit->isVisible());

    QStringList russian = own;
    for (const QString &english : actions) {
        const QString text = qtTexts.translate("QLineEdit", english.toLatin1().constData());
        QVERIFY2(hasCyrillic(text), qPrintable(english + QLatin1String(" -> ") + text));
        QVERIFY(text != english);
        russian.append(text);
    }
    QCOMPARE(rightClickMenu(lineEdit), russian);
}

// Where Qt's translations are not installed, nothing is loaded and Qt's
// English stays.
void tst_qttranslations::missingTranslations()
{
    const QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QTranslator translator;
    QVERIFY(!loadQtTranslations(translator, empty.path()));
    QVERIFY(translator.isEmpty());
}

// The actions of the menu that a right-click on the entry opens, without
// their shortcuts. The menu runs its own event loop; it is read and closed
// from there.
QStringList tst_qttranslations::rightClickMenu(QLineEdit *entry)
{
    QStringList texts;
    QTimer reader;
    reader.setSingleShot(true);
    connect(&reader, &QTimer::timeout, [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
        }
        menu->close();
    });
    reader.start(0);
    // Where the window is smaller than its form, the student scrolls to
    // the entry first.
    QWidget *window = entry->window();
    if (auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("formScrollArea"))) {
        const QPoint middle = entry->mapTo(scroll->widget(), entry->rect().center());
        scroll->ensureVisible(middle.x(), middle.y());
    }
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      entry->mapTo(window, entry->rect().center()));
    return texts;
}

QTEST_MAIN(tst_qttranslations)
#include "tst_qttranslations.moc"
