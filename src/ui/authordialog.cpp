// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "authordialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

// entry() runs here before the fields are all set, so it must not read them. The entries have no
// parent until the layouts place them in the dialog.
AuthorDialog::AuthorDialog(QWidget *parent)
    : QDialog(parent), nameEntry(entry(QStringLiteral("nameEntry"), 100)),
      groupEntry(entry(QStringLiteral("groupEntry"), 40)),
      variantEntry(entry(QStringLiteral("variantEntry"), 20))
{
    setObjectName(QStringLiteral("authorDialog"));
    setWindowTitle(tr("Чей отчёт"));
    setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Эти строки встанут в начало отчёта, а фамилия и вариант — в "
                                "имя файла. Любую можно оставить пустой."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *form = new QFormLayout;
    form->addRow(tr("&Фамилия, имя:"), nameEntry);
    form->addRow(tr("&Группа:"), groupEntry);
    form->addRow(tr("&Вариант:"), variantEntry);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Далее"));
    // Both slots are virtual, so the overrides below run although QDialog's are named.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QLineEdit *AuthorDialog::entry(const QString &objectName, int maxLength)
{
    auto *line = new QLineEdit;
    line->setObjectName(objectName);
    line->setMaxLength(maxLength);
    return line;
}

void AuthorDialog::ask(QWidget *window, Next next)
{
    // A hidden dialog is found too, and the window owns it as its parent.
    auto *dialog = window->findChild<AuthorDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new AuthorDialog(window);
    // Asking again before an answer replaces the earlier callback, which then never runs.
    dialog->next = std::move(next);
    dialog->restore();
    dialog->nameEntry->setFocus();
    dialog->nameEntry->selectAll();
    dialog->open();
}

void AuthorDialog::setVariant(QWidget *window, const QString &variant)
{
    auto *dialog = window->findChild<AuthorDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new AuthorDialog(window);
    // Stored as agreed, so a later cancel keeps this variant; restore() also drops any edits not
    // yet agreed to.
    dialog->agreed.variant = variant;
    dialog->restore();
}

ReportAuthor AuthorDialog::author() const
{
    // simplified() trims the ends and collapses inner whitespace: "  AB   12 " gives "AB 12", and
    // blanks alone give an empty string.
    return { nameEntry->text().simplified(), groupEntry->text().simplified(),
             variantEntry->text().simplified() };
}

void AuthorDialog::restore()
{
    nameEntry->setText(agreed.name);
    groupEntry->setText(agreed.group);
    variantEntry->setText(agreed.variant);
}

// Hidden first, so that a dialog the next step opens (the save dialog, or
// the print dialog, which blocks) stands alone over the window.
void AuthorDialog::accept()
{
    agreed = author();
    QDialog::accept();
    // next is emptied before the call, so a callback that calls ask() again does not have its new
    // callback wiped, and none runs twice.
    const Next then = std::exchange(next, nullptr);
    if (then)
        then(agreed);
}

void AuthorDialog::reject()
{
    // Dropping the callback also frees whatever it captured; the entries go back to the last
    // agreed values.
    next = nullptr;
    restore();
    QDialog::reject();
}
