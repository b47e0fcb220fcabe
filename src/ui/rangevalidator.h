// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef RANGEVALIDATOR_H
#define RANGEVALIDATOR_H

#include <QIntValidator>
#include <QSet>
#include <QString>

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

// An integer validator that lets an entry hold only what the program reads
// back as the same number: empty, or plain ASCII digits of a number within
// the range and no more digits than the top has. Qt's own QIntValidator lets
// a number above the top through as "intermediate" while it has no more
// digits than the top (101 against 100), and accepts the locale's group
// separators ("1,000"), which QString::toInt then reads as 0.
//
// Taking characters away is never refused: when the range moves under a
// number (a new key with a smaller n), the student corrects it with
// Backspace as anywhere else, and the window says why it gives no result.
class RangeValidator : public QIntValidator
{
    Q_OBJECT

public:
    RangeValidator(int bottom, int top, QObject *parent);

    // Validates the entry's edits from now on and caps its length, so that
    // a long paste is cut before the entry lays it out.
    void attach(QLineEdit *entry);

    State validate(QString &input, int &pos) const override;
    // Qt would otherwise rewrite an out-of-range text in the locale's
    // grouping when the entry loses the focus.
    void fixup(QString &input) const override;

    // The most characters a number in the range can have.
    int digits() const;

signals:
    // An edit was refused; the entry keeps the text it had.
    void refused() const;

private:
    void follow(const QString &text);
    void takeNewRange();
    void limitLength();
    bool inRange(const QString &digits) const;

    QLineEdit *entry = nullptr;
    QString shown;
    // Out-of-range texts that the entry has held under this range, which
    // Ctrl+Z and Ctrl+Y may bring back.
    QSet<QString> heldOutOfRange;
};

#endif // RANGEVALIDATOR_H
