// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "quietbuild.h"

#include <QWidget>

QPointer<QWidget> QuietBuild::built;
QAccessible::UpdateHandler QuietBuild::before = nullptr;

QuietBuild::QuietBuild(QWidget *page)
{
    // One build at a time: a build within a build keeps the outer one's.
    if (built)
        return;
    built = page;
    before = QAccessible::installUpdateHandler(&QuietBuild::pass);
}

QuietBuild::~QuietBuild()
{
    if (!built)
        return;
    QAccessible::installUpdateHandler(before);
    built = nullptr;
    before = nullptr;
}

bool QuietBuild::unseen(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget || !built)
        return false;
    if (widget == built || built->isAncestorOf(widget))
        return true;
    // Not yet put in a window: a widget of its own that was never shown.
    return !widget->parentWidget() && !widget->isVisible();
}

void QuietBuild::pass(QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    if ((type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged)
        && unseen(event->object()))
        return;
    // Qt hands an event to its bridge only where no handler is installed:
    // the event goes on as if this one were not.
    QAccessible::installUpdateHandler(before);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&QuietBuild::pass);
}
