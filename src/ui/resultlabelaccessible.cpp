// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "resultlabelaccessible.h"

#include <QLabel>

namespace {

const char resultProperty[] = "showsResult";

QAccessibleInterface *createForResult(const QString &className, QObject *object)
{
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
    if (t == QAccessible::Value || t == QAccessible::Description)
        return label()->text();
    return QAccessibleWidget::text(t);
}

void ResultLabelAccessible::showValueOf(QLabel *label)
{
    static const bool installed = [] {
        QAccessible::installFactory(createForResult);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(resultProperty, true);
}

QLabel *ResultLabelAccessible::label() const
{
    return static_cast<QLabel *>(widget());
}
