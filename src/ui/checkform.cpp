// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "checkform.h"

#include "exercise.h"
#include "programtexts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <functional>
#include <utility>

#include <utility>

namespace {

// Enough for any number of the scheme's toy keys, n² below 2^31, and a
// Euclid coefficient's sign.
const int entryDigits = 11;

// What a check entry takes: ASCII digits, at most entryDigits - 1 of them,
// after a minus sign (the hyphen or U+2212) where the step may be negative.
// Any other edit is refused and reported, as the main window's entries do;
// taking characters away from such a text always leaves such a text.
class CheckEntryValidator : public QValidator
{
public:
    CheckEntryValidator(bool mayBeNegative, std::function<void()> refused, QObject *parent)
        : QValidator(parent), negative(mayBeNegative), refused(std::move(refused))
    {
    }

    State validate(QString &input, int &) const override
    {
        const int start =
                negative && !input.isEmpty() && ProgramTexts::isMinus(input.front()) ? 1 : 0;
        bool digitsOnly = input.size() - start < entryDigits;
        for (int i = start; digitsOnly && i < input.size(); ++i)
            digitsOnly = input[i] >= QLatin1Char('0') && input[i] <= QLatin1Char('9');
        if (digitsOnly)
            return input.size() > start ? Acceptable : Intermediate;
        refused();
        return Invalid;
    }

private:
    bool negative;
    std::function<void()> refused;
};

QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

CheckForm::CheckForm(Exercise *model, QWidget *parent) : QScrollArea(parent), model(model)
{
    setWidgetResizable(true);
    // Tab goes from entry to entry; the area scrolls to each by itself.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Проверка вычислений"));
}

void CheckForm::setSteps(const QVector<CheckStep> &next)
{
    steps = next;
    // Laid out anew whenever the steps are others, shown or not: an entry
    // left over from another key would stand for a step that is gone.
    if (stale || !sameLayout()) {
        rebuild();
        return;
    }
    // The same steps with other numbers: the entries stay where they are,
    // and the one being typed in keeps the focus.
    for (int i = 0; i < rows.size(); ++i)
        showVerdict(i);
}

void CheckForm::focusFirstOpen()
{
    for (int i = 0; i < rows.size(); ++i) {
        const CheckResult::Verdict current = model->answer(steps[i].id).current;
        if (current != CheckResult::Right && current != CheckResult::Shown) {
            rows[i].entry->setFocus();
            ensureWidgetVisible(rows[i].entry);
            return;
        }
    }
}

void CheckForm::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    if (stale)
        rebuild();
}

bool CheckForm::sameLayout() const
{
    if (rows.size() != steps.size())
        return false;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].entry->objectName() != QStringLiteral("check:") + steps[i].id)
            return false;
    }
    return true;
}

void CheckForm::rebuild()
{
    stale = false;
    QString focused;
    if (QWidget *focus = focusWidget())
        focused = focus->objectName();
    // The old entries may still report leaving the focus on their way out,
    // or be sent events until they are deleted: they no longer reach the
    // form, and rowOf() no longer knows them.
    for (const Row &row : std::as_const(rows)) {
        row.entry->disconnect(this);
        row.reveal->disconnect(this);
    }
    if (QWidget *old = takeWidget())
        old->deleteLater();
    rows.clear();

    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auto *intro = new QLabel(
            steps.isEmpty() ? tr("Проверять пока нечего: сначала получите ключи (шаги 1–3 на "
                                 "вкладке «Получатель»).")
                            : tr("Вычислите каждое число сами, введите его и нажмите Enter. "
                                 "«Показать» открывает ответ одного шага."));
    intro->setWordWrap(true);
    form->addRow(intro);
    QString section;
    for (const CheckStep &step : std::as_const(steps)) {
        if (step.section != section) {
            section = step.section;
            form->addRow(heading(section));
        }
        addRow(page, step);
    }
    setWidget(page);
    for (int i = 0; i < rows.size(); ++i)
        showVerdict(i);
    if (QWidget *again = page->findChild<QWidget *>(focused);
        again && !focused.isEmpty() && isVisible())
        again->setFocus();
}

void CheckForm::addRow(QWidget *page, const CheckStep &step)
{
    auto *form = static_cast<QFormLayout *>(page->layout());
    if (!step.note.isEmpty()) {
        auto *note = new QLabel(step.note);
        note->setWordWrap(true);
        form->addRow(note);
    }
    Row row { new QLabel(step.label), new QLineEdit, new QPushButton(tr("Показать")), new QLabel,
              QString() };
    row.label->setBuddy(row.entry);
    row.entry->setObjectName(QStringLiteral("check:") + step.id);
    row.entry->setAccessibleName(step.label);
    QLineEdit *const entry = row.entry;
    row.entry->setValidator(new CheckEntryValidator(
            step.mayBeNegative, [this, entry] { refuse(rowOf(entry)); }, row.entry));
    // One character more than the entry takes, so that a long paste is cut
    // there and refused whole, with a word, rather than cut short without one.
    row.entry->setMaxLength(entryDigits + 1);
    row.entry->setFixedWidth(
            row.entry->fontMetrics().horizontalAdvance(QString(entryDigits + 2, QLatin1Char('0'))));
    row.reveal->setObjectName(QStringLiteral("reveal:") + step.id);
    // Outside a dialog a focused button answers only Space; students press
    // Return as well, as in the main window.
    row.reveal->setAutoDefault(true);
    row.reveal->setAccessibleName(tr("Показать ответ: %1").arg(step.label));
    row.verdict->setObjectName(QStringLiteral("verdict:") + step.id);
    row.verdict->setTextFormat(Qt::PlainText);
    row.verdict->setWordWrap(true);
    row.verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(row.entry, &QLineEdit::editingFinished, this, [this, entry] { check(rowOf(entry)); });
    connect(row.entry, &QLineEdit::textEdited, this,
            [this, entry](const QString &text) { edited(rowOf(entry), text); });
    connect(row.reveal, &QPushButton::clicked, this, [this, entry] { reveal(rowOf(entry)); });

    auto *field = new QHBoxLayout;
    field->addWidget(row.entry);
    field->addWidget(row.reveal);
    field->addWidget(row.verdict, 1);
    form->addRow(row.label, field);
    rows.append(row);
}

int CheckForm::rowOf(const QLineEdit *entry) const
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].entry == entry)
            return i;
    }
    return -1;
}

// Return, or leaving the entry, judges the number typed; a number already
// judged is not judged again until it is edited.
void CheckForm::check(int index)
{
    if (index < 0)
        return;
    rows[index].refusal.clear();
    if (model->judgeAnswer(steps[index], rows[index].entry->text()))
        showVerdict(index);
    else
        showMessage(index);
}

void CheckForm::reveal(int index)
{
    if (index < 0)
        return;
    rows[index].refusal.clear();
    model->revealAnswer(steps[index]);
    showVerdict(index);
}

void CheckForm::edited(int index, const QString &text)
{
    if (index < 0)
        return;
    const bool judged = model->answer(steps[index].id).current != CheckResult::Unchecked;
    model->editAnswer(steps[index], text);
    const bool refused = !rows[index].refusal.isEmpty();
    rows[index].refusal.clear();
    if (judged)
        showVerdict(index);
    else if (refused)
        showMessage(index);
}

// Called while the entry validates the edit it refuses: the entry's own
// text is left alone, only the message beside it changes.
void CheckForm::refuse(int index)
{
    if (index < 0)
        return;
    rows[index].refusal = steps[index].mayBeNegative
            ? tr("Введите целое число: цифры 0–9, не больше %1, а перед отрицательным — "
                 "минус «-».")
                      .arg(entryDigits - 1)
            : tr("Введите целое число: только цифры 0–9, не больше %1.").arg(entryDigits - 1);
    showMessage(index);
}

void CheckForm::showVerdict(int index)
{
    const Row &row = rows[index];
    const QString text = model->answer(steps[index].id).text;
    if (row.entry->text() != text)
        row.entry->setText(text);
    showMessage(index);
}

void CheckForm::showMessage(int index)
{
    const CheckStep &step = steps[index];
    const Row &row = rows[index];
    const Exercise::Answer record = model->answer(step.id);
    QString verdict;
    const char *entryStyle = "";
    const char *textStyle = "";
    switch (record.current) {
    case CheckResult::Unchecked:
        break;
    case CheckResult::Right:
        verdict = tr("верно");
        entryStyle = ProgramTexts::acceptedStyle;
        textStyle = ProgramTexts::rightTextStyle;
        break;
    case CheckResult::Wrong:
        verdict = tr("неверно: %1").arg(step.hint);
        entryStyle = ProgramTexts::rejectedStyle;
        textStyle = ProgramTexts::wrongTextStyle;
        break;
    case CheckResult::Shown:
        verdict = tr("показано программой");
        textStyle = ProgramTexts::shownTextStyle;
        break;
    }
    if (!row.refusal.isEmpty()) {
        verdict = row.refusal;
        textStyle = ProgramTexts::shownTextStyle;
    }
    // A live update passes every row, and restyling an entry is the
    // costliest part of it: only what changed is set.
    if (row.entry->styleSheet() != QLatin1String(entryStyle))
        row.entry->setStyleSheet(QLatin1String(entryStyle));
    if (row.verdict->styleSheet() != QLatin1String(textStyle))
        row.verdict->setStyleSheet(QLatin1String(textStyle));
    if (row.verdict->text() != verdict)
        row.verdict->setText(verdict);
    const QString description = verdict.isEmpty() ? tr("введите число и нажмите Enter") : verdict;
    if (row.entry->accessibleDescription() != description)
        row.entry->setAccessibleDescription(description);
    row.entry->setReadOnly(record.current == CheckResult::Shown);
    row.reveal->setEnabled(record.current != CheckResult::Shown);
}
