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
    connect(this, &QIntValidator::topChanged, this, &RangeValidator::limitLength);
}

void RangeValidator::attach(QLineEdit *edit)
{
    entry = edit;
    shown = edit->text();
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { shown = text; });
    edit->setValidator(this);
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
    const bool correction = input == shown || isRemoval(input, shown);
    State state = Invalid;
    // Leading zeros make no room for more digits.
    if (input.size() <= digits() || correction) {
        bool digitsOnly = true;
        for (const QChar c : input)
            digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digitsOnly) {
            const qint64 value = input.toLongLong();
            if (input.size() <= digits() && value >= bottom() && value <= top())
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
