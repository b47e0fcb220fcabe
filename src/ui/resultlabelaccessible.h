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
// and a screen reader would never read the number: Orca reads neither a
// label's value nor its description, and Qt 5's labels have no text for it to
// read. Here the number follows the name in the name itself ("Случайное
// число g: 2"), which every reader speaks on the focus and in flat review;
// it is the value as well. The description stays empty: it would otherwise
// fall back to the tooltip's markup.
class ResultLabelAccessible : public QAccessibleWidget
{
public:
    explicit ResultLabelAccessible(QLabel *label);

    QString text(QAccessible::Text t) const override;

    // Gives the label this interface. Qt keeps the first interface that it
    // makes for a widget, and naming a widget already makes one, so this
    // comes before the label's name.
    static void showValueOf(QLabel *label);

    // Shows a new number and tells readers that the name changed: Qt tells
    // them only for a label with no name of its own, and a reader that keeps
    // names (Orca does) would read the old number.
    static void setValue(QLabel *label, const QString &value);

private:
    QLabel *label() const;
};

#endif // RESULTLABELACCESSIBLE_H
