// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "checkform.h"

#include "workingtext.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <utility>

namespace {

// The colours of the receiver's p and q, so that green and red mean the
// same in both windows; the verdict beside an entry is longer text and gets
// darker shades, which stay readable on white.
const char rightStyle[] = "color: rgb(50, 205, 50)";
const char wrongStyle[] = "color: rgb(250, 0, 0)";
const char rightTextStyle[] = "color: rgb(0, 120, 0)";
const char wrongTextStyle[] = "color: rgb(190, 0, 0)";
const char shownTextStyle[] = "color: rgb(90, 90, 90)";

// Enough for any number of the scheme's toy keys, n² below 2^31, and a
// Euclid coefficient's sign.
const int entryDigits = 11;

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

CheckForm::CheckForm(QWidget *parent) : QScrollArea(parent)
{
    // The page follows the width of the area, which lets the wrapped labels break their lines to
    // fit it.
    setWidgetResizable(true);
    // Tab goes from entry to entry; the area scrolls to each by itself.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Проверка вычислений"));
}

// Outdated records go first, so that neither a rebuild nor a refresh can bring back a verdict on
// an old number. A hidden form merely notes that its rows are out of date, and showEvent() builds
// them when they are needed.
void CheckForm::setSteps(const QVector<CheckStep> &next)
{
    steps = next;
    forgetChanged();
    if (!isVisible()) {
        stale = true;
        return;
    }
    if (stale || !sameLayout()) {
        rebuild();
        return;
    }
    // The same steps with other numbers: the entries stay where they are,
    // and the one being typed in keeps the focus.
    for (int i = 0; i < rows.size(); ++i)
        showVerdict(i);
}

// Works from the steps passed in and the records, not from the rows, so it also answers while the
// form is hidden and its rows are stale. A record made for another expected value is passed over:
// its step comes out unchecked, with no first entry.
QVector<CheckResult> CheckForm::results(const QVector<CheckStep> &of) const
{
    QVector<CheckResult> results;
    for (const CheckStep &step : of) {
        CheckResult result { step.id, step.label, step.expected, {}, CheckResult::Unchecked };
        const auto record = records.constFind(step.id);
        if (record != records.cend() && record->expected == step.expected) {
            result.first = record->first;
            result.firstEntry = record->firstEntry;
        }
        results.append(result);
    }
    return results;
}

// A wrong answer counts as open, like a missing one. When every step is right or shown, the focus
// stays where it is.
void CheckForm::focusFirstOpen()
{
    for (int i = 0; i < rows.size(); ++i) {
        const CheckResult::Verdict current = records.value(steps[i].id).current;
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

// A number typed or judged for another key, message or cipher text says
// nothing about this one.
void CheckForm::forgetChanged()
{
    // Records of steps that are not in the present list are left alone, so their answers return if
    // the step comes back with the same expected value. Erasing a record also forgets its first
    // attempt.
    for (const CheckStep &step : std::as_const(steps)) {
        const auto record = records.find(step.id);
        if (record != records.end() && record->expected != step.expected)
            records.erase(record);
    }
}

// Rows are matched by id and order alone. Label, note, section and the permission for a sign are
// read when a row is built, so steps that differ in these need different ids to get new rows.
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

// Replaces the page but not the records, from which showVerdict() refills the new rows. The rows
// must end up in the order of the steps, since both are reached by the same index.
void CheckForm::rebuild()
{
    stale = false;
    // The focus is remembered by object name because the widget itself goes with the old page; the
    // new entry or button of the same step bears the same name.
    QString focused;
    if (QWidget *focus = focusWidget())
        focused = focus->objectName();
    // The old entries may still report leaving the focus on their way out,
    // with indices of steps that are gone.
    for (const Row &row : std::as_const(rows)) {
        row.entry->disconnect(this);
        row.reveal->disconnect(this);
    }
    // takeWidget() hands the page over to the caller, who must delete it. Deleting it later lets a
    // signal handler of one of its widgets finish first.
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
        // A heading appears where the section changes from one step to the next, so the steps of a
        // section must stand together or its heading is repeated.
        if (step.section != section) {
            section = step.section;
            form->addRow(heading(section));
        }
        addRow(page, step);
    }
    setWidget(page);
    for (int i = 0; i < rows.size(); ++i)
        showVerdict(i);
    // Without a remembered name findChild() would match just any child, hence the check for an
    // empty one.
    if (QWidget *again = page->findChild<QWidget *>(focused); again && !focused.isEmpty())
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
    // The slots below capture this index, which stays valid because the row is appended at the end
    // and rebuild() disconnects the old rows before clearing them.
    const int index = rows.size();
    Row row { new QLabel(step.label), new QLineEdit, new QPushButton(tr("Показать")), new QLabel };
    row.label->setBuddy(row.entry);
    row.entry->setObjectName(QStringLiteral("check:") + step.id);
    row.entry->setAccessibleName(step.label);
    // One of the 11 characters is left for the sign, so the pattern is [0-9]{0,10}, with an
    // optional hyphen or minus sign before it. Zero digits are allowed because QLineEdit does not
    // report editingFinished while its validator finds the text incomplete.
    const QString digits = QStringLiteral("[0-9]{0,%1}").arg(entryDigits - 1);
    const QString pattern = step.mayBeNegative ? QStringLiteral("[-−]?") + digits : digits;
    row.entry->setValidator(
            new QRegularExpressionValidator(QRegularExpression(pattern), row.entry));
    row.entry->setMaxLength(entryDigits);
    row.entry->setFixedWidth(
            row.entry->fontMetrics().horizontalAdvance(QString(entryDigits + 2, QLatin1Char('0'))));
    row.reveal->setObjectName(QStringLiteral("reveal:") + step.id);
    row.reveal->setAccessibleName(tr("Показать ответ: %1").arg(step.label));
    row.verdict->setObjectName(QStringLiteral("verdict:") + step.id);
    row.verdict->setWordWrap(true);
    row.verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(row.entry, &QLineEdit::editingFinished, this, [this, index] { check(index); });
    // textEdited reports the user's typing but not setText(), so the text that showVerdict() puts
    // in does not withdraw the verdict it shows.
    connect(row.entry, &QLineEdit::textEdited, this,
            [this, index](const QString &text) { edited(index, text); });
    connect(row.reveal, &QPushButton::clicked, this, [this, index] { reveal(index); });

    auto *field = new QHBoxLayout;
    field->addWidget(row.entry);
    field->addWidget(row.reveal);
    field->addWidget(row.verdict, 1);
    form->addRow(row.label, field);
    rows.append(row);
}

// Return, or leaving the entry, judges the number typed; a number already
// judged is not judged again until it is edited.
void CheckForm::check(int index)
{
    const CheckStep &step = steps[index];
    Record &record = records[step.id];
    record.expected = step.expected;
    record.text = rows[index].entry->text();
    int64_t value = 0;
    // Enter and then leaving the entry report the same number twice; the second report stops here.
    // Text that cannot be read as a number stays unchecked, without a verdict.
    if (record.current != CheckResult::Unchecked || !readEntry(record.text, value))
        return;
    record.current = value == step.expected ? CheckResult::Right : CheckResult::Wrong;
    // The first judgement is kept for results(). If 35 is expected and 34 is typed, then 35, the
    // current verdict ends as right while the first stays wrong, with the entry 34.
    if (record.first == CheckResult::Unchecked) {
        record.first = record.current;
        record.firstEntry = record.text;
    }
    showVerdict(index);
}

// Settles the step: showVerdict() makes the entry read-only and disables the button, until another
// expected value makes forgetChanged() drop the record.
void CheckForm::reveal(int index)
{
    const CheckStep &step = steps[index];
    Record &record = records[step.id];
    record.expected = step.expected;
    record.current = CheckResult::Shown;
    record.text = workingNumber(step.expected);
    // An attempt judged before the answer was shown remains the first one; otherwise the step
    // counts as shown from the start.
    if (record.first == CheckResult::Unchecked)
        record.first = CheckResult::Shown;
    showVerdict(index);
}

void CheckForm::edited(int index, const QString &text)
{
    const CheckStep &step = steps[index];
    Record &record = records[step.id];
    record.expected = step.expected;
    // Unfinished text is recorded too, so that a rebuild or refresh puts it back instead of
    // clearing it.
    record.text = text;
    if (record.current != CheckResult::Unchecked) {
        record.current = CheckResult::Unchecked;
        showVerdict(index);
    }
}

void CheckForm::showVerdict(int index)
{
    const CheckStep &step = steps[index];
    const Row &row = rows[index];
    // value() gives a default record for a step without one and adds nothing to the records; after
    // forgetChanged() this is what empties the entry.
    const Record record = records.value(step.id);
    // Setting the same text again would move the cursor to the end while a number is being typed.
    if (row.entry->text() != record.text)
        row.entry->setText(record.text);
    QString verdict;
    const char *entryStyle = "";
    const char *textStyle = "";
    switch (record.current) {
    case CheckResult::Unchecked:
        break;
    case CheckResult::Right:
        verdict = tr("верно");
        entryStyle = rightStyle;
        textStyle = rightTextStyle;
        break;
    case CheckResult::Wrong:
        verdict = tr("неверно: %1").arg(step.hint);
        entryStyle = wrongStyle;
        textStyle = wrongTextStyle;
        break;
    case CheckResult::Shown:
        verdict = tr("показано программой");
        textStyle = shownTextStyle;
        break;
    }
    // A live update passes every row, and restyling an entry is the
    // costliest part of it: only what changed is set.
    if (row.entry->styleSheet() != QLatin1String(entryStyle))
        row.entry->setStyleSheet(QLatin1String(entryStyle));
    if (row.verdict->styleSheet() != QLatin1String(textStyle))
        row.verdict->setStyleSheet(QLatin1String(textStyle));
    if (row.verdict->text() != verdict)
        row.verdict->setText(verdict);
    // The verdict is also given as the entry's description, since a screen reader does not convey
    // the colours.
    const QString description = verdict.isEmpty() ? tr("введите число и нажмите Enter") : verdict;
    if (row.entry->accessibleDescription() != description)
        row.entry->setAccessibleDescription(description);
    // Set on every pass, so that a row whose shown answer was forgotten can be typed in again.
    row.entry->setReadOnly(record.current == CheckResult::Shown);
    row.reveal->setEnabled(record.current != CheckResult::Shown);
}
