// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "rangevalidator.h"

#include <QLineEdit>

namespace {

// Whether after is before with some characters taken out, as Backspace,
// Delete and cutting a selection leave it.
bool isRemoval(const QString &after, const QString &before)
{
    if (after.size() >= before.size())
        return false;
    int i = 0;
    for (const QChar c : before) {
        if (i < after.size() && after[i] == c)
            ++i;
    }
    return i == after.size();
}

} // namespace

RangeValidator::RangeValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
    connect(this, &QIntValidator::topChanged, this, &RangeValidator::takeNewRange);
}

void RangeValidator::attach(QLineEdit *edit)
{
    entry = edit;
    shown = edit->text();
    connect(edit, &QLineEdit::textChanged, this, &RangeValidator::follow);
    edit->setValidator(this);
    limitLength();
}

void RangeValidator::follow(const QString &text)
{
    shown = text;
    if (!text.isEmpty() && !inRange(text))
        heldOutOfRange.insert(text);
}

bool RangeValidator::inRange(const QString &text) const
{
    const qint64 value = text.toLongLong();
    return text.size() <= digits() && value >= bottom() && value <= top();
}

// Qt's line edit keeps what an undo brings back even where the validator
// refuses it, and then lets every later edit through unchecked; so the undo
// history starts afresh with the range (setting the same text changes
// nothing else), and what it may bring back from there is allowed.
void RangeValidator::takeNewRange()
{
    heldOutOfRange.clear();
    if (!entry)
        return;
    follow(entry->text());
    entry->setText(entry->text());
    limitLength();
}

int RangeValidator::digits() const
{
    return top() < 0 ? 0 : QString::number(top()).size();
}

// One character more than a number can have: a paste is cut there, and the
// text that is then too long is refused whole rather than kept as the first
// digits of what was pasted, which would be another number. A text that a
// smaller range left too long keeps its room: Qt would cut it to the new
// length without asking.
void RangeValidator::limitLength()
{
    if (!entry)
        return;
    const int length = qMax(digits() + 1, entry->text().size());
    if (entry->maxLength() != length)
        entry->setMaxLength(length);
}

QValidator::State RangeValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    // What the entry holds already, or holds less a few characters, stays
    // open to correction even where a new range no longer takes it.
    const bool correction =
            input == shown || isRemoval(input, shown) || heldOutOfRange.contains(input);
    State state = Invalid;
    // Leading zeros make no room for more digits.
    if (input.size() <= digits() || correction) {
        bool digitsOnly = true;
        for (const QChar c : input)
            digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digitsOnly) {
            if (inRange(input))
                state = Acceptable;
            else if (correction)
                state = Intermediate;
        }
    }
    if (state == Invalid)
        emit refused();
    return state;
}

void RangeValidator::fixup(QString &) const { }
