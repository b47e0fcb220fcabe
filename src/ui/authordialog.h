// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef AUTHORDIALOG_H
#define AUTHORDIALOG_H

#include "report.h"

#include <QDialog>

#include <functional>

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

// «Чей отчёт»: the student's name, group and variant, asked before the
// report is saved or printed, each optional. One dialog a window, made on
// first use and kept hidden between uses, so that the entries hold what was
// typed last for as long as the program runs; nothing of it goes to disk.
class AuthorDialog : public QDialog
{
    Q_OBJECT

public:
    using Next = std::function<void(const ReportAuthor &author)>;

    // Opens the window's dialog over it, without blocking; once the student
    // agrees, next gets what was typed. Cancelling runs nothing.
    static void ask(QWidget *window, Next next);

    ReportAuthor author() const;
    // «Вариант» as an opened task sheet gives it; name and group stay.
    static void setVariant(QWidget *window, const QString &variant);

public slots:
    void accept() override;
    void reject() override;

private:
    explicit AuthorDialog(QWidget *parent);
    QLineEdit *entry(const QString &objectName, int maxLength);
    void restore();

    QLineEdit *nameEntry;
    QLineEdit *groupEntry;
    QLineEdit *variantEntry;
    // What was agreed to last: a cancelled edit does not stay.
    ReportAuthor agreed;
    Next next;
};

#endif // AUTHORDIALOG_H
