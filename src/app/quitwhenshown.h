// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef QUITWHENSHOWN_H
#define QUITWHENSHOWN_H

#include <QObject>

class QWidget;

// Closes the application once its window has painted itself for the first
// time, so that a start-up can be timed from outside up to the moment the
// window is on screen. Only bench/measure-startup asks for it, through the
// environment, and a student's window never closes by itself.
class QuitWhenShown : public QObject
{
public:
    static void installIfAsked(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit QuitWhenShown(QWidget *window);
};

#endif // QUITWHENSHOWN_H
