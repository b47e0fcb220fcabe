#include "rangevalidator.h"

RangeValidator::RangeValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State RangeValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    // Checked before anything else, so that a long paste costs one look at
    // its length; leading zeros make no room for more digits.
    if (top() < 0 || input.size() > QString::number(top()).size())
        return Invalid;
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    const qint64 value = input.toLongLong();
    return value >= bottom() && value <= top() ? Acceptable : Invalid;
}
