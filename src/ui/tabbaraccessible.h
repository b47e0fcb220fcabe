// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef TABBARACCESSIBLE_H
#define TABBARACCESSIBLE_H

#include <QAccessibleWidget>
#include <QVector>

QT_BEGIN_NAMESPACE
class QTabBar;
QT_END_NAMESPACE

// A tab bar whose tabs a screen reader hears as they are: a greyed tab is
// disabled, the current one selected. Qt 5's own tabs report every tab as
// enabled, and their interface is Qt's private, so the bar is given this one,
// with a tab of its own for each tab.
class TabBarAccessible : public QAccessibleWidget
{
public:
    explicit TabBarAccessible(QTabBar *bar);
    ~TabBarAccessible() override;

    // Gives every tab bar of the program this interface.
    static void install();
    // Tells readers that the tab at index was enabled or greyed: the tab bar
    // does not.
    static void enabledChanged(QTabBar *bar, int index);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QTabBar *bar() const;
    mutable QVector<QAccessible::Id> tabs;
};

#endif // TABBARACCESSIBLE_H
