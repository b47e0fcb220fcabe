// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace {

QAccessibleInterface *createForAnnouncer(const QString &className, QObject *object)
{
    if (className != QLatin1String("Announcer"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(createForAnnouncer);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Nothing to say yet: a reader that reads the window finds no empty
    // notification in it.
    hide();
}

void Announcer::announce(const QString &line)
{
    if (line.isEmpty() || pending.contains(line))
        return;
    if (pending.isEmpty())
        QTimer::singleShot(0, this, &Announcer::sayPending);
    pending.append(line);
}

// Hidden and shown again, the notification appears anew: the same line
// said twice (the same refused key pressed twice) is heard twice.
void Announcer::sayPending()
{
    const QString line = pending.join(QLatin1Char(' '));
    pending.clear();
    hide();
    setAccessibleName(line);
    if (!parentWidget() || !parentWidget()->isVisible())
        return;
    show();
    emit announced(line);
}

// A line said in the language left behind is not left for a reader to find
// in the window; what the window says next is in the new one.
void Announcer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    hide();
    setAccessibleName(QString());
}
