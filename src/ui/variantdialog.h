// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef VARIANTDIALOG_H
#define VARIANTDIALOG_H

#include "classvariants.h"

#include <QDialog>

#include <optional>

QT_BEGIN_NAMESPACE
class QDialogButtonBox;
class QLabel;
class QLineEdit;
QT_END_NAMESPACE

// «Открыть вариант»: the code of a task sheet, judged as it is typed, and
// OK only for a code that reads. The dialog only asks; the window sets the
// variant when it is accepted.
class VariantDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VariantDialog(QWidget *parent = nullptr);

    // The variant of the code typed, none while it does not read.
    std::optional<ClassVariant> variant() const { return chosen; }

private:
    void judge();

    QLineEdit *codeEntry;
    QLabel *verdict;
    QDialogButtonBox *buttons;
    std::optional<ClassVariant> chosen;
};

#endif // VARIANTDIALOG_H
