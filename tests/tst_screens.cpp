#include "mainwindow.h"
#include "paillier.h"

#include <QtTest>
#include <QtWidgets>

// The window on the screens and machines of students: ctest runs this once
// at Qt's scale factor 1 and once at 2 (QT_SCALE_FACTOR), each time with a
// font configuration that holds no font at all, so that only the face the
// program carries can draw its texts.
class tst_screens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void onlyTheEmbeddedFaceIsThere();
    void captionsFit_data();
    void captionsFit();
    void picturesMatchTheScreen_data();
    void picturesMatchTheScreen();

private:
    MainWindow *window = nullptr;
    QTabWidget *tabs = nullptr;
};

namespace {

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

void tst_screens::initTestCase()
{
    window = new MainWindow;
    tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    // The third tab is laid out only once it can be shown.
    tabs->setTabEnabled(2, true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(969, 526));
}

void tst_screens::cleanupTestCase()
{
    delete window;
}

void tst_screens::onlyTheEmbeddedFaceIsThere()
{
    // Qt's font configuration names its three generic families whatever the
    // fonts; behind them stands no font of their own.
    QStringList families = QFontDatabase().families();
    for (const char *generic : { "Monospace", "Sans Serif", "Serif" })
        families.removeOne(QLatin1String(generic));
    QCOMPARE(families, QStringList { QStringLiteral("PT Sans") });
    const QStringList styles = QFontDatabase().styles(families.first());
    QVERIFY2(styles.contains(QStringLiteral("Regular")) && styles.contains(QStringLiteral("Bold")),
             qPrintable(styles.join(QStringLiteral(", "))));
    QFile licence(QStringLiteral(":/fonts/LICENSE.txt"));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QVERIFY(licence.readAll().contains("ParaType"));
}

void tst_screens::captionsFit_data()
{
    QTest::addColumn<int>("tab");
    for (int i = 0; i < tabs->count(); ++i)
        QTest::newRow(qPrintable(tabs->tabText(i))) << i;
}

// Every text of a label or a button fits its box at the window's smallest
// size, where the form's fixed widths were chosen.
void tst_screens::captionsFit()
{
    QFETCH(int, tab);
    tabs->setCurrentIndex(tab);
    QApplication::processEvents();
    QWidget *page = tabs->widget(tab);

    int checked = 0;
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        // The space that ends "p = " and its like shows no ink; it may go.
        const int needed =
                label->fontMetrics().horizontalAdvance(withoutTrailingSpaces(label->text()));
        const int room = label->contentsRect().width();
        QVERIFY2(needed <= room,
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                    .arg(label->text())
                                    .arg(needed)
                                    .arg(room)));
        ++checked;
    }
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int needed = button->fontMetrics().horizontalAdvance(button->text());
        const int room = button->style()
                                 ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                                 .width();
        QVERIFY2(needed <= room,
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                    .arg(button->text())
                                    .arg(needed)
                                    .arg(room)));
        ++checked;
    }
    QVERIFY(checked >= 5);
}

void tst_screens::picturesMatchTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("firstHomoLabel") << "first" << QSize(356, 29);
    QTest::newRow("firstHomoLabel_2") << "second" << QSize(473, 29);
    QTest::newRow("firstHomoLabel_5") << "thrid" << QSize(210, 29);
    QTest::newRow("firstHomoLabel_6") << "four" << QSize(292, 29);
    QTest::newRow("firstHomoLabel_7") << "five" << QSize(162, 25);
    QTest::newRow("firstHomoLabel_8") << "six" << QSize(200, 25);
}

// On a screen of twice the density each picture is the one drawn for it,
// shown at the same logical size; on an ordinary screen it stays the 1x
// picture.
void tst_screens::picturesMatchTheScreen()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    const qreal ratio = window->devicePixelRatioF();
    QVERIFY(ratio == 1 || ratio == 2);
    auto *label = window->findChild<QLabel *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(label);
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size() / shown.devicePixelRatio(), size);
    const QString path = QStringLiteral(":/%1%2.png").arg(name, ratio == 2 ? "@2x" : "");
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(path).convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(tst_screens)

#include "tst_screens.moc"
