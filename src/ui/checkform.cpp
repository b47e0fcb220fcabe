// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "checkform.h"

#include "announcer.h"
#include "checksession.h"
#include "programtexts.h"
#include "quietbuild.h"

#include "workingtext.h"
#include "wrappingline.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace {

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

CheckForm::CheckForm(CheckSession *model, QWidget *parent)
    : QScrollArea(parent), model(model), announcer(new Announcer(this)), score(new QLabel(this))
{
    setWidgetResizable(true);
    score->setObjectName(QStringLiteral("check:score"));
    score->setWordWrap(true);
    score->setMargin(4);
    score->setAutoFillBackground(true);
    score->hide();
    // Tab goes from entry to entry; the area scrolls to each by itself.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Проверка вычислений"));
}

void CheckForm::setSteps(const QVector<CheckStep> &next)
{
    steps = next;
    indexOf.clear();
    for (int i = 0; i < steps.size(); ++i)
        indexOf.insert(steps[i].id, i);
    // Laid out anew whenever the steps are others, shown or not: an entry
    // left over from another key would stand for a step that is gone.
    if (stale || !sameLayout()) {
        rebuild();
        return;
    }
    // The same steps with other numbers: the entries stay where they are,
    // and the one being typed in keeps the focus.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].before != steps[i].before) {
            for (auto &written : lines) {
                if (written.first == rows[i].label)
                    written.second = steps[i].before;
            }
            rows[i].before = steps[i].before;
        }
        showVerdict(i);
    }
    refreshLines();
    showScore();
}

// The check's lines, hints and verdicts are worded as the steps are made:
// the steps are made anew in the language now in use, and the form laid out
// again with every answer the exercise keeps.
void CheckForm::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setAccessibleName(tr("Проверка вычислений"));
    if (!widget())
        return;
    const QStringList typed = [this] {
        QStringList texts;
        for (const Row &row : std::as_const(rows))
            texts.append(row.entry->text());
        return texts;
    }();
    stale = true;
    setSteps(model->steps());
    for (int i = 0; i < rows.size() && i < typed.size(); ++i) {
        rows[i].refusal = entryFault(steps[i], typed[i]);
        showMessage(i);
    }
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
        if (rows[i].entry->objectName() != QStringLiteral("check:") + steps[i].id
            || rows[i].note != steps[i].note)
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
    lines.clear();
    linesUsing.clear();

    auto *page = new QWidget;
    // Named as it is built: a reader reads the lines once they are there.
    const QuietBuild quiet(page);
    auto *column = new QVBoxLayout(page);
    auto *intro = new QLabel(
            steps.isEmpty() ? tr("Проверять пока нечего: сначала получите ключи (шаги 1–3 на "
                                 "вкладке «Получатель»).")
                            : tr("Вычислите каждое число сами, введите его и нажмите Enter. "
                                 "«Показать» открывает ответ одного шага."));
    intro->setWordWrap(true);
    column->addWidget(intro);
    QString section;
    QString group;
    for (int i = 0; i < steps.size(); ++i) {
        const CheckStep &step = steps[i];
        if (step.section != section) {
            section = step.section;
            column->addWidget(heading(section));
        }
        if (!step.note.isEmpty()) {
            for (const QString &text : step.note.split(QLatin1Char('\n')))
                column->addWidget(blankLine(text));
        }
        if (!step.group.isEmpty() && step.group != group) {
            auto *whole = new QCheckBox(tr("только ответ"));
            whole->setObjectName(QStringLiteral("whole:") + step.group);
            whole->setChecked(model->answerOnly(step.group));
            whole->setAccessibleName(tr("Только ответ: %1").arg(step.label.section(':', 0, 0)));
            const QString id = step.group;
            connect(whole, &QCheckBox::toggled, this,
                    [this, id](bool checked) { chooseForm(id, checked); });
            column->addWidget(whole);
        }
        group = step.group;
        addRow(page, i);
    }
    column->addStretch(1);
    setWidget(page);
    for (int i = 0; i < rows.size(); ++i)
        showVerdict(i);
    refreshLines();
    showScore();
    if (QWidget *again = page->findChild<QWidget *>(focused);
        again && !focused.isEmpty() && isVisible())
        again->setFocus();
}

QLabel *CheckForm::blankLine(const QString &text)
{
    // As wide as its text where the window has room, wrapped after an
    // operator where it has not: the check never scrolls sideways.
    auto *label = new LineLabel;
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    static const QRegularExpression used(QStringLiteral("\\[\\[([^|\\]]*)\\|"));
    QRegularExpressionMatchIterator found = used.globalMatch(text);
    while (found.hasNext())
        linesUsing.insert(found.next().captured(1), int(lines.size()));
    lines.append({ label, text });
    return label;
}

void CheckForm::addRow(QWidget *page, int index)
{
    const CheckStep &step = steps[index];
    auto *column = static_cast<QVBoxLayout *>(page->layout());
    Row row { blankLine(step.before),          step.before, step.note, new QLineEdit,
              new QPushButton(tr("Показать")), new QLabel,  QString() };
    row.entry->setObjectName(QStringLiteral("check:") + step.id);
    row.entry->setAccessibleName(step.label);
    QLineEdit *const entry = row.entry;
    // Whatever is typed or pasted stays as typed, never cut or stripped: a
    // text that is no number is explained beside the entry instead. Wide
    // enough for any number of the toy keys and a Euclid coefficient's sign;
    // a longer text scrolls in its entry.
    const int digits = step.binary ? 19 : 11;
    row.entry->setFixedWidth(
            row.entry->fontMetrics().horizontalAdvance(QString(digits + 2, QLatin1Char('0'))));
    row.reveal->setObjectName(QStringLiteral("reveal:") + step.id);
    // Outside a dialog a focused button answers only Space; students press
    // Return as well, as in the main window.
    row.reveal->setAutoDefault(true);
    row.reveal->setAccessibleName(tr("Показать ответ: %1").arg(step.label));
    row.verdict->setObjectName(QStringLiteral("verdict:") + step.id);
    row.verdict->setTextFormat(Qt::PlainText);
    row.verdict->setWordWrap(true);
    row.verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(row.entry, &QLineEdit::returnPressed, this,
            [this, entry] { returnPressed(rowOf(entry)); });
    connect(row.entry, &QLineEdit::editingFinished, this, [this, entry] { check(rowOf(entry)); });
    connect(row.entry, &QLineEdit::textEdited, this,
            [this, entry](const QString &text) { edited(rowOf(entry), text); });
    connect(row.reveal, &QPushButton::clicked, this, [this, entry] { reveal(rowOf(entry)); });

    // A row of Euclid's table is one line of entries where the window is
    // wide enough, and goes on in the next line where it is not; each line
    // up to its entry wraps after an operator where it must.
    if (!step.continues || !line) {
        line = new WrappingLine;
        column->addLayout(line);
    }
    auto *piece = new QWidget;
    auto *together = new QHBoxLayout(piece);
    together->setContentsMargins(0, 0, 0, 0);
    together->addWidget(row.label);
    together->addWidget(row.entry);
    together->addWidget(row.reveal);
    line->addWidget(piece);
    // Under its line, where a hint of any length wraps at the window's
    // width; a row of a table keeps its entries side by side.
    row.verdict->setContentsMargins(20, 0, 0, 0);
    row.verdict->hide();
    column->addWidget(row.verdict);
    rows.append(row);
}

// Cheap enough for every verdict: a line is set again only where a number
// it shows has changed.
void CheckForm::refreshLines()
{
    for (const auto &written : std::as_const(lines))
        refreshLine(written);
}

void CheckForm::refreshLines(const QString &id)
{
    for (auto line = linesUsing.constFind(id); line != linesUsing.cend() && line.key() == id;
         ++line)
        refreshLine(lines[line.value()]);
}

void CheckForm::refreshLine(const QPair<QLabel *, QString> &written)
{
    const QString text = WorkingText::inlineLine(model->filled(written.second));
    if (written.first->text() != text)
        written.first->setText(text);
}

void CheckForm::showScore()
{
    const QString text = steps.isEmpty() ? QString() : CheckSession::scoreText(model->score());
    if (score->text() == text && score->isHidden() == text.isEmpty())
        return;
    score->setText(text);
    score->setVisible(!text.isEmpty());
    placeScore();
}

void CheckForm::placeScore()
{
    const QRect inside = contentsRect();
    const int height = score->isHidden() ? 0 : score->heightForWidth(inside.width());
    setViewportMargins(0, height, 0, 0);
    score->setGeometry(inside.left(), inside.top(), inside.width(), height);
}

void CheckForm::resizeEvent(QResizeEvent *event)
{
    placeScore();
    QScrollArea::resizeEvent(event);
}

// Return on a right number moves on to the next number still to do; on a
// wrong one it stays, the text selected, so that typing replaces it.
void CheckForm::returnPressed(int index)
{
    if (index < 0)
        return;
    check(index);
    const CheckResult::Verdict current = model->answer(steps[index].id).current;
    if (current == CheckResult::Wrong || !rows[index].refusal.isEmpty())
        announcer->announce(rows[index].entry->accessibleDescription());
    if (current == CheckResult::Wrong) {
        rows[index].entry->selectAll();
        return;
    }
    if (current != CheckResult::Right)
        return;
    for (int step = 1; step <= rows.size(); ++step) {
        const int next = (index + step) % rows.size();
        const CheckResult::Verdict verdict = model->answer(steps[next].id).current;
        if (verdict != CheckResult::Right && verdict != CheckResult::Shown) {
            rows[next].entry->setFocus();
            ensureWidgetVisible(rows[next].entry);
            return;
        }
    }
}

void CheckForm::chooseForm(const QString &group, bool whole)
{
    const QString name = QStringLiteral("whole:") + group;
    // The box stays where it was on the screen, whatever the lines around
    // it become, and keeps the focus.
    int shownAt = 0;
    if (auto *box = widget()->findChild<QCheckBox *>(name))
        shownAt = box->mapTo(viewport(), QPoint()).y();
    model->setAnswerOnly(group, whole);
    setSteps(model->steps());
    if (auto *box = widget()->findChild<QCheckBox *>(name)) {
        widget()->layout()->activate();
        verticalScrollBar()->setValue(box->mapTo(widget(), QPoint()).y() - shownAt);
        box->setFocus();
        ensureWidgetVisible(box, 0, 0);
    }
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
    rows[index].refusal = entryFault(steps[index], rows[index].entry->text());
    if (rows[index].refusal.isEmpty() && model->judge(steps[index], rows[index].entry->text())) {
        showVerdict(index);
        refreshLines(steps[index].id);
        showScore();
    } else {
        showMessage(index);
    }
}

void CheckForm::reveal(int index)
{
    if (index < 0)
        return;
    rows[index].refusal.clear();
    model->reveal(steps[index]);
    showVerdict(index);
    refreshLines(steps[index].id);
    showScore();
}

void CheckForm::edited(int index, const QString &text)
{
    if (index < 0)
        return;
    const bool judged = model->answer(steps[index].id).current != CheckResult::Unchecked;
    model->edit(steps[index], text);
    const QString fault = entryFault(steps[index], text);
    const bool changed = rows[index].refusal != fault;
    rows[index].refusal = fault;
    if (judged)
        showVerdict(index);
    else if (changed)
        showMessage(index);
    // Said as it appears: the entry keeps the focus, so its description
    // alone would not be heard.
    if (changed && !fault.isEmpty())
        announcer->announce(fault);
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
    const CheckSession::Answer record = model->answer(step.id);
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
    case CheckResult::Wrong: {
        int64_t typed = 0;
        verdict = tr("неверно: %1")
                          .arg(readEntry(row.entry->text(), typed) ? model->wrongHint(step, typed)
                                                                   : model->filled(step.hint));
        entryStyle = ProgramTexts::rejectedStyle;
        textStyle = ProgramTexts::wrongTextStyle;
        break;
    }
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
    // A right number says so by its colour and by being done; the words
    // stay for a screen reader, in the entry's description.
    const bool shown =
            !verdict.isEmpty() && (record.current != CheckResult::Right || !row.refusal.isEmpty());
    if (row.verdict->isHidden() == shown)
        row.verdict->setVisible(shown);
    const QString description = verdict.isEmpty() ? tr("введите число и нажмите Enter") : verdict;
    if (row.entry->accessibleDescription() != description)
        row.entry->setAccessibleDescription(description);
    // A right number is done: it can no longer be typed over by mistake.
    row.entry->setReadOnly(record.current == CheckResult::Shown
                           || record.current == CheckResult::Right);
    row.reveal->setEnabled(record.current != CheckResult::Shown);
}
