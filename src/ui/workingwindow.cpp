// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "workingwindow.h"

#include "checkform.h"
#include "documentaccessible.h"
#include "exercise.h"
#include "exerciseworking.h"
#include "sectioneddocument.h"
#include "windowplacement.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// An expansion longer than this many bits is folded until opened: a 13-bit
// exponent (n up to 8191) still shows whole.
const int foldAfter = 14;

// A window of its own is a frame to a reader, as the main window is; Qt
// takes a bare widget for a part of another.
QAccessibleInterface *createForWindow(const QString &className, QObject *object)
{
    if (className != QLatin1String("WorkingWindow"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

WorkingWindow::WorkingWindow(Exercise *model, QWidget *parent)
    : QWidget(parent, Qt::Window), model(model), checkToggle(new QPushButton(this)),
      note(new QLabel(this)), browser(new QTextBrowser(this)),
      form(new CheckForm(&model->check(), this)),
      sections(new SectionedDocument(browser->document())), catchUp(new QTimer(this))
{
    static const bool framed = [] {
        QAccessible::installFactory(createForWindow);
        return true;
    }();
    Q_UNUSED(framed);
    checkToggle->setCheckable(true);
    checkToggle->setAutoDefault(true);
    connect(checkToggle, &QPushButton::toggled, this, &WorkingWindow::showChecking);
    form->hide();
    DocumentAccessible::readAsDocument(browser);
    wordSelf();
    QFont plain = browser->font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    browser->setFont(plain);
    browser->setOpenLinks(false);
    browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(browser, &QTextBrowser::anchorClicked, this, &WorkingWindow::toggle);
    // A change sets the steps in view at once and the others a step a
    // turn, so that no turn of the event loop waits on the whole working.
    catchUp->setSingleShot(true);
    catchUp->setInterval(0);
    // Hidden or turned into the check, the window catches up as it shows
    // the working again.
    connect(catchUp, &QTimer::timeout, this, [this] {
        if (isVisible() && !isChecking())
            render(Reach::ViewAndOneMore);
    });
    connect(browser->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (behind && !rendering)
            render(Reach::View);
    });
    browser->installEventFilter(this);
    browser->viewport()->installEventFilter(this);
    auto *bar = new QHBoxLayout;
    bar->addWidget(checkToggle);
    note->setObjectName(QStringLiteral("workingNote"));
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar->addWidget(note, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser);
    layout->addWidget(form);
    resize(720, 640);
    // The window manager's frame stands within the screen's free area too,
    // as soon as it is known; after that the window stays where the student
    // puts it.
    WindowPlacement::whenFramed(this, [this] {
        const QMargins frame = WindowPlacement::frameOf(this);
        const QRect placed = WindowPlacement::within(WindowPlacement::freeArea(this),
                                                     frameGeometry(), frame, size());
        resize(placed.size().shrunkBy(frame));
        move(placed.topLeft());
    });
    // A window of its own closes as dialogs and editors' windows do.
    for (const QKeySequence &keys :
         { QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W) })
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

void WorkingWindow::placeBeside(QWidget *window, int keepFrom)
{
    // This window's frame is not known before it is shown; the main
    // window's is the best guess, from the same window manager, and the
    // frame is set right once it is known.
    const QMargins frame = WindowPlacement::frameOf(window);
    const WindowPlacement::Beside placed =
            WindowPlacement::beside(WindowPlacement::freeArea(window), window->frameGeometry(),
                                    keepFrom, frame, size(), readableWidth());
    window->move(placed.main.topLeft());
    resize(placed.working.size().shrunkBy(frame));
    move(placed.working.topLeft());
}

// Some fifty characters of the working's text a line beside the scroll
// bar: a line of Euclid's table or a step of a power, wrapped after an
// operator, stays a line or two.
int WorkingWindow::readableWidth() const
{
    return fontMetrics().averageCharWidth() * 50 + 40;
}

WorkingWindow::~WorkingWindow() = default;

void WorkingWindow::wordSelf()
{
    setWindowTitle(tr("Ход вычислений"));
    setAccessibleName(tr("Ход вычислений"));
    wordToggle(isChecking());
    checkToggle->setAccessibleDescription(
            tr("вводить промежуточные числа самому вместо готового хода вычислений"));
    browser->setAccessibleName(tr("Ход вычислений по шагам"));
}

// The button says what pressing it does now.
void WorkingWindow::wordToggle(bool checking)
{
    checkToggle->setText(checking ? tr("Вернуться к ходу вычислений") : tr("Проверить себя"));
    checkToggle->setAccessibleName(checkToggle->text());
}

// Every step is worked out anew in the language now in use; the check
// words itself. The note was the main window's, in the other language.
void WorkingWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    wordSelf();
    note->clear();
    built.clear();
    stale = true;
    // Shown before, the working is worded anew at once, in view or not: a
    // screen reader may read it behind the check.
    if (!showing.isEmpty())
        render(Reach::Whole);
}

void WorkingWindow::showNote(const QString &text)
{
    note->setText(text);
}

void WorkingWindow::setExercise(const ExerciseResults &next)
{
    note->clear();
    exercise = next;
    stale = true;
    // The verdicts follow the exercise even while nobody looks at them.
    if (isChecking() || model->check().holdsAnswers())
        form->setSteps(model->check().steps());
    if (isVisible() && !isChecking())
        render(Reach::View);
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
    return model->check().results();
}

void WorkingWindow::showChecking(bool checking)
{
    wordToggle(checking);
    if (checking)
        form->setSteps(model->check().steps());
    browser->setVisible(!checking);
    form->setVisible(checking);
    if (checking)
        form->focusFirstOpen();
    if (!checking && (stale || behind))
        render(Reach::Whole);
}

// Asked for the working, the window shows it, and leaves the check as it
// was for when the student comes back to it.
void WorkingWindow::showStep(std::optional<Step> step)
{
    setChecking(false);
    show();
    raise();
    activateWindow();
    if (stale || behind)
        render(Reach::Whole);
    if (step)
        browser->scrollToAnchor(stepId(*step));
    // Lines start at the left edge, wherever the text was scrolled before.
    browser->horizontalScrollBar()->setValue(0);
}

void WorkingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if ((stale || behind) && !isChecking())
        render(Reach::Whole);
}

// What the student reads, selects or copies is the working as it is now:
// a key, a click or a new size brings every step up to date first.
bool WorkingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (behind && !rendering) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            render(Reach::Whole);
            break;
        case QEvent::Resize:
            render(Reach::View);
            break;
        default:
            break;
        }
    }
    // The caret is where a reader reads from, and the arrow keys move it
    // line by line: entering the text, it stands at the start of the line at
    // the top of the view, not at the end of the text, where Down would only
    // scroll and nothing would be read.
    // Once the focus has been told: a caret that moves before it is taken
    // for a move in the text left behind, and the entry goes unannounced.
    if (watched == browser && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &WorkingWindow::caretToView);
    return QWidget::eventFilter(watched, event);
}

void WorkingWindow::caretToView()
{
    if (!browser->hasFocus())
        return;
    const QTextCursor caret = browser->textCursor();
    const QTextCursor top = browser->cursorForPosition(QPoint(0, 0));
    const QTextCursor bottom =
            browser->cursorForPosition(QPoint(0, browser->viewport()->height() - 1));
    if (caret.hasSelection()
        || (caret.position() >= top.position() && caret.position() <= bottom.position()
            && !caret.atEnd()))
        return;
    QTextCursor start = top;
    start.movePosition(QTextCursor::StartOfLine);
    browser->setTextCursor(start);
}

void WorkingWindow::render(Reach reach)
{
    stale = false;
    rendering = true;
    bool later = false;
    bool workedOut = false;
    // Out of view, so many characters of rich text a turn, at least one
    // paragraph: a few lines, or a table.
    const int fullBudget = 1500;
    int budget = reach == Reach::ViewAndOneMore ? fullBudget : 0;
    QScrollBar *scrollBar = browser->verticalScrollBar();
    const int top = scrollBar->value();
    const int bottom = top + browser->viewport()->height();
    // Whether the sections from first to last are in view, in part.
    const auto inView = [this, top, bottom](const QString &first, const QString &last) {
        const auto from = sections->extent(first);
        const auto to = first == last ? from : sections->extent(last);
        return from && to && to->second > top && from->first < bottom;
    };
    QVector<DocumentSection> shown;
    QHash<QString, BuiltStep> now;
    for (const SectionInputs &step : exerciseSectionInputs(exercise)) {
        const QList<int> open = unfolded.value(step.id);
        // The folds first, counted, so that no two states read the same.
        QByteArray numbers = QByteArray::number(open.size()) + ':';
        for (int expansion : open)
            numbers += QByteArray::number(expansion) + ',';
        numbers += step.numbers;
        BuiltStep entry = built.value(step.id);
        // A step whose numbers and folds are as before keeps its text; one
        // wholly out of view keeps it for a turn or two, and a turn works
        // out one such step at most.
        const bool changed = entry.sections.isEmpty() || entry.numbers != numbers;
        const bool seen = !entry.sections.isEmpty()
                && inView(entry.sections.first().id, entry.sections.last().id);
        const bool urgent = entry.sections.isEmpty() || reach == Reach::Whole || seen;
        if (changed && !urgent && (budget <= 0 || workedOut)) {
            later = true;
        } else if (changed) {
            workedOut = workedOut || !urgent;
            const WorkingSection working = exerciseSection(exercise, step.id);
            entry = { numbers,
                      SectionedDocument::split(
                              step.id,
                              QStringLiteral("<h3><a name=\"%1\"></a>%2</h3>")
                                      .arg(step.id, WorkingText::inlineLine(working.title)),
                              working.text.richTextBlocks(step.id, foldAfter, open)) };
        }
        now.insert(step.id, entry);
        // A paragraph out of view keeps its old text for a turn or two; one
        // not shown yet goes in at once.
        for (const DocumentSection &section : std::as_const(entry.sections)) {
            const auto was = showing.constFind(section.id);
            // The first paragraph of a turn whatever its length, then
            // those that fit.
            const bool fits = budget > 0 && (budget == fullBudget || section.html.size() <= budget);
            if (was == showing.constEnd() || *was == section.html || reach == Reach::Whole
                || inView(section.id, section.id)) {
                shown.append(section);
            } else if (fits) {
                budget = std::max(0, int(budget - section.html.size()));
                shown.append(section);
            } else {
                shown.append({ section.id, *was });
                later = true;
            }
        }
    }
    built = now;
    if (shown.isEmpty())
        shown.append({ QStringLiteral("none"),
                       tr("<p>Вычислений пока нет: введите p и q и нажмите «Генерировать» "
                          "(шаги 1–3 на вкладке «Получатель»).</p>") });
    // A live update keeps the student's place in the text: the line at the
    // top stays where it was within its paragraph, whatever changed above.
    const QString anchor = sections->sectionAt(top);
    const auto was = sections->extent(anchor);
    sections->show(shown);
    showing.clear();
    for (const DocumentSection &section : std::as_const(shown))
        showing.insert(section.id, section.html);
    const auto placed = sections->extent(anchor);
    scrollBar->setValue(was && placed ? qRound(placed->first + top - was->first) : top);
    rendering = false;
    behind = later;
    if (behind)
        catchUp->start();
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
    render(Reach::View);
}
