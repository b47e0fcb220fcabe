// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef OWNNUMBERSDIALOG_H
#define OWNNUMBERSDIALOG_H

#include <QDialog>

#include <cstdint>
#include <optional>

class Exercise;

QT_BEGIN_NAMESPACE
class QDialogButtonBox;
class QLabel;
class QLineEdit;
QT_END_NAMESPACE

// «Свои g и k»: the g and k of a textbook or a homework sheet, typed for the
// primes on «Получатель», each judged as it is typed. The dialog only asks;
// the window puts the numbers into the exercise when it is accepted.
class OwnNumbersDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OwnNumbersDialog(const Exercise *exercise, QWidget *parent = nullptr);

    std::optional<int64_t> g() const;
    // None: k stays as it is.
    std::optional<int64_t> k() const;

private:
    void addEntries();
    QLineEdit *numberEntry(const QString &name);
    void judge();

    const Exercise *exercise;
    QLineEdit *gEntry = nullptr;
    QLineEdit *kEntry = nullptr;
    QLabel *gVerdict = nullptr;
    QLabel *kVerdict = nullptr;
    QDialogButtonBox *buttons;
};

#endif // OWNNUMBERSDIALOG_H
