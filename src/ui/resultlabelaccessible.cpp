// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "resultlabelaccessible.h"

#include <QLabel>

namespace {

// Puts a label's number into the name that screen readers get. A dynamic property marks the label,
// and the factory makes this interface only for marked ones. The texts are read from the label at
// each query, so no copy can go stale.
const char resultProperty[] = "showsResult";

QAccessibleInterface *createForResult(const QString &className, QObject *object)
{
    // Null lets Qt go on to its own interface for the widget.
    if (className != QLatin1String("QLabel") || !object->property(resultProperty).toBool())
        return nullptr;
    return new ResultLabelAccessible(static_cast<QLabel *>(object));
}

} // namespace

ResultLabelAccessible::ResultLabelAccessible(QLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString ResultLabelAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString name = label()->accessibleName();
        const QString value = label()->text();
        if (value.isEmpty())
            return name;
        // "g" and "2" give "g: 2"; the two-argument arg() leaves a "%2" within the name alone.
        return name.isEmpty() ? value : QStringLiteral("%1: %2").arg(name, value);
    }
    case QAccessible::Value:
        return label()->text();
    case QAccessible::Description:
        return label()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

void ResultLabelAccessible::showValueOf(QLabel *label)
{
    // The static's initialiser runs once, so later labels add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(createForResult);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(resultProperty, true);
}

void ResultLabelAccessible::setValue(QLabel *label, const QString &value)
{
    // An unchanged number raises no event.
    if (label->text() == value)
        return;
    label->setText(value);
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QLabel *ResultLabelAccessible::label() const
{
    return static_cast<QLabel *>(widget());
}
