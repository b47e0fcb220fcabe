// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "quitwhenshown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void QuitWhenShown::installIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsSet("PAILLIER_QUIT_WHEN_SHOWN"))
        new QuitWhenShown(window);
}

QuitWhenShown::QuitWhenShown(QWidget *window) : QObject(window)
{
    window->installEventFilter(this);
}

// The window's own paint event comes first in a repaint; the children are
// painted and the picture handed to the screen before a zero timer fires.
bool QuitWhenShown::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
}
