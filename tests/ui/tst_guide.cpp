// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "guidewindow.h"

#include <QtTest>
#include <QtWidgets>

// The student guide as the program shows it, and as the README links it.
class tst_guide : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheGuide_data();
    void showsTheGuide();
    void headingsAreRendered();
    void secondCallRaisesTheSameWindow();
    void keyboardSelectsAndCloses();
    void readmeLinksTheGuide();

private:
    GuideWindow *openGuide();
    QTextBrowser *browser(GuideWindow *guide);

    QWidget *parent = nullptr;
};

void tst_guide::init()
{
    parent = new QWidget;
    parent->show();
    QVERIFY(QTest::qWaitForWindowActive(parent));
}

void tst_guide::cleanup()
{
    delete parent;
}

GuideWindow *tst_guide::openGuide()
{
    showGuide(parent);
    const auto guides = parent->findChildren<GuideWindow *>();
    return guides.size() == 1 ? guides.first() : nullptr;
}

QTextBrowser *tst_guide::browser(GuideWindow *guide)
{
    return guide ? guide->findChild<QTextBrowser *>() : nullptr;
}

void tst_guide::showsTheGuide_data()
{
    QTest::addColumn<QString>("line");

    // Markdown's code spans and emphasis leave the words and drop the marks.
    QTest::newRow("step 1") << QStringLiteral("Получатель. Введите простое число p < 100: 7.");
    QTest::newRow("step 7") << QStringLiteral("P(M) = g^M · k^n mod n², здесь 167.");
    QTest::newRow("teacher's command") << QStringLiteral("paillier --seed 20894");
    QTest::newRow("keyboard") << QStringLiteral("Ctrl+Tab или Ctrl+PgDown — следующая вкладка");
    QTest::newRow("last line") << QStringLiteral("закрыть программу.");
}

void tst_guide::showsTheGuide()
{
    QFETCH(QString, line);

    GuideWindow *guide = openGuide();
    QVERIFY(guide);
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    QCOMPARE(guide->windowTitle(), QStringLiteral("Руководство"));
    QVERIFY(!guide->isModal());
    QVERIFY(!QApplication::activeModalWidget());

    // Lines wrapped in the source join into one paragraph on screen.
    const QString shown = browser(guide)->toPlainText().simplified();
    QVERIFY2(shown.contains(line), qPrintable(shown.left(300)));
    QVERIFY(!shown.contains(QLatin1String("**")));
    QVERIFY(!shown.contains(QLatin1Char('`')));
}

// The subsections are headings a reader can find, not "###" in the text.
void tst_guide::headingsAreRendered()
{
    QTextBrowser *view = browser(openGuide());
    QVERIFY(view);
    QStringList headings;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
    }
    const QStringList expected { "Установка",
                                 "Упражнение: девять шагов на примере p = 7, q = 11",
                                 "Преподавателю: одни и те же числа у всей группы",
                                 "Свои числа",
                                 "Для преподавателя: варианты для группы",
                                 "Цвета и вкладки",
                                 "Клавиатура",
                                 "С программой чтения с экрана (Orca)" };
    QCOMPARE(headings, expected);
    QVERIFY(!view->toPlainText().contains(QLatin1String("###")));
}

void tst_guide::secondCallRaisesTheSameWindow()
{
    GuideWindow *first = openGuide();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->showMinimized();
    QTRY_VERIFY(first->isMinimized());

    QCOMPARE(openGuide(), first);
    QVERIFY(first->isVisible());
    QVERIFY(!first->isMinimized());

    // Closed, it is gone; the next call opens a fresh one.
    QPointer<GuideWindow> closed = first;
    first->close();
    QTRY_VERIFY(!closed);
    GuideWindow *again = openGuide();
    QVERIFY(again);
    QVERIFY(again->isVisible());
}

void tst_guide::keyboardSelectsAndCloses()
{
    GuideWindow *guide = openGuide();
    QTextBrowser *view = browser(guide);
    QVERIFY(view);
    // A dialog shares its parent's activation, so wait for the guide itself
    // to be the active window, as a desktop makes a newly opened one.
    QTRY_COMPARE(QApplication::activeWindow(), guide);
    QVERIFY(view->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QVERIFY(view->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QVERIFY(!view->accessibleName().isEmpty());

    // The guide takes the keys at once: no click needed before selecting.
    QVERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(view->textCursor().hasSelection());
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->textCursor().selectedText().size(), view->toPlainText().size());

    QPointer<GuideWindow> open = guide;
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!open);
    QVERIFY(parent->isVisible());
}

// The guide is written once, in docs/guide.ru.md: the README's section for
// students links that file, the very one the program shows, and holds no
// copy of it that could drift.
void tst_guide::readmeLinksTheGuide()
{
    QFile readme(QStringLiteral(PAILLIER_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString heading = QStringLiteral("\n## Для студентов\n");
    QCOMPARE(text.count(heading), 1);
    const int from = text.indexOf(heading) + heading.size();
    const int next = text.indexOf(QLatin1String("\n## "), from);
    const QString section = text.mid(from, next < 0 ? -1 : next - from);
    QVERIFY2(section.contains(QLatin1String("](docs/guide.ru.md)")), qPrintable(section));

    QFile linked(QStringLiteral(PAILLIER_SOURCE_DIR "/docs/guide.ru.md"));
    QVERIFY(linked.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(linked.readAll());
    QCOMPARE(guide, GuideWindow::guideText());

    const QStringList lines = guide.split(QLatin1Char('\n'));
    int headings = 0;
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("### ")))
            continue;
        ++headings;
        QVERIFY2(!text.contains(QLatin1Char('\n') + line + QLatin1Char('\n')),
                 qPrintable(QStringLiteral("the README copies the guide's «%1»").arg(line)));
    }
    QVERIFY(headings > 3);
}

QTEST_MAIN(tst_guide)
#include "tst_guide.moc"
