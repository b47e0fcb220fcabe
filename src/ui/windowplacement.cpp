// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "windowplacement.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace WindowPlacement {

QRect within(const QRect &area, const QRect &frame, const QMargins &margins, const QSize &wanted)
{
    const QSize room = area.size().shrunkBy(margins).expandedTo(QSize(0, 0));
    const QSize size = wanted.boundedTo(room).grownBy(margins);
    const int x = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
    return QRect(QPoint(std::max(x, area.left()), std::max(y, area.top())), size);
}

Beside beside(const QRect &area, const QRect &main, int keepFrom, const QMargins &margins,
              const QSize &wanted, int least)
{
    const int frameWidth = margins.left() + margins.right();
    const int outerHeight =
            std::min(wanted.height() + margins.top() + margins.bottom(), area.height());
    const int outerWidth = std::min(wanted.width() + frameWidth, area.width());
    const int y = std::clamp(main.top(), area.top(), area.bottom() + 1 - outerHeight);
    Beside placed { main, QRect() };
    const int leftRoom = main.left() - area.left();
    const int rightRoom = area.right() - main.right();
    if (main.width() + outerWidth <= area.width()) {
        // On the side that needs the main window moved least, or not at all.
        if (rightRoom >= outerWidth || (leftRoom < outerWidth && rightRoom >= leftRoom)) {
            placed.main.moveLeft(
                    std::min(main.left(), area.right() + 1 - outerWidth - main.width()));
            placed.working = QRect(placed.main.right() + 1, y, outerWidth, outerHeight);
        } else {
            placed.main.moveLeft(std::max(main.left(), area.left() + outerWidth));
            placed.working = QRect(placed.main.left() - outerWidth, y, outerWidth, outerHeight);
        }
        return placed;
    }
    // Not both whole: the main window at the area's right, where its
    // entries are, and the working window in what is left of the width,
    // widened over the main window's captions to a readable width, but
    // never over its entries.
    placed.main.moveLeft(std::max(area.left(), area.right() + 1 - main.width()));
    const int free = placed.main.left() - area.left();
    const int uncovered = placed.main.left() + std::max(keepFrom, 0) - area.left();
    const int width = std::min({ std::max(free, least + frameWidth), uncovered, outerWidth });
    placed.working = QRect(area.left(), y, std::max(width, frameWidth + 1), outerHeight);
    return placed;
}

namespace {

bool fractional(qreal scale)
{
    return scale != qRound(scale);
}

} // namespace

QRect freeArea(const QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    return fractional(window->devicePixelRatioF()) ? area.marginsRemoved(QMargins(1, 1, 1, 1))
                                                   : area;
}

QMargins frameOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle || !window->isVisible())
        return QMargins();
    const QMargins margins = handle->frameMargins();
    // At a scale of 1.5 a frame's pixels and the window's round each their
    // own way, and the frame may come out a pixel larger than its margins
    // say: a pixel more on each framed side keeps it on the screen.
    if (margins.isNull() || !fractional(handle->devicePixelRatio()))
        return margins;
    auto more = [](int side) { return side > 0 ? side + 1 : 0; };
    return QMargins(more(margins.left()), more(margins.top()), more(margins.right()),
                    more(margins.bottom()));
}

namespace {

// Looks for the window's frame from its first showing until the window
// manager has drawn it; a window manager frames a new window within a
// fraction of a second of its mapping, and where none frames it the watch
// ends after a few seconds of looking.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *window, std::function<void()> settled)
        : QObject(window), window(window), settled(std::move(settled))
    {
        poll.setInterval(25);
        connect(&poll, &QTimer::timeout, this, &FrameWatch::look);
        window->installEventFilter(this);
        if (window->isVisible())
            watch();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!watched)
                watch();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (poll.isActive())
                look();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void watch()
    {
        watched = true;
        if (QWindow *handle = window->windowHandle()) {
            // The free area is the new screen's from now on.
            connect(handle, &QWindow::screenChanged, this, [this] {
                if (!poll.isActive())
                    settled();
            });
        }
        poll.start();
    }

    void look()
    {
        if (++looks > 200) {
            poll.stop();
            return;
        }
        if (frameOf(window) == QMargins())
            return;
        poll.stop();
        // Not from within the window's own move or resize.
        QTimer::singleShot(0, this, [this] { settled(); });
    }

    QWidget *window;
    std::function<void()> settled;
    QTimer poll;
    int looks = 0;
    bool watched = false;
};

} // namespace

void whenFramed(QWidget *window, std::function<void()> settled)
{
    new FrameWatch(window, std::move(settled));
}

} // namespace WindowPlacement
