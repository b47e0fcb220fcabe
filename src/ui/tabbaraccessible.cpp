// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "tabbaraccessible.h"

#include <QKeySequence>
#include <QPointer>
#include <QTabBar>

namespace {

// Puts QTabBar into the accessible tree as a list with one child for each tab. install() registers
// the factory below, and Qt calls it when a bar's interface is first asked for. TabBarAccessible
// makes its tabs on demand in child(), hands them to Qt's registry and keeps only their ids. A tab
// stores no text or state: it reads the live bar at each call, by index. enabledChanged() goes
// through the same tree to announce a change.
QAccessibleInterface *createForTabBar(const QString &className, QObject *object)
{
    // Qt tries an object's own class name and then those of its base classes, so a subclass of
    // QTabBar arrives here too. Null leaves other classes to other factories.
    if (className != QLatin1String("QTabBar"))
        return nullptr;
    return new TabBarAccessible(static_cast<QTabBar *>(object));
}

// One tab of a bar, by its place in the bar.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The index is fixed, so this stands for a place: when tabs are moved or removed, it speaks
    // for whichever tab is there now.
    TabAccessible(QTabBar *bar, int index) : bar(bar), index(index) { }

    // The pointer turns null with the bar's destruction. When a bar goes from four tabs to three,
    // the tab with index 3 is invalid until there is a fourth again.
    bool isValid() const override { return bar && index < bar->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(bar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        const QString label = bar->tabText(index);
        switch (t) {
        case QAccessible::Name: {
            const QString given = bar->accessibleTabName(index);
            // remove() edits in place, hence the copy of the const label: "&Keys" is read as
            // "Keys".
            return given.isEmpty() ? QString(label).remove(QLatin1Char('&')) : given;
        }
        case QAccessible::Description:
            return bar->tabToolTip(index);
        case QAccessible::Accelerator: {
            const int amp = label.indexOf(QLatin1Char('&'));
            // An ampersand at the very end marks no letter: at 4 in a label of 5 characters, 4 + 1
            // >= 5 gives no accelerator.
            if (amp < 0 || amp + 1 >= label.size())
                return QString();
            return QKeySequence(QKeySequence::mnemonic(label)).toString(QKeySequence::NativeText);
        }
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect tab = bar->tabRect(index);
        // tabRect() is in the bar's coordinates and readers expect the screen's; only the corner
        // needs mapping.
        return QRect(bar->mapToGlobal(tab.topLeft()), tab.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = index == bar->currentIndex();
        state.selectable = true;
        state.selected = current;
        state.focusable = bar->focusPolicy() != Qt::NoFocus;
        // The focus belongs to the bar as a whole, so it is reported on the current tab alone.
        state.focused = current && bar->hasFocus();
        state.disabled = !bar->isEnabled() || !bar->isTabEnabled(index);
        state.invisible = !bar->isVisible() || bar->tabRect(index).isEmpty();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        // With two base classes the action part has its own address, so the cast above must come
        // before the conversion to void.
        return nullptr;
    }

    // A greyed tab cannot be pressed: it offers nothing to do.
    QStringList actionNames() const override
    {
        if (!isValid() || !bar->isTabEnabled(index))
            return QStringList();
        return { pressAction() };
    }
    void doAction(const QString &name) override
    {
        // Going through actionNames() makes a press on an invalid or greyed tab do nothing.
        if (actionNames().contains(name))
            bar->setCurrentIndex(index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return QStringList(); }

private:
    QPointer<QTabBar> bar;
    int index;
};

} // namespace

TabBarAccessible::TabBarAccessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList)
{
}

TabBarAccessible::~TabBarAccessible()
{
    // Qt's registry holds the tabs, and these ids are the way back to them; without this they
    // would outlive the bar's interface.
    for (QAccessible::Id id : std::as_const(tabs))
        QAccessible::deleteAccessibleInterface(id);
}

void TabBarAccessible::install()
{
    // A static local is set up once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(createForTabBar);
        return true;
    }();
    Q_UNUSED(installed);
}

void TabBarAccessible::enabledChanged(QTabBar *bar, int index)
{
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(bar);
    QAccessibleInterface *tab = tabs ? tabs->child(index) : nullptr;
    if (!tab)
        return;
    QAccessible::State changed;
    // The event says which bits changed, not their new values: disabled is set for greying and
    // enabling alike, and the value comes from state(). Call this after the bar has changed.
    changed.disabled = true;
    QAccessibleStateChangeEvent event(tab, changed);
    QAccessible::updateAccessibility(&event);
}

QTabBar *TabBarAccessible::bar() const
{
    return static_cast<QTabBar *>(widget());
}

// Entered with Tab, the bar is heard by the tab it shows, as Qt's own bar is.
QString TabBarAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        // A bar without tabs has the current index -1, for which child() gives null and the name
        // is empty.
        QAccessibleInterface *current = child(bar()->currentIndex());
        return current ? current->text(t) : QString();
    }
    return QAccessibleWidget::text(t);
}

int TabBarAccessible::childCount() const
{
    return bar()->count();
}

QAccessibleInterface *TabBarAccessible::child(int index) const
{
    if (index < 0 || index >= bar()->count())
        return nullptr;
    // Fills the list in order, so that tabs[i] is the id of tab i: asked first for 2, it makes 0,
    // 1 and 2. The list does not shrink with the bar; a later tab at that place gets the same
    // interface.
    while (tabs.size() <= index) {
        QAccessibleInterface *tab = new TabAccessible(bar(), int(tabs.size()));
        tabs.append(QAccessible::registerAccessibleInterface(tab));
    }
    return QAccessible::accessibleInterface(tabs[index]);
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Looks only among tabs already made and makes none.
    for (int i = 0; i < tabs.size(); ++i) {
        if (QAccessible::accessibleInterface(tabs[i]) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface *TabBarAccessible::childAt(int x, int y) const
{
    const QPoint at = bar()->mapFromGlobal(QPoint(x, y));
    const int index = bar()->tabAt(at);
    return index >= 0 ? child(index) : nullptr;
}
