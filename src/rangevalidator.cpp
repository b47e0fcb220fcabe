#include "rangevalidator.h"

RangeValidator::RangeValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State RangeValidator::validate(QString &input, int &pos) const
{
    const State state = QIntValidator::validate(input, pos);
    if (state == Intermediate && !input.isEmpty())
        return Invalid;
    return state;
}
