// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Where the program's windows stand on a desktop, worked out from the
// screen's free area, the frames the window manager draws and the windows'
// sizes alone, so that every case can be tried without a screen. Every
// rectangle here is a frame, title bar and borders included, in the
// screen's logical pixels.
namespace WindowPlacement {

// The frame of a window within the free area: as large as its contents
// want (wanted, without the frame) and no larger than the area less the
// frame, moved no further than it takes to stand inside the area.
QRect within(const QRect &area, const QRect &frame, const QMargins &margins, const QSize &wanted);

struct Beside
{
    // The main window's frame, moved aside or where it stood.
    QRect main;
    // The working window's frame.
    QRect working;
};

// The working window opened beside the main window. Where the free area
// holds both frames, side by side: on the side with more room, the main
// window moved aside only as far as it must. Where it does not, the
// working window stands at the area's left and the main window at its
// right, and the working window takes the width between them, at least
// least (without its frame) and covering the main window's captions only:
// never the main window from keepFrom (a distance from its frame's left
// edge, where its entries and results begin) on.
// wanted and least are sizes without the frame; margins is the working
// window's frame.
Beside beside(const QRect &area, const QRect &main, int keepFrom, const QMargins &margins,
              const QSize &wanted, int least);

// The free area of the window's screen for its frame: at a scale of 1.5,
// where positions round each their own way, a pixel less on every side.
QRect freeArea(const QWidget *window);

// A window's frame as the window system has it: its margins around the
// contents, none where no window manager draws one.
QMargins frameOf(const QWidget *window);

// Calls settled once the window manager has framed the window after it was
// first shown (the frame is known only then; where none frames it, never),
// and again whenever the window goes to another screen. The watch is the
// window's child.
void whenFramed(QWidget *window, std::function<void()> settled);

} // namespace WindowPlacement

#endif // WINDOWPLACEMENT_H
