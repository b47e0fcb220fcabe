#ifndef RANGEVALIDATOR_H
#define RANGEVALIDATOR_H

#include <QIntValidator>

// An integer validator that refuses every edit whose text would be neither
// empty nor a number within its range. Qt's own QIntValidator lets a number
// above the top through as "intermediate" while it has no more digits than
// the top (101 against 100), so an entry could hold a number it must never
// hold.
class RangeValidator : public QIntValidator
{
    Q_OBJECT

public:
    RangeValidator(int bottom, int top, QObject *parent);

    State validate(QString &input, int &pos) const override;
};

#endif // RANGEVALIDATOR_H
