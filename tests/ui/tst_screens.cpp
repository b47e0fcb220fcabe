// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "paillier.h"
#include "programfaces.h"
#include "qttranslations.h"
#include "windowdriver.h"

#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <memory>
#include <utility>

// The window on the screens and machines of students: ctest runs this once
// at Qt's scale factor 1 and once at 2 (QT_SCALE_FACTOR), each time with a
// font configuration that holds no font but the program's own (none at all
// when it carries them, the system's PT Sans and Lato when it does not), so
// that only those faces can draw its texts; and its checks of the glyphs
// once more with the machine's fonts, which must not take their place.
class tst_screens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void onlyTheProgramFacesAreThere();
    void captionsFit_data();
    void captionsFit();
    void picturesMatchTheScreen_data();
    void picturesMatchTheScreen();
    void greekSitsWithItsText();
    void everyShownCharacterHasAGlyph();
    void windowFitsTheScreen();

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

// A text as the student sees it, with the font that draws it.
struct ShownText
{
    QString text;
    QFont font;
    QString where;
};

// Every text the window shows at this moment, each with the font its widget
// resolves: captions, entries, tab titles, tooltips (drawn in the tooltip's
// own font) and what a screen reader is given.
void collectTexts(QWidget *window, QList<ShownText> &shown)
{
    const auto add = [&shown](const QString &text, const QFont &font, const QString &where) {
        if (!text.isEmpty())
            shown.append({ text, font, where });
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        const QString name = widget->objectName();
        if (widget->isWindow())
            add(widget->windowTitle(), widget->font(), name + QStringLiteral(" title"));
        add(widget->toolTip(), QToolTip::font(), name + QStringLiteral(" tooltip"));
        add(widget->accessibleName(), widget->font(), name + QStringLiteral(" name"));
        add(widget->accessibleDescription(), widget->font(), name + QStringLiteral(" description"));
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text(), label->font(), name);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text(), button->font(), name);
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            add(edit->text(), edit->font(), name);
            add(edit->placeholderText(), edit->font(), name);
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i), tabs->tabBar()->font(), name + QStringLiteral(" tab"));
                add(tabs->tabToolTip(i), QToolTip::font(), name + QStringLiteral(" tab tooltip"));
            }
        }
    }
}

// What is drawn of a text: a tooltip's markup is not, nor are line breaks
// and tabs (a menu action's shortcut stands after a tab).
QVector<uint> drawnCharacters(const QString &text)
{
    QString plain = text;
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        plain = document.toPlainText();
    }
    QVector<uint> drawn;
    for (uint c : plain.toUcs4()) {
        if (c >= 0x20 && c != QChar::ParagraphSeparator && c != QChar::LineSeparator)
            drawn.append(c);
    }
    return drawn;
}

// The face that draws the character at the index of a text in a font.
QGlyphRun glyphAt(const QString &text, int index, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns(index, 1).value(0);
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
    const QSize room = window->screen()->availableGeometry().size();
    QCOMPARE(window->size(),
             QSize(969, 526 + window->menuBar()->sizeHint().height()).boundedTo(room));
}

void tst_screens::cleanupTestCase()
{
    delete window;
}

void tst_screens::onlyTheProgramFacesAreThere()
{
    QCOMPARE(QApplication::font().family(), QStringLiteral("PT Sans"));
    // Qt's font configuration names its three generic families whatever the
    // fonts; behind them stands no font of their own.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringList families = QFontDatabase::families();
#else
    QStringList families = QFontDatabase().families();
#endif
    for (const char *generic : { "Monospace", "Sans Serif", "Serif" })
        families.removeOne(QLatin1String(generic));
    QCOMPARE(families, (QStringList { QStringLiteral("Lato"), QStringLiteral("PT Sans") }));
    for (const QString &family : families) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const QStringList styles = QFontDatabase::styles(family);
#else
        const QStringList styles = QFontDatabase().styles(family);
#endif
        QVERIFY2(styles.contains(QStringLiteral("Regular"))
                         && styles.contains(QStringLiteral("Bold")),
                 qPrintable(family + QStringLiteral(": ") + styles.join(QStringLiteral(", "))));
    }

    const QStringList carried = QDir(QStringLiteral(":/fonts")).entryList(QDir::Files);
    if (!PAILLIER_CARRY_FONTS) {
        // Those are the system's files; no copy of them, nor of their
        // licences, is compiled in.
        QCOMPARE(carried, QStringList());
        return;
    }
    // Each face goes with its licence, and the package's copyright file
    // names it.
    const QHash<QString, QByteArray> licences = {
        { QStringLiteral("PTSans"), "ParaType Free Font License" },
        { QStringLiteral("Lato"), "SIL Open Font License" },
    };
    QFile copyrightFile(QStringLiteral(PAILLIER_SOURCE_DIR "/packaging/copyright"));
    QVERIFY(copyrightFile.open(QIODevice::ReadOnly));
    const QByteArray copyright = copyrightFile.readAll();
    const QStringList faces =
            QDir(QStringLiteral(":/fonts")).entryList({ QStringLiteral("*.ttf") });
    QCOMPARE(faces.size(), 4);
    for (const QString &face : faces) {
        const QString maker = face.section(QLatin1Char('-'), 0, 0);
        QVERIFY2(licences.contains(maker), qPrintable(face));
        QFile licence(maker == QLatin1String("PTSans")
                              ? QStringLiteral(":/fonts/LICENSE.txt")
                              : QStringLiteral(":/fonts/LICENSE-%1.txt").arg(maker));
        QVERIFY2(licence.open(QIODevice::ReadOnly), qPrintable(licence.fileName()));
        const QByteArray text = licence.readAll();
        QVERIFY2(text.contains(face.toLatin1()) && text.contains(licences.value(maker)),
                 qPrintable(licence.fileName()));
        QVERIFY2(copyright.contains("resources/fonts/" + face.toLatin1()), qPrintable(face));
    }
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

// λ comes from the second face, μ from PT Sans: side by side they must not
// differ in size or weight. The window's 12 pt are 16 pixels, PT Sans's
// x-height 8 of them and its capitals 11: 3 % of the x-height is a quarter
// of a pixel at scale 1 and half of one at scale 2, finer than the pixel
// grid draws; λ rises to the ascenders, which a face sets a little above its
// capitals, so its top may stand 5 % off them. The faces a desktop falls
// back on miss both by far: the x-heights of DejaVu Sans and Noto Sans are
// 9 % and 7 % above PT Sans's, their λ 9 % above its capitals.
void tst_screens::greekSitsWithItsText()
{
    // The caption "Закрытый ключ (μ, λ)".
    const QChar lambdaLetter(0x03bb);
    const QChar muLetter(0x03bc);
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    const auto found = std::find_if(labels.cbegin(), labels.cend(), [&](const QLabel *label) {
        return label->text().contains(lambdaLetter) && label->text().contains(muLetter);
    });
    QVERIFY(found != labels.cend());
    const QLabel *label = *found;
    const QString text = label->text();
    const int lambdaAt = text.indexOf(lambdaLetter);
    const int muAt = text.indexOf(muLetter);

    for (const bool bold : { false, true }) {
        QFont font = label->font();
        font.setBold(bold);
        const QGlyphRun lambda = glyphAt(text, lambdaAt, font);
        const QGlyphRun mu = glyphAt(text, muAt, font);
        QCOMPARE(lambda.glyphIndexes().size(), 1);
        QCOMPARE(mu.glyphIndexes().size(), 1);
        QVERIFY2(lambda.glyphIndexes().first() != 0, "λ is drawn as a box");
        QVERIFY2(mu.glyphIndexes().first() != 0, "μ is drawn as a box");
        QCOMPARE(lambda.rawFont().pixelSize(), mu.rawFont().pixelSize());
        // Measured on the outlines at an em of 1000 pixels, so that the
        // small size's rounding to whole pixels does not hide a difference.
        QRawFont lambdaFace = lambda.rawFont();
        QRawFont muFace = mu.rawFont();
        lambdaFace.setPixelSize(1000);
        muFace.setPixelSize(1000);
        QCOMPARE(lambdaFace.weight(), muFace.weight());
        QCOMPARE(lambdaFace.style(), muFace.style());

        const qreal xHeight = muFace.xHeight();
        QVERIFY2(qAbs(lambdaFace.xHeight() - xHeight) <= 0.03 * xHeight,
                 qPrintable(QStringLiteral("x-height of λ's face %1 ‰ of the em, of μ's %2 ‰")
                                    .arg(lambdaFace.xHeight())
                                    .arg(xHeight)));
        const qreal top = -lambdaFace.boundingRect(lambda.glyphIndexes().first()).top();
        const qreal capitals = muFace.capHeight();
        QVERIFY2(qAbs(top - capitals) <= 0.05 * capitals,
                 qPrintable(QStringLiteral("λ rises %1 ‰ of the em, the capitals %2 ‰")
                                    .arg(top)
                                    .arg(capitals)));
    }
}

// Drives a window through the worked example, the refused pairs and the
// refused keystrokes, gathering every text, tooltip, status message and menu
// entry it shows on the way; each character must be in the faces the
// program draws with, and in the font that the widget drawing it resolves.
void tst_screens::everyShownCharacterHasAGlyph()
{
    // Qt's texts in Russian, as the program's main() has them.
    QTranslator qtTexts;
    if (loadQtTranslations(qtTexts))
        QCoreApplication::installTranslator(&qtTexts);
    else
        qWarning("Qt's Russian texts are not installed; the context menu is checked in English");

    state = PaillierState();
    auto driven = std::make_unique<MainWindow>();
    WindowDriver driver(driven.get());
    driven->show();
    QVERIFY(QTest::qWaitForWindowExposed(driven.get()));

    QList<ShownText> shown;
    int messages = 0;
    QStatusBar *statusBar = driven->statusBar();
    connect(statusBar, &QStatusBar::messageChanged, this, [&](const QString &message) {
        if (message.isEmpty())
            return;
        shown.append({ message, statusBar->font(), QStringLiteral("status bar") });
        ++messages;
    });
    const auto collect = [&] { collectTexts(driven.get(), shown); };

    collect();
    driver.showTab(1);
    driver.click("generatePushButton");
    driver.showTab(0);
    // Two pairs that have no key: p = q, and gcd(pq, (p − 1)(q − 1)) ≠ 1.
    for (const auto &pair : { std::make_pair("7", "7"), std::make_pair("3", "7") }) {
        driver.retype("pLineEdit", QLatin1String(pair.first));
        driver.retype("qLineEdit", QLatin1String(pair.second));
        driver.click("generateGPushButton");
        collect();
    }
    // The worked key through all three tabs.
    driver.retype("pLineEdit", QStringLiteral("7"));
    driver.retype("qLineEdit", QStringLiteral("11"));
    driver.generateKey(77, { 2 });
    collect();
    driver.generateK(77, 3);
    driver.type("messageMLineEdit", QStringLiteral("5"));
    collect();
    driver.showTab(0);
    driver.type("cryptedPLineEdit", QStringLiteral("167"));
    collect();
    driver.showTab(2);
    driver.type("rLineEdit", QStringLiteral("3"));
    driver.type("pMlineEdit", QStringLiteral("167"));
    driver.type("pM1LineEdit", QStringLiteral("167"));
    driver.type("pM2LineEdit", QStringLiteral("381"));
    collect();
    // Keystrokes the entries refuse.
    driver.showTab(1);
    driver.retype("messageMLineEdit", QStringLiteral("99"));
    collect();
    driver.showTab(0);
    driver.retype("pLineEdit", QStringLiteral("101"));
    collect();

    {
        const std::unique_ptr<QMenu> menu(driver.entry("pLineEdit")->createStandardContextMenu());
        for (const QAction *action : menu->actions())
            shown.append({ action->text(), menu->font(), QStringLiteral("context menu") });
    }

    const QList<QRawFont> regular = programFaces(false);
    const QList<QRawFont> bold = programFaces(true);
    const auto carries = [](const QList<QRawFont> &faces, uint c) {
        return std::any_of(faces.cbegin(), faces.cend(),
                           [c](const QRawFont &face) { return face.supportsCharacter(c); });
    };
    QSet<uint> seen;
    QStringList faults;
    for (const ShownText &item : std::as_const(shown)) {
        QFont boldFont = item.font;
        boldFont.setBold(true);
        const QFontMetrics metrics(item.font);
        const QFontMetrics boldMetrics(boldFont);
        for (uint c : drawnCharacters(item.text)) {
            seen.insert(c);
            QString fault;
            if (!carries(regular, c) || !carries(bold, c))
                fault = QStringLiteral("neither of the program's faces has it");
            else if (!metrics.inFontUcs4(c) || !boldMetrics.inFontUcs4(c))
                fault = QStringLiteral("the font %1 lacks it").arg(item.font.toString());
            if (!fault.isEmpty())
                faults << QStringLiteral("U+%1 in \"%2\" (%3): %4")
                                  .arg(c, 4, 16, QLatin1Char('0'))
                                  .arg(item.text.left(60), item.where, fault);
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));

    // The drive reached what it set out to show: the keys' Greek, the
    // working's powers, the refusals' messages.
    for (uint c : { 0x03bbu, 0x03bcu, 0x00b2u, 0x2260u })
        QVERIFY2(seen.contains(c), qPrintable(QString::number(c, 16)));
    QVERIFY2(messages >= 2, qPrintable(QString::number(messages)));

    driven.reset();
    state = PaillierState();
    QCoreApplication::removeTranslator(&qtTexts);
}

// The test's screen (800×600, and 400×300 at twice the scale) is smaller
// than the form: the window stays within its free area, the status bar
// within the window, and the form scrolls to every entry at full size.
void tst_screens::windowFitsTheScreen()
{
    const QRect area = window->screen()->availableGeometry();
    QVERIFY(window->minimumWidth() <= area.width() && window->minimumHeight() <= area.height());
    QVERIFY(window->width() <= area.width() && window->height() <= area.height());
    const auto *status = window->findChild<QStatusBar *>();
    QVERIFY(window->rect().contains(QRect(status->mapTo(window, QPoint()), status->size())));
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("formScrollArea"));
    QVERIFY(scroll);
    const QSize form = scroll->widget()->size();
    QVERIFY(form.width() >= 969 && form.height() >= 526 - status->sizeHint().height());
    QCOMPARE(scroll->horizontalScrollBar()->maximum() > 0,
             form.width() > scroll->viewport()->width());
    tabs->setCurrentIndex(0);
    QLineEdit *received = window->findChild<QLineEdit *>(QStringLiteral("cryptedPLineEdit"));
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    received->setFocus();
    QTRY_VERIFY(received->hasFocus());
    const QRect shown(received->mapTo(scroll->viewport(), QPoint()), received->size());
    QVERIFY(scroll->viewport()->rect().contains(shown));
}

QTEST_MAIN(tst_screens)

#include "tst_screens.moc"
