// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef RESULTLABELACCESSIBLE_H
#define RESULTLABELACCESSIBLE_H

#include <QAccessibleWidget>

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

// A label that shows a computed number carries an accessible name that says
// what the number is. Qt's own label interface then reports only that name,
// and a screen reader would never read the number; this one hands the shown
// text out as the value and as the description, which screen readers read
// after the name.
class ResultLabelAccessible : public QAccessibleWidget
{
public:
    explicit ResultLabelAccessible(QLabel *label);

    QString text(QAccessible::Text t) const override;

    // Gives the label this interface. Qt keeps the first interface that it
    // makes for a widget, and naming a widget already makes one, so this
    // comes before the label's name.
    static void showValueOf(QLabel *label);

private:
    QLabel *label() const;
};

#endif // RESULTLABELACCESSIBLE_H
