// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WRAPPINGLINE_H
#define WRAPPINGLINE_H

#include <QLabel>
#include <QLayout>
#include <QList>

// A line of the check's working that is as wide as its text while there is
// room, and wraps, after an operator as the working does, where there is
// not: its text breaks only at the spaces WorkingText::inlineLine leaves.
class LineLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;

private:
    mutable QString measured;
    mutable int naturalWidth = 0;
};

// Lays out its widgets one after another along a line and goes on to the
// next line where the next one does not fit, as words are set: a row of
// Euclid's table stays one line where the window is wide enough. A widget
// wider than the whole line gets the line's width, and its height for it.
class WrappingLine : public QLayout
{
public:
    explicit WrappingLine(QWidget *parent = nullptr);
    ~WrappingLine() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in rect, or only measures if not placing; the
    // height used.
    int arrange(const QRect &rect, bool placing) const;

    QList<QLayoutItem *> items;
};

#endif // WRAPPINGLINE_H
