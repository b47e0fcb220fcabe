// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "workingwindow.h"

#include "checkform.h"
#include "exercise.h"
#include "exerciseworking.h"
#include "sectioneddocument.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// An expansion longer than this many bits is folded until opened: a 13-bit
// exponent (n up to 8191) still shows whole.
const int foldAfter = 14;

} // namespace

WorkingWindow::WorkingWindow(Exercise *model, QWidget *parent)
    : QWidget(parent, Qt::Window), model(model),
      checkToggle(new QPushButton(tr("Проверить себя"), this)), browser(new QTextBrowser(this)),
      form(new CheckForm(model, this)), sections(new SectionedDocument(browser->document()))
{
    setWindowTitle(tr("Ход вычислений"));
    setAccessibleName(tr("Ход вычислений"));
    checkToggle->setCheckable(true);
    checkToggle->setAutoDefault(true);
    checkToggle->setAccessibleName(tr("Проверить себя"));
    checkToggle->setAccessibleDescription(
            tr("вводить промежуточные числа самому вместо готового хода вычислений"));
    connect(checkToggle, &QPushButton::toggled, this, &WorkingWindow::showChecking);
    form->hide();
    browser->setAccessibleName(tr("Ход вычислений по шагам"));
    QFont plain = browser->font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    browser->setFont(plain);
    browser->setOpenLinks(false);
    browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(browser, &QTextBrowser::anchorClicked, this, &WorkingWindow::toggle);
    auto *bar = new QHBoxLayout;
    bar->addWidget(checkToggle);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser);
    layout->addWidget(form);
    resize(720, 640);
    // A window of its own closes as dialogs and editors' windows do.
    for (const QKeySequence &keys :
         { QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W) })
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

void WorkingWindow::placeBeside(const QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect main = window->frameGeometry();
    // This window's frame is not known before it is shown; the main
    // window's is the best guess, from the same window manager.
    const QMargins frame(
            window->geometry().left() - main.left(), window->geometry().top() - main.top(),
            main.right() - window->geometry().right(), main.bottom() - window->geometry().bottom());
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int leftRoom = main.left() - area.left();
    const int rightRoom = area.right() - main.right();
    // Its whole width or not beside: the check's entries and verdicts need
    // it. Where neither side has room, it covers the captions at the main
    // window's left, and the entries and numbers at its right stay in view.
    const int outerWidth = std::min(width() + frameWidth, area.width());
    int x = std::clamp(main.left(), area.left(), area.right() + 1 - outerWidth);
    if (std::max(leftRoom, rightRoom) >= outerWidth)
        x = rightRoom >= leftRoom ? main.right() + 1 : main.left() - outerWidth;
    const int outerHeight = std::min(height() + frameHeight, area.height());
    const int y = std::clamp(main.top(), area.top(), area.bottom() + 1 - outerHeight);
    resize(outerWidth - frameWidth, outerHeight - frameHeight);
    move(x, y);
}

WorkingWindow::~WorkingWindow() = default;

void WorkingWindow::setExercise(const ExerciseResults &next)
{
    exercise = next;
    stale = true;
    // The verdicts follow the exercise even while nobody looks at them.
    if (isChecking() || model->holdsAnswers())
        form->setSteps(model->checkSteps());
    if (isVisible() && !isChecking())
        render();
}

bool WorkingWindow::isChecking() const
{
    return checkToggle->isChecked();
}

void WorkingWindow::setChecking(bool checking)
{
    checkToggle->setChecked(checking);
}

QVector<CheckResult> WorkingWindow::checkResults() const
{
    return model->checkResults();
}

void WorkingWindow::showChecking(bool checking)
{
    if (checking)
        form->setSteps(model->checkSteps());
    browser->setVisible(!checking);
    form->setVisible(checking);
    if (checking)
        form->focusFirstOpen();
    if (!checking && stale)
        render();
}

// Asked for the working, the window shows it, and leaves the check as it
// was for when the student comes back to it.
void WorkingWindow::showStep(const QString &id)
{
    setChecking(false);
    show();
    raise();
    activateWindow();
    if (stale)
        render();
    if (!id.isEmpty())
        browser->scrollToAnchor(id);
    // Lines start at the left edge, wherever the text was scrolled before.
    browser->horizontalScrollBar()->setValue(0);
}

void WorkingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (stale && !isChecking())
        render();
}

void WorkingWindow::render()
{
    stale = false;
    QVector<DocumentSection> shown;
    QHash<QString, BuiltSection> now;
    for (const SectionInputs &step : exerciseSectionInputs(exercise)) {
        const QList<int> open = unfolded.value(step.id);
        // The folds first, counted, so that no two states read the same.
        QByteArray numbers = QByteArray::number(open.size()) + ':';
        for (int expansion : open)
            numbers += QByteArray::number(expansion) + ',';
        numbers += step.numbers;
        BuiltSection section = built.value(step.id);
        // A step whose numbers and folds are as before keeps its text.
        if (section.html.isEmpty() || section.numbers != numbers) {
            const WorkingSection working = exerciseSection(exercise, step.id);
            section = { numbers,
                        QStringLiteral("<h3><a name=\"%1\"></a>%2</h3>")
                                        .arg(step.id, WorkingText::inlineLine(working.title))
                                + working.text.richText(step.id, foldAfter, open) };
        }
        now.insert(step.id, section);
        shown.append({ step.id, section.html });
    }
    built = now;
    if (shown.isEmpty())
        shown.append({ QStringLiteral("none"),
                       tr("<p>Вычислений пока нет: введите p и q и нажмите «Генерировать» "
                          "(шаги 1–3 на вкладке «Получатель»).</p>") });
    // A live update keeps the student's place in the text.
    const int scrolled = browser->verticalScrollBar()->value();
    sections->show(shown);
    browser->verticalScrollBar()->setValue(scrolled);
}

// A fold link is "step/number": it opens or closes that expansion.
void WorkingWindow::toggle(const QUrl &link)
{
    const QString target = link.toString();
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return;
    const QString id = target.left(slash);
    const int number = target.mid(slash + 1).toInt();
    QList<int> &open = unfolded[id];
    if (open.contains(number))
        open.removeAll(number);
    else
        open.append(number);
    render();
}
