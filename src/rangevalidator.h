#ifndef RANGEVALIDATOR_H
#define RANGEVALIDATOR_H

#include <QIntValidator>

// An integer validator that lets an entry hold only what the program reads
// back as the same number: empty, or plain ASCII digits of a number within
// the range and no more digits than the top has. Qt's own QIntValidator lets
// a number above the top through as "intermediate" while it has no more
// digits than the top (101 against 100), and accepts the locale's group
// separators ("1,000"), which QString::toInt then reads as 0.
class RangeValidator : public QIntValidator
{
    Q_OBJECT

public:
    RangeValidator(int bottom, int top, QObject *parent);

    State validate(QString &input, int &pos) const override;
};

#endif // RANGEVALIDATOR_H
