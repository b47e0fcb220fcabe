// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "workingwindow.h"

#include "checkform.h"
#include "exercise.h"
#include "exerciseworking.h"
#include "sectioneddocument.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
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
      form(new CheckForm(model, this)), sections(new SectionedDocument(browser->document())),
      catchUp(new QTimer(this))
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
    if (!checking && (stale || behind))
        render(Reach::Whole);
}

// Asked for the working, the window shows it, and leaves the check as it
// was for when the student comes back to it.
void WorkingWindow::showStep(const QString &id)
{
    setChecking(false);
    show();
    raise();
    activateWindow();
    if (stale || behind)
        render(Reach::Whole);
    if (!id.isEmpty())
        browser->scrollToAnchor(id);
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
    return QWidget::eventFilter(watched, event);
}

void WorkingWindow::render(Reach reach)
{
    stale = false;
    rendering = true;
    bool later = false;
    bool spent = reach != Reach::ViewAndOneMore;
    QVector<DocumentSection> shown;
    QHash<QString, BuiltSection> now;
    QScrollBar *scrollBar = browser->verticalScrollBar();
    const int top = scrollBar->value();
    const int bottom = top + browser->viewport()->height();
    const auto extents = sections->extents();
    // A step not shown yet counts as in view: it is inserted at once.
    const auto inView = [&extents, top, bottom](const QString &id) {
        const auto extent = extents.constFind(id);
        return extent == extents.constEnd() || (extent->second > top && extent->first < bottom);
    };
    for (const SectionInputs &step : exerciseSectionInputs(exercise)) {
        const QList<int> open = unfolded.value(step.id);
        // The folds first, counted, so that no two states read the same.
        QByteArray numbers = QByteArray::number(open.size()) + ':';
        for (int expansion : open)
            numbers += QByteArray::number(expansion) + ',';
        numbers += step.numbers;
        BuiltSection section = built.value(step.id);
        // A step whose numbers and folds are as before keeps its text; one
        // out of view keeps it for a turn or two.
        const bool current = !section.html.isEmpty() && section.numbers == numbers;
        bool setNow = reach == Reach::Whole || inView(step.id);
        if (!current && !setNow && !spent)
            setNow = spent = true;
        if (!current && !setNow)
            later = true;
        if (!current && setNow) {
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
    // A live update keeps the student's place in the text: the line at the
    // top stays where it was within its step, whatever changed above it.
    QString anchor;
    qreal offset = 0;
    for (const DocumentSection &section : std::as_const(shown)) {
        const auto extent = extents.constFind(section.id);
        if (extent != extents.constEnd() && extent->second > top) {
            anchor = section.id;
            offset = top - extent->first;
            break;
        }
    }
    sections->show(shown);
    const auto placed = anchor.isEmpty() ? extents : sections->extents();
    const auto extent = placed.constFind(anchor);
    scrollBar->setValue(extent != placed.constEnd() ? qRound(extent->first + offset) : top);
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
