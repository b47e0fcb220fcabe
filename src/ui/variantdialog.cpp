// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "variantdialog.h"

#include "programtexts.h"
#include "variantcode.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Turns a typed task code into a variant. The constructor builds the form and ties each change of
// the text to judge(), which alone sets the chosen variant, the verdict and whether OK can be
// pressed, so the three agree. Cancel leaves the chosen variant in place, so a caller must check
// the dialog's result before using variant().
VariantDialog::VariantDialog(QWidget *parent)
    : QDialog(parent), codeEntry(new QLineEdit), verdict(new QLabel),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setObjectName(QStringLiteral("variantDialog"));
    setWindowTitle(tr("Открыть вариант"));
    setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    // The members were made without a parent; this layout makes them the dialog's children.
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Введите код с листа задания. Программа задаст все числа "
                                "варианта: p и q, свои g и k, M, C, r и числа свойств; "
                                "числа, что сейчас в окне, заменятся."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *form = new QFormLayout;
    codeEntry->setObjectName(QStringLiteral("codeEntry"));
    codeEntry->setAccessibleName(tr("Код варианта"));
    // Room for the code with a space or two pasted around it, no more.
    codeEntry->setMaxLength(2 * variantCodeLength);
    codeEntry->setFixedWidth(
            codeEntry->fontMetrics().horizontalAdvance(QString(18, QLatin1Char('W'))));
    auto *caption = new QLabel(tr("&Код:"));
    caption->setBuddy(codeEntry);
    form->addRow(caption, codeEntry);
    verdict->setObjectName(QStringLiteral("codeVerdict"));
    verdict->setWordWrap(true);
    // Left to guess, the label would show a text that looks like markup as rich text.
    verdict->setTextFormat(Qt::PlainText);
    form->addRow(QString(), verdict);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(codeEntry, &QLineEdit::textChanged, this, &VariantDialog::judge);
    codeEntry->setFocus();
    // The empty entry has sent no change yet; without this call OK would start enabled.
    judge();
}

// Every keystroke is judged at once; a code that reads shows the sheet's
// given numbers, to hold against the sheet before OK.
void VariantDialog::judge()
{
    const VariantCodeReading reading = readVariantCode(codeEntry->text());
    // Cleared first, so a code that stops reading leaves no earlier variant behind.
    chosen.reset();
    QString says = reading.verdict();
    if (reading.valid()) {
        chosen = codedVariant(reading);
        QStringList given;
        for (const VariantColumn &column : variantColumns()) {
            if (column.task == 0)
                // Each number kept with its name where the line wraps.
                given.append(QStringLiteral("%1\u00a0=\u00a0%2")
                                     .arg(column.labelText())
                                     .arg(column.value(*chosen)));
        }
        // Both texts go in with one arg() call, so a percent mark within the first is not taken
        // for a place to fill.
        says = tr("%1: %2").arg(reading.verdict(), given.join(QLatin1String(", ")));
    }
    buttons->button(QDialogButtonBox::Ok)->setEnabled(reading.valid());
    verdict->setText(says);
    // An empty or short code is merely unfinished and stays unstyled; any other code that does not
    // read gets the wrong style.
    const bool typing = reading.problem == VariantCodeReading::Empty
            || reading.problem == VariantCodeReading::TooShort;
    verdict->setStyleSheet(typing ? QString()
                                  : QLatin1String(reading.valid() ? ProgramTexts::rightTextStyle
                                                                  : ProgramTexts::wrongTextStyle));
    // The focus stays in the entry while typing, so the verdict is attached there for a screen
    // reader.
    codeEntry->setAccessibleDescription(says);
}
