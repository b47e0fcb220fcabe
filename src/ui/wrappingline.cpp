// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "wrappingline.h"

#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>

// A wrapping label asks for its whole text on one line, and for the height that goes with that
// width.
QSize LineLabel::sizeHint() const
{
    if (!wordWrap())
        return QLabel::sizeHint();
    // Qt's hint for a wrapping label is a guess at a pleasing shape, which
    // would break a short line beside its entry: the hint is the whole line.
    if (measured != text()) {
        QTextDocument document;
        document.setDefaultFont(font());
        document.setDocumentMargin(0);
        if (textFormat() == Qt::PlainText)
            document.setPlainText(text());
        else
            document.setHtml(text());
        measured = text();
        naturalWidth = int(std::ceil(document.idealWidth()));
    }
    const QMargins around = contentsMargins();
    // A text 50 wide in a label without margins asks for 51.
    const int width = naturalWidth + around.left() + around.right() + 2 * margin() + 1;
    return QSize(width, heightForWidth(width));
}

WrappingLine::WrappingLine(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

WrappingLine::~WrappingLine()
{
    // The layout owns its items, but the widgets in them belong to their parent widget.
    qDeleteAll(items);
}

void WrappingLine::addItem(QLayoutItem *item)
{
    items.append(item);
}

int WrappingLine::count() const
{
    return int(items.size());
}

QLayoutItem *WrappingLine::itemAt(int index) const
{
    // value() gives null past either end, which is how Qt's walk over a layout learns that it is
    // done.
    return items.value(index);
}

QLayoutItem *WrappingLine::takeAt(int index)
{
    return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
}

Qt::Orientations WrappingLine::expandingDirections() const
{
    return {};
}

bool WrappingLine::hasHeightForWidth() const
{
    return true;
}

int WrappingLine::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize WrappingLine::sizeHint() const
{
    // A negative spacing is no distance at all, so 6 stands in for it, here and in arrange(). The
    // two must agree, or a line given its hint could still wrap.
    const int gap = spacing() >= 0 ? spacing() : 6;
    QSize line(0, 0);
    for (const QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        line.rwidth() += (line.width() > 0 ? gap : 0) + hint.width();
        line.setHeight(std::max(line.height(), hint.height()));
    }
    const QMargins around = contentsMargins();
    return line.grownBy(around);
}

QSize WrappingLine::minimumSize() const
{
    QSize least(0, 0);
    for (const QLayoutItem *item : items) {
        // The least width is that of the widest item, not their sum, as arrange() can give every
        // item a line of its own.
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    }
    return least.grownBy(contentsMargins());
}

void WrappingLine::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingLine::arrange(const QRect &rect, bool placing) const
{
    const int gap = spacing() >= 0 ? spacing() : 6;
    const QRect inside = rect.marginsRemoved(contentsMargins());
    int x = inside.left();
    int y = inside.top();
    int lineHeight = 0;
    for (QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // An item wider than the line is narrowed to it, but not below its own minimum.
        const int width =
                std::max(std::min(hint.width(), inside.width()), item->minimumSize().width());
        // A line's first item stays on it whatever its width, so no line is left empty. QRect's
        // right() is its last pixel: in a line of 100 from 0, an item of 40 at 60 ends at 100, not
        // past 99 + 1, and stays.
        if (x > inside.left() && x + width > inside.right() + 1) {
            x = inside.left();
            y += lineHeight + gap;
            lineHeight = 0;
        }
        const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : hint.height();
        if (placing)
            item->setGeometry(QRect(x, y, width, height));
        x += width + gap;
        lineHeight = std::max(lineHeight, height);
    }
    // heightForWidth() returns this same sum without moving anything, so the room the parent
    // reserves is what setGeometry() fills.
    return y + lineHeight - rect.top() + contentsMargins().bottom();
}
