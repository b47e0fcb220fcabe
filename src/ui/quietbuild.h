// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef QUIETBUILD_H
#define QUIETBUILD_H

#include <QAccessible>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// While it lives, screen readers are not told the names and descriptions
// that widgets are given as they are built: those of widgets under page, and
// of widgets of no window yet. No reader can have read these widgets before
// they are shown, and the program answers a reader's questions only between
// turns of the event loop, so every reader reads them as they end up; Qt
// would otherwise say each name and description as it is set, hundreds of
// them for a form of many lines, and a reader drops most of what follows.
// Every other event is passed on as it comes: the widgets shown, the focus.
class QuietBuild
{
public:
    explicit QuietBuild(QWidget *page);
    ~QuietBuild();

    QuietBuild(const QuietBuild &) = delete;
    QuietBuild &operator=(const QuietBuild &) = delete;

private:
    static void pass(QAccessibleEvent *event);
    static bool unseen(const QObject *object);

    static QPointer<QWidget> built;
    static QAccessible::UpdateHandler before;
};

#endif // QUIETBUILD_H
