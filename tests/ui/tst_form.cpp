// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "mainwindow.h"

#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <utility>

namespace {

// One call to translate() as the recorder saw it. The recorder fills it by position in a braced
// list, so the order of these members must match the order of the values in translate().
struct Lookup
{
    QString context;
    QString source;
    // True for a non-null disambiguation pointer, so an empty string passed as disambiguation
    // counts too.
    bool disambiguated;
    // The number passed for plural forms; -1 stands for a lookup without one.
    int count;
};

// Both the recorder's answers and the expected texts are built here, so the two agree on the
// format: "MainWindow" and "p = " give "MainWindow::p = ".
QString marked(const QString &context, const QString &text)
{
    return context + QLatin1String("::") + text;
}

// An empty text gives the bare prefix "MainWindow::", 12 characters long, which translationCalls()
// uses to recognise marked texts and to cut them back to their source.
QString markedForWindow(const QString &text)
{
    return marked(QStringLiteral("MainWindow"), text);
}

// Answers every lookup with its context and source text, so that the widgets
// show which context each of their texts was looked up in, and remembers
// every lookup.
class RecordingTranslator : public QTranslator
{
public:
    // The list is borrowed, not owned, and must outlive the translator: the tests read it long
    // after the translator is gone.
    explicit RecordingTranslator(QVector<Lookup> *lookups) : lookups(lookups) { }

    // A translator without a loaded catalogue counts as empty in the base class, and
    // installTranslator() returns false for an empty one, which would end initTestCase() at its
    // check.
    bool isEmpty() const override { return false; }

    // The override has to be const, yet it can still record: const covers the pointer to the list,
    // not the list itself. The answer is not null even for an unknown text, so Qt does not fall
    // back to the source text and every looked-up text shows its mark.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        const QString contextText = QString::fromUtf8(context);
        const QString source = QString::fromUtf8(sourceText);
        lookups->append({ contextText, source, disambiguation != nullptr, n });
        return marked(contextText, source);
    }

private:
    QVector<Lookup> *lookups;
};

// The bounds that QWidget reports when none were set. QWIDGETSIZE_MAX is 16777215, so a "max
// 16777215x31" in the table limits the height alone.
const QSize NoMinimum(0, 0);
const QSize NoMaximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// "381x31" becomes QSize(381, 31). The text must contain an "x", since the second part is read
// without a check; a part that is no number becomes 0.
QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}

// "fixed WxH", "min WxH", "max WxH" or both of the last two; empty means no bound.
void parseBounds(const QString &bounds, QSize *minimum, QSize *maximum)
{
    *minimum = NoMinimum;
    *maximum = NoMaximum;
    // Empty parts are dropped, so empty bounds give no words at all, the loop does not run and
    // both defaults stay.
    const QStringList words = bounds.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Words are taken in pairs of kind and size: "min 121x21 max 133x25" makes two rounds. The
    // test on i + 1 keeps a last word without a size from being read past the end.
    for (int i = 0; i + 1 < words.size(); i += 2) {
        const QSize size = parseSize(words.at(i + 1));
        // Each kind is tested by what it is not, so that "fixed 61x25" passes both conditions and
        // sets minimum and maximum alike, while "min" and "max" each leave the other bound as it
        // was.
        if (words.at(i) != QLatin1String("max"))
            *minimum = size;
        if (words.at(i) != QLatin1String("min"))
            *maximum = size;
    }
}

// Reads the text through the property system, so one function serves labels, buttons, entries and,
// by "title", group boxes. A "text" that exists but is empty is returned as it is. A widget with
// neither property, such as the tab widget, gives an empty string, which is what its table row
// expects.
QString textOf(const QObject *object)
{
    const QVariant text = object->property("text");
    if (text.isValid())
        return text.toString();
    return object->property("title").toString();
}

// One item of a layout as "name", "v20x12" (vertical spacer), "h40x20"
// (horizontal spacer); grid items are prefixed with "row,col,rowspan,colspan=".
QString describeItem(QLayout *layout, int index)
{
    // The index counts items in the order in which they were added, not by their place in a grid,
    // and getItemPosition() below takes the same index.
    QLayoutItem *item = layout->itemAt(index);
    QString text;
    if (auto grid = qobject_cast<QGridLayout *>(layout)) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // An item in row 1, column 0 that spans one row and two columns starts with "1,0,1,2=".
        text = QStringLiteral("%1,%2,%3,%4=").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
    }
    if (item->widget()) {
        text += item->widget()->objectName();
    } else if (item->layout()) {
        text += item->layout()->objectName();
    } else if (QSpacerItem *spacer = item->spacerItem()) {
        const QSizePolicy policy = spacer->sizePolicy();
        // The mark stays "?" for a spacer whose policies fit neither pattern, so that it differs
        // from every expected text instead of passing as one of the two kinds.
        QChar kind = QLatin1Char('?');
        if (policy.horizontalPolicy() == QSizePolicy::Minimum
            && policy.verticalPolicy() == QSizePolicy::Expanding)
            kind = QLatin1Char('v');
        else if (policy.horizontalPolicy() == QSizePolicy::Expanding
                 && policy.verticalPolicy() == QSizePolicy::Minimum)
            kind = QLatin1Char('h');
        // The size is the spacer's hint, not the room it takes in the shown window, so it does not
        // depend on the window's size.
        text += QStringLiteral("%1%2x%3")
                        .arg(kind)
                        .arg(spacer->sizeHint().width())
                        .arg(spacer->sizeHint().height());
    }
    return text;
}

// The attributes that a font sets itself rather than inherits; Qt 6 renamed
// the call.
uint resolvedAttributes(const QFont &font)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return font.resolveMask();
#else
    return font.resolve();
#endif
}

} // namespace

// Checks the window's widget tree as the form builds it: which widgets exist
// where, how they are laid out, sized, labelled and lettered, and that every
// text is looked up in the window's translation context.
class tst_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void frame();
    void tabs();
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row, so the two names have to stay paired.
    void widgets_data();
    void widgets();
    void layouts_data();
    void layouts();
    void properties_data();
    void properties();
    void pictures_data();
    void pictures();
    void translatedTexts_data();
    void translatedTexts();
    void translationCalls();

private:
    // Built with no recorder installed, so it shows the source texts that the tables list.
    MainWindow *window = nullptr;
    // Built while the recorder is installed, so its looked-up texts carry the "MainWindow::" mark.
    MainWindow *translatedWindow = nullptr;
    // Filled during initTestCase() alone and only read afterwards.
    QVector<Lookup> lookups;
};

// The order matters: the first window must exist before the translator is installed, or its texts
// would be marked too and would no longer match the plain texts in widgets_data().
void tst_form::initTestCase()
{
    window = new MainWindow;

    RecordingTranslator translator(&lookups);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Lookups made until the translator is removed land in the list, those of Qt's own classes
    // included; translationCalls() sorts these out.
    translatedWindow = new MainWindow;
    // From here on the list no longer grows, so translationCalls() sees the same lookups whichever
    // tests ran before it.
    QCoreApplication::removeTranslator(&translator);
}

void tst_form::cleanupTestCase()
{
    // Neither window has a parent that would delete it. Both pointers start as null, so this also
    // holds when initTestCase() stops before the second window is made.
    delete translatedWindow;
    delete window;
}

void tst_form::frame()
{
    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Криптосистема Пэйе"));
    // The menu bar is the form's one addition, and the window grows by it,
    // within the free area of the screen (the test's screen is 800×600).
    const QSize menuHeight(0, window->menuBar()->sizeHint().height());
    const QSize room = window->screen()->availableGeometry().size();
    // boundedTo() takes the smaller value for width and height separately. With 800×600 free and a
    // menu bar 22 high, 969×548 becomes 800×548: the width is cut and the height kept.
    QCOMPARE(window->size(), (QSize(969, 526) + menuHeight).boundedTo(room));
    QCOMPARE(window->minimumSize(), (QSize(969, 526) + menuHeight).boundedTo(room));
    QCOMPARE(window->maximumSize(), NoMaximum);

    // The form keeps its size inside a scroll area where the window is
    // smaller.
    auto *scroll = qobject_cast<QScrollArea *>(window->centralWidget());
    QVERIFY(scroll);
    // The name belongs to the widget inside the scroll area, not to what centralWidget() returns.
    // Table rows that give "centralWidget" as parent or owner mean this inner widget.
    QCOMPARE(scroll->widget()->objectName(), QStringLiteral("centralWidget"));
    QStatusBar *statusBar = window->findChild<QStatusBar *>();
    QVERIFY(statusBar);
    QCOMPARE(statusBar->objectName(), QStringLiteral("statusBar"));
    QCOMPARE(statusBar->currentMessage(), QString());
    QCOMPARE(window->menuWidget(), window->menuBar());
    QVERIFY(window->findChildren<QToolBar *>().isEmpty());
    QVERIFY(window->findChildren<QDockWidget *>().isEmpty());
}

void tst_form::tabs()
{
    auto tabWidget = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabWidget);
    const QStringList pages = { QStringLiteral("tab_1"), QStringLiteral("tab_2"),
                                QStringLiteral("tab") };
    const QStringList titles = { QStringLiteral("Получатель"), QStringLiteral("Отправитель"),
                                 QStringLiteral("Гомоморфность") };
    // A failed comparison leaves the function, so with too few pages the loop is not reached,
    // where widget(i) would be null.
    QCOMPARE(tabWidget->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(tabWidget->widget(i)->objectName(), pages.at(i));
        QCOMPARE(tabWidget->tabText(i), titles.at(i));
    }
}

// Each row's tag is the object name by which widgets() and translatedTexts() find the widget, so
// it must be exact and unique. The bounds column follows parseBounds(). The font column starts
// with the point size, followed by what else the font sets; when it is empty, the widget must have
// no font of its own.
void tst_form::widgets_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("bounds");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("text");

    // Names, bounds and fonts are plain Latin-1 literals and are converted here; the text comes as
    // a QString because it holds Cyrillic and Greek letters.
    auto row = [](const char *name, const char *className, const char *parent, const char *bounds,
                  const char *font, const QString &text) {
        QTest::newRow(name) << QByteArray(className) << QString::fromLatin1(parent)
                            << QString::fromLatin1(bounds) << QString::fromLatin1(font) << text;
    };
    // Stands for a widget that shows no text or has none to show. A null QString compares equal to
    // an empty one, so both cases match what textOf() returns.
    const QString none;

    row("tabWidget", "QTabWidget", "centralWidget", "", "", none);
    row("statusBar", "QStatusBar", "MainWindow", "", "", none);

    // Receiver page
    row("label", "QLabel", "tab_1", "fixed 381x31", "12",
        QStringLiteral("1. Введите положительное простое число p < 100:"));
    row("label_2", "QLabel", "tab_1", "fixed 31x31", "12", QStringLiteral("p = "));
    row("pLineEdit", "QLineEdit", "tab_1", "fixed 61x25", "12", none);
    row("label_4", "QLabel", "tab_1", "fixed 381x31", "12",
        QStringLiteral("2. Введите положительное простое число q < 100:"));
    row("label_3", "QLabel", "tab_1", "fixed 31x31", "12", QStringLiteral("q = "));
    row("qLineEdit", "QLineEdit", "tab_1", "fixed 61x25", "12", none);
    row("label_6", "QLabel", "tab_1", "fixed 311x31", "12",
        QStringLiteral("3. Сгенерированное случайное число g:"));
    row("generateGPushButton", "QPushButton", "tab_1", "fixed 121x31", "12",
        QStringLiteral("Генерировать"));
    row("label_57", "QLabel", "tab_1", "fixed 31x31", "12", QStringLiteral("g = "));
    row("label_13", "QLabel", "tab_1", "fixed 61x25", "12", none);
    row("label_5", "QLabel", "tab_1", "", "12", QStringLiteral("4. "));
    row("label_9", "QLabel", "tab_1", "", "", none);
    row("label_7", "QLabel", "tab_1", "", "12", QStringLiteral("Открытый ключ (n,g)"));
    row("openKeyLabel_3", "QLabel", "tab_1", "", "12", QStringLiteral("(n, g) = "));
    row("openKeyLabel", "QLabel", "tab_1", "min 121x21 max 133x25", "12", none);
    row("label_8", "QLabel", "tab_1", "", "12", QStringLiteral("Закрытый ключ (\u03bc, \u03bb)"));
    row("openKeyLabel_4", "QLabel", "tab_1", "", "12", QStringLiteral("(\u03bc, \u03bb) = "));
    row("closeKeyLabel", "QLabel", "tab_1", "min 121x21 max 133x25", "12", none);
    row("label_10", "QLabel", "tab_1", "", "12 bold",
        QStringLiteral("Перед выполнением пункта 8 перейдите на вкладку \"Отправитель\"."));
    row("label_11", "QLabel", "tab_1", "", "12",
        QStringLiteral("8. Введите полученную криптограмму P(M):"));
    row("label_58", "QLabel", "tab_1", "fixed 51x31", "12", QStringLiteral("P(M) = "));
    row("cryptedPLineEdit", "QLineEdit", "tab_1", "fixed 170x25", "12", none);
    row("label_12", "QLabel", "tab_1", "min 0x31", "12",
        QStringLiteral("9. Расшифровка криптограммы:"));
    row("decryptedLabel", "QLabel", "tab_1", "fixed 131x25", "12", none);

    // Sender page
    row("label_14", "QLabel", "tab_2", "fixed 381x31", "12 kerning",
        QStringLiteral("5. Генерация случайного положительного числа k:"));
    row("generatePushButton", "QPushButton", "tab_2", "fixed 121x31", "12",
        QStringLiteral("Генерировать"));
    row("resultKLabel_3", "QLabel", "tab_2", "fixed 31x31", "12 kerning", QStringLiteral("k = "));
    row("resultKLabel", "QLabel", "tab_2", "fixed 61x25", "12 kerning", none);
    row("label_17", "QLabel", "tab_2", "", "12 kerning",
        QStringLiteral("7. Вычисление криптограммы P(M):"));
    row("resultKLabel_5", "QLabel", "tab_2", "min 31x31 max 51x31", "12 kerning",
        QStringLiteral("P(M) = "));
    row("resultCryptLineEdit", "QLineEdit", "tab_2", "fixed 170x25", "12", none);
    row("label_19", "QLabel", "tab_2", "", "12 bold kerning",
        QStringLiteral("Для продолжения перейдите на вкладку Получатель."));
    row("label_16", "QLabel", "tab_2", "", "12 kerning", QStringLiteral("6. Введите сообщение M:"));
    row("resultKLabel_4", "QLabel", "tab_2", "fixed 31x31", "12 kerning", QStringLiteral("M = "));
    row("messageMLineEdit", "QLineEdit", "tab_2", "fixed 61x25", "12", none);

    // Homomorphic page
    row("label_15", "QLabel", "tab", "", "12 bold kerning",
        QStringLiteral("Проверка свойств гомоморфности:"));
    row("groupBox", "QGroupBox", "tab", "", "", none);
    row("firstHomoLabel", "QLabel", "groupBox", "", "12 bold kerning", none);
    // "weight50" means that the form sets the weight although it is the normal one: widgets() then
    // expects the weight to be marked as set, but its value to be QFont::Normal.
    row("label_18", "QLabel", "groupBox", "", "12 weight50 kerning",
        QStringLiteral("1. Введите значение r:"));
    row("label_59", "QLabel", "groupBox", "fixed 31x31", "12 weight50 kerning",
        QStringLiteral("r = "));
    // The third tab's entries share one box (the form has three sizes).
    row("rLineEdit", "QLineEdit", "groupBox", "fixed 120x25", "12", none);
    row("label_39", "QLabel", "groupBox", "", "12 weight50 kerning",
        QStringLiteral("    Введите значение P(m):"));
    // Only the height is bounded here; the width is the largest a widget can have, the same as no
    // bound.
    row("label_60", "QLabel", "groupBox", "max 16777215x31", "12 weight50 kerning",
        QStringLiteral("P(m) = "));
    row("pMlineEdit", "QLineEdit", "groupBox", "fixed 120x25", "12", none);
    row("label_42", "QLabel", "groupBox", "fixed 19x29", "12 weight50 kerning",
        QStringLiteral("2. "));
    row("firstHomoLabel_5", "QLabel", "groupBox", "fixed 202x29", "12 bold kerning", none);
    row("first2resultLabel", "QLabel", "groupBox", "min 140x25", "12 weight50 kerning", none);
    row("label_44", "QLabel", "groupBox", "fixed 19x25", "12 weight50 kerning",
        QStringLiteral("3. "));
    row("firstHomoLabel_7", "QLabel", "groupBox", "fixed 162x25", "12 bold kerning", none);
    row("first3resultLabel", "QLabel", "groupBox", "min 140x25", "12 weight50 kerning", none);
    row("groupBox_2", "QGroupBox", "tab", "", "", none);
    row("firstHomoLabel_2", "QLabel", "groupBox_2", "min 473x29", "12 bold kerning", none);
    row("label_40", "QLabel", "groupBox_2", "min 0x31", "12 weight50 kerning",
        QStringLiteral("1. Введите значение P(m1):"));
    row("label_46", "QLabel", "groupBox_2", "fixed 66x19", "12 weight50 kerning",
        QStringLiteral("P(m1) = "));
    row("pM1LineEdit", "QLineEdit", "groupBox_2", "fixed 120x25", "12", none);
    row("label_41", "QLabel", "groupBox_2", "min 0x31", "12 weight50 kerning",
        QStringLiteral("    Введите значение P(m2):"));
    row("label_48", "QLabel", "groupBox_2", "", "12 weight50 kerning", QStringLiteral("P(m2) = "));
    row("pM2LineEdit", "QLineEdit", "groupBox_2", "fixed 120x25", "12", none);
    row("label_43", "QLabel", "groupBox_2", "fixed 19x29", "12 weight50 kerning",
        QStringLiteral("2. "));
    row("firstHomoLabel_6", "QLabel", "groupBox_2", "fixed 292x29", "12 bold kerning", none);
    row("label_47", "QLabel", "groupBox_2", "min 140x29", "12 weight50 kerning", none);
    row("label_45", "QLabel", "groupBox_2", "fixed 19x25", "12 weight50 kerning",
        QStringLiteral("3. "));
    row("firstHomoLabel_8", "QLabel", "groupBox_2", "fixed 200x25", "12 bold kerning", none);
    row("label_49", "QLabel", "groupBox_2", "min 140x25", "12 weight50 kerning", none);
}

void tst_form::widgets()
{
    QFETCH(QByteArray, className);
    QFETCH(QString, parent);
    QFETCH(QString, bounds);
    QFETCH(QString, font);
    QFETCH(QString, text);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // The search goes through all levels of the window. Asking for exactly one match catches a
    // name used twice as well as a missing widget, and guards the call to first().
    const QList<QWidget *> matches = window->findChildren<QWidget *>(name);
    QCOMPARE(matches.size(), 1);
    QWidget *widget = matches.first();
    // Compares the exact class name, so a subclass with its own meta-object would fail here, where
    // a qobject_cast would accept it.
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parent);

    QSize minimum, maximum;
    parseBounds(bounds, &minimum, &maximum);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);

    // The form sets only what each font names: no family, and kerning or
    // weight only where they are listed. Whatever the window sets for all its
    // widgets is inherited on top of that.
    const QStringList fontWords = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The attribute is set by a font given to the widget itself, not by one inherited from a
    // parent, so an empty font column proves that the form left the font alone.
    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), !fontWords.isEmpty());
    if (!fontWords.isEmpty()) {
        const bool bold = fontWords.contains(QLatin1String("bold"));
        const bool weightSet = bold || fontWords.contains(QLatin1String("weight50"));
        const bool kerning = fontWords.contains(QLatin1String("kerning"));
        // A font that the form sets names its size at least, so this bit is expected in each case:
        // "12 bold kerning" gives size, weight and kerning, plain "12" the size alone.
        uint mask = QFont::SizeResolved;
        if (weightSet)
            mask |= QFont::WeightResolved;
        if (kerning)
            mask |= QFont::KerningResolved;
        const QFont actual = widget->font();
        const QFont inherited = window->font();
        // A widget's font also carries the marks of attributes inherited from the window, so these
        // are taken out before comparing. This works as long as the window's own font sets neither
        // size, weight nor kerning; otherwise that bit would vanish from the left side and rows
        // expecting it would fail.
        QCOMPARE(resolvedAttributes(actual) & ~resolvedAttributes(inherited), mask);
        QCOMPARE(actual.family(), inherited.family());
        QCOMPARE(actual.pointSize(), fontWords.first().toInt());
        QCOMPARE(actual.weight(), bold ? int(QFont::Bold) : int(QFont::Normal));
    }

    QCOMPARE(textOf(widget), text);
    if (auto label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->textFormat(), Qt::AutoText);
}

// The items column is the exact text that layouts() builds from describeItem(), joined by
// semicolons in the order of the layout's indexes. Moving, adding or resizing even a spacer in the
// form means changing its row here.
void tst_form::layouts_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("items");

    // owner: the widget that carries the layout; empty for a nested layout.
    auto row = [](const char *name, const char *owner, const char *items) {
        QTest::newRow(name) << QString::fromLatin1(owner) << QString::fromLatin1(items);
    };

    row("gridLayout", "centralWidget", "0,0,1,1=tabWidget");

    // Read from the start: a vertical spacer 20×12 in row 0, column 1, then the nested
    // horizontalLayout_17 in row 1, spanning columns 0 and 1.
    row("gridLayout_5", "tab_1",
        "0,1,1,1=v20x12;1,0,1,2=horizontalLayout_17;2,1,1,1=v20x15;3,0,1,2=horizontalLayout_18;"
        "4,1,1,1=v20x31;5,0,1,2=horizontalLayout;6,1,1,1=v20x30;7,0,1,2=gridLayout_2;"
        "8,1,1,1=v20x31;9,0,1,2=label_10;10,1,1,1=v20x31;11,0,1,2=horizontalLayout_4;"
        "12,1,1,1=v20x11;13,0,1,2=horizontalLayout_5;14,0,1,1=v20x17");
    row("horizontalLayout_17", "", "label;h40x20;label_2;pLineEdit");
    row("horizontalLayout_18", "", "label_4;h40x20;label_3;qLineEdit");
    row("horizontalLayout", "", "label_6;h18x20;generateGPushButton;label_57;label_13");
    // The span "2,1" puts the step number beside both key rows, the open key in row 0 and the
    // closed key in row 1.
    row("gridLayout_2", "",
        "0,0,2,1=verticalLayout_2;0,1,1,1=horizontalLayout_3;1,1,1,1=horizontalLayout_9");
    row("verticalLayout_2", "", "label_5;label_9");
    row("horizontalLayout_3", "", "label_7;h40x20;openKeyLabel_3;openKeyLabel");
    row("horizontalLayout_9", "", "label_8;h40x20;openKeyLabel_4;closeKeyLabel");
    row("horizontalLayout_4", "", "label_11;h40x20;label_58;cryptedPLineEdit");
    row("horizontalLayout_5", "", "label_12;h40x20;decryptedLabel");

    // The step 6 row is created last although it sits in grid row 3.
    row("gridLayout_3", "tab_2",
        "0,0,1,1=v20x66;1,0,1,2=horizontalLayout_6;2,0,1,1=v20x67;4,0,1,1=v20x66;"
        "5,0,1,2=horizontalLayout_8;6,1,1,1=v20x67;7,0,1,2=label_19;8,1,1,1=v20x66;"
        "3,0,1,2=horizontalLayout_7");
    row("horizontalLayout_6", "", "label_14;h40x20;generatePushButton;resultKLabel_3;resultKLabel");
    row("horizontalLayout_8", "", "label_17;h40x20;resultKLabel_5;resultCryptLineEdit");
    row("horizontalLayout_7", "", "label_16;h40x20;resultKLabel_4;messageMLineEdit");

    row("gridLayout_7", "tab", "0,0,1,2=label_15;1,0,1,1=groupBox;1,1,1,1=groupBox_2");
    row("gridLayout_6", "groupBox",
        "0,0,1,1=v20x29;1,0,1,1=firstHomoLabel;2,0,1,1=v20x29;3,0,1,1=horizontalLayout_19;"
        "4,0,1,1=v20x29;5,0,1,1=horizontalLayout_20;6,0,1,1=v20x29;7,0,1,1=horizontalLayout_2;"
        "8,0,1,1=v20x29;9,0,1,1=horizontalLayout_21;10,0,1,1=v20x29");
    row("horizontalLayout_19", "", "label_18;h40x20;label_59;rLineEdit");
    row("horizontalLayout_20", "", "label_39;h40x20;label_60;pMlineEdit");
    row("horizontalLayout_2", "", "label_42;firstHomoLabel_5;first2resultLabel");
    row("horizontalLayout_21", "", "label_44;firstHomoLabel_7;first3resultLabel");
    row("gridLayout_4", "groupBox_2",
        "0,0,1,1=v20x28;1,0,1,1=firstHomoLabel_2;2,0,1,1=v20x28;3,0,1,1=horizontalLayout_10;"
        "4,0,1,1=v20x28;5,0,1,1=horizontalLayout_11;6,0,1,1=v20x28;7,0,1,1=horizontalLayout_12;"
        "8,0,1,1=v20x28;9,0,1,1=horizontalLayout_13;10,0,1,1=v20x28");
    row("horizontalLayout_10", "", "label_40;h40x20;label_46;pM1LineEdit");
    row("horizontalLayout_11", "", "label_41;h40x20;label_48;pM2LineEdit");
    row("horizontalLayout_12", "", "label_43;firstHomoLabel_6;label_47");
    row("horizontalLayout_13", "", "label_45;firstHomoLabel_8;label_49");
}

void tst_form::layouts()
{
    QFETCH(QString, owner);
    QFETCH(QString, items);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto layout = window->findChild<QLayout *>(name);
    QVERIFY(layout);
    // For a grid, spacing() returns -1 when the horizontal and vertical spacings differ, so this
    // one comparison covers both.
    QCOMPARE(layout->spacing(), 6);
    if (owner.isEmpty()) {
        // A nested layout is a child of the layout that holds it, not of a widget. It has no
        // margins of its own; the 11 pixels around the content come from the outermost layout.
        QVERIFY(qobject_cast<QLayout *>(layout->parent()));
        QCOMPARE(layout->contentsMargins(), QMargins());
    } else {
        auto carrier = window->findChild<QWidget *>(owner);
        QVERIFY(carrier);
        // Compares the pointers, since a layout found by name could also sit deeper inside the
        // carrier than the one that fills it.
        QCOMPARE(carrier->layout(), layout);
        QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
    }

    QStringList actual;
    auto box = qobject_cast<QBoxLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        actual << describeItem(layout, i);
        // No alignment flags means that the item may fill its whole cell.
        QCOMPARE(layout->itemAt(i)->alignment(), Qt::Alignment());
        // Only box layouts have a stretch per item; for a grid the cast gave null and the check is
        // skipped.
        if (box)
            QCOMPARE(box->stretch(i), 0);
    }
    // Comparing the whole sequence at once makes order and number count as well, and a failure
    // prints both lists.
    QCOMPARE(actual.join(QLatin1Char(';')), items);
}

void tst_form::properties_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    auto row = [](const char *object, const char *property, const QVariant &value) {
        // The tag joins object and property, as in "pLineEdit maxLength", because one object has
        // several rows. It therefore cannot serve as the object's name, which gets a column of its
        // own.
        QTest::addRow("%s %s", object, property)
                << QString::fromLatin1(object) << QByteArray(property) << value;
    };

    row("tabWidget", "enabled", true);
    row("tabWidget", "autoFillBackground", false);
    // Enum values are stored as int, which sends them to the integer comparison in properties().
    row("tabWidget", "tabShape", int(QTabWidget::Rounded));
    row("tabWidget", "elideMode", int(Qt::ElideNone));
    row("tabWidget", "documentMode", false);
    row("tabWidget", "tabsClosable", false);
    row("tabWidget", "tabBarAutoHide", false);

    row("label_6", "layoutDirection", int(Qt::LeftToRight));
    row("label_57", "layoutDirection", int(Qt::LeftToRight));
    row("label_19", "layoutDirection", int(Qt::LeftToRight));
    row("label_10", "alignment", int(Qt::AlignCenter));
    row("label_19", "alignment", int(Qt::AlignCenter));
    row("firstHomoLabel", "alignment", int(Qt::AlignCenter));
    row("firstHomoLabel_2", "alignment", int(Qt::AlignLeft | Qt::AlignVCenter));

    // The window caps p at one character past "100", so that a paste is
    // cut before it is laid out.
    row("pLineEdit", "maxLength", 4);
    row("pLineEdit", "readOnly", false);
    row("pLineEdit", "inputMask", QString());
    row("resultCryptLineEdit", "enabled", true);
    row("resultCryptLineEdit", "readOnly", true);
    row("tab_2", "enabled", true);
}

void tst_form::properties()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    auto widget = window->findChild<QWidget *>(object);
    QVERIFY(widget);
    const QVariant actual = widget->property(property.constData());
    // property() gives an invalid value for a name the widget does not have, so a misspelt
    // property fails here instead of being compared.
    QVERIFY(actual.isValid());
    // The expected value decides how to compare. An enum or flag property comes back with its own
    // type, which need not equal an int as a variant, so both sides are reduced to int; booleans
    // and strings are compared as they are.
    if (value.userType() == QMetaType::Int)
        QCOMPARE(actual.toInt(), value.toInt()); // enums and flags
    else
        QCOMPARE(actual, value);
    // Left-to-right is the default anyway; the form sets it explicitly.
    if (property == "layoutDirection")
        QVERIFY(widget->testAttribute(Qt::WA_SetLayoutDirection));
}

// The tag names the label, and the path must match the resource name letter for letter.
void tst_form::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("firstHomoLabel") << QStringLiteral(":/first.png") << QSize(356, 29);
    QTest::newRow("firstHomoLabel_2") << QStringLiteral(":/second.png") << QSize(473, 29);
    // The size is the picture's own, not the label's: this one is 210 wide, while widgets_data()
    // fixes its label at 202.
    QTest::newRow("firstHomoLabel_5") << QStringLiteral(":/thrid.png") << QSize(210, 29);
    QTest::newRow("firstHomoLabel_6") << QStringLiteral(":/four.png") << QSize(292, 29);
    QTest::newRow("firstHomoLabel_7") << QStringLiteral(":/five.png") << QSize(162, 25);
    QTest::newRow("firstHomoLabel_8") << QStringLiteral(":/six.png") << QSize(200, 25);
}

void tst_form::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, pixels);

    auto label = window->findChild<QLabel *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    // The overload that returns a value gives a null pixmap for a label without a picture, so the
    // next check covers that case with no pointer involved.
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.size(), pixels);
    // Both images are brought to one format, so that the comparison is about colour and
    // transparency and not about how the platform stores a pixmap.
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), expected);
    QVERIFY(!label->hasScaledContents());
    // The empty text that the form sets afterwards must not drop the picture.
    QVERIFY(label->text().isEmpty());
}

void tst_form::translatedTexts_data()
{
    // Sharing the table means that a widget added to it is also checked for translation; the test
    // below fetches only the text column.
    widgets_data();
}

void tst_form::translatedTexts()
{
    QFETCH(QString, text);

    auto widget =
            translatedWindow->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // Empty texts are set as they are, without a lookup that could fill them.
    QCOMPARE(textOf(widget), text.isEmpty() ? text : markedForWindow(text));
}

void tst_form::translationCalls()
{
    // The toolkit looks up texts of its own classes (tab bar buttons, the
    // layout direction); every other lookup must use the window's context,
    // with a non-empty text and neither disambiguation nor count.
    QStringList formSources;
    // A loop over the non-const list could make it detach and copy its shared data; the const view
    // avoids that.
    for (const Lookup &lookup : std::as_const(lookups)) {
        // Qt's own lookups use class names such as QTabBar as their context. "MainWindow" does not
        // start with a Q, so no lookup of the window is lost here.
        if (lookup.context.startsWith(QLatin1Char('Q')))
            continue;
        QCOMPARE(lookup.context, QStringLiteral("MainWindow"));
        QVERIFY(!lookup.source.isEmpty());
        QVERIFY(!lookup.disambiguated);
        QCOMPARE(lookup.count, -1);
        // The order of the lookups is kept, because the comparison with the form's texts below
        // depends on it.
        formSources << lookup.source;
    }

    auto tabWidget = translatedWindow->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabWidget);
    QCOMPARE(translatedWindow->windowTitle(),
             markedForWindow(QStringLiteral("Криптосистема Пэйе")));
    QCOMPARE(tabWidget->tabText(0), markedForWindow(QStringLiteral("Получатель")));
    QCOMPARE(tabWidget->tabText(1), markedForWindow(QStringLiteral("Отправитель")));
    QCOMPARE(tabWidget->tabText(2), markedForWindow(QStringLiteral("Гомоморфность")));

    // One lookup per shown text, in the form's order: the window title, then
    // each page's texts in creation order followed by its tab title.
    const int prefix = markedForWindow(QString()).size();
    // Cutting the first 12 characters turns "MainWindow::Получатель" back into "Получатель", the
    // form in which the sources were recorded.
    QStringList expected = { translatedWindow->windowTitle().mid(prefix) };
    for (int i = 0; i < tabWidget->count(); ++i) {
        // The search goes depth first, a parent before its children and siblings in the order in
        // which they joined it, so a group box is followed by its contents before the next box
        // begins.
        const QList<QWidget *> children = tabWidget->widget(i)->findChildren<QWidget *>();
        for (const QWidget *child : children) {
            const QString text = textOf(child);
            // Texts that are empty were set without a lookup, so they have no entry in the
            // recorded list.
            if (!text.isEmpty())
                expected << text.mid(prefix);
        }
        expected << tabWidget->tabText(i).mid(prefix);
    }
    // Repeated texts count each time: "2. " stands in both group boxes and must have been looked
    // up twice. If fewer lookups were recorded, mid() returns the shorter list and the comparison
    // fails.
    QCOMPARE(formSources.mid(0, expected.size()), expected);

    // After the form, the window looks up the names that it gives its
    // widgets for assistive technology and the texts of its menus, and
    // nothing else.
    // The pages are named by their tabs' texts, looked up with the form;
    // the greyed tab's name says that it is not open.
    QStringList names = { QStringLiteral("%1, недоступна") };
    for (const QWidget *child : translatedWindow->findChildren<QWidget *>()) {
        // The prefix picks the names that came from a lookup and passes over empty ones. indexOf()
        // is negative for a widget that is no page of the tab widget, which leaves the pages out;
        // their names would otherwise add texts that the form's part already covers.
        if (child->accessibleName().startsWith(markedForWindow(QString()))
            && tabWidget->indexOf(const_cast<QWidget *>(child)) < 0)
            names << child->accessibleName().mid(prefix);
    }
    // Goes one level deep, the menu titles and their items, and needs each entry of the menu bar
    // to have a menu. An item in a submenu would be looked up but not collected here, and the
    // final comparison would fail.
    for (const QAction *action : translatedWindow->menuBar()->actions()) {
        names << action->text().mid(prefix);
        for (const QAction *item : action->menu()->actions()) {
            // A separator shows no text, so there is no lookup to expect for it.
            if (!item->isSeparator())
                names << item->text().mid(prefix);
        }
    }
    QVERIFY(!names.isEmpty());
    // What remains after the form's part belongs to the window's own code, so the split relies on
    // the form being built first.
    QStringList windowSources = formSources.mid(expected.size());
    // Both lists are sorted because the order of these lookups is not part of the check. Their
    // number still is: a text used twice must appear twice on both sides.
    std::sort(names.begin(), names.end());
    std::sort(windowSources.begin(), windowSources.end());
    QCOMPARE(windowSources, names);
}

// Creates the QApplication that widgets need before the first one is made, then runs the private
// slots. The include after it brings in the meta-object code for a class declared in a source
// file.
QTEST_MAIN(tst_form)
#include "tst_form.moc"
