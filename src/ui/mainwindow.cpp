// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutbox.h"
#include "drawseed.h"
#include "guidewindow.h"
#include "paillier.h"
#include "programfont.h"
#include "rangevalidator.h"
#include "report.h"
#include "resultlabelaccessible.h"
#include "savedialog.h"
#include "working.h"
#include "workingtips.h"
#include "workingwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QtGlobal>

#include <climits>
#include <iterator>
#include <utility>
#include <vector>

namespace {

const char acceptedStyle[] = "color: rgb(50, 205, 50)";
const char rejectedStyle[] = "color: rgb(250, 0, 0)";
const int homomorphicTab = 2;
// Long enough to read a refusal twice, short enough not to be taken for a
// lasting state of the window.
const int transientMessageMilliseconds = 10000;

// A result and the working behind it go together, and an empty result
// explains nothing.
void showResult(QLabel *label, const QString &value = QString(),
                const WorkingText &working = WorkingText())
{
    label->setText(value);
    label->setToolTip(working.richText());
    // A shown result is a stop of Tab's round, for its context menu and
    // for a screen reader; an empty one is not.
    const Qt::FocusPolicy policy = value.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus;
    if (label->focusPolicy() != policy)
        label->setFocusPolicy(policy);
}

// A label shows no focus of its own: a frame, drawn only while it has the
// focus, in a border that is always there so that the text never moves.
const char focusFrame[] = "QLabel { border: 1px solid transparent; }"
                          "QLabel:focus { border: 1px dotted palette(highlight); }";

bool keyExists()
{
    return keyOf(state).exists();
}

// Qt 5's tab widget switches tabs on Ctrl+Tab but not on Ctrl+PgDown, the
// keys that browsers and editors have taught students; both skip a disabled
// tab and wrap round, as Ctrl+Tab does.
void showNeighbourTab(QTabWidget *tabs, int step)
{
    const int count = tabs->count();
    int index = tabs->currentIndex();
    for (int pass = 1; pass < count; ++pass) {
        index = (index + step + count) % count;
        if (tabs->isTabEnabled(index)) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindowUi),
      messageValidator(new RangeValidator(0, INT_MAX, this)), transientTimer(new QTimer(this))
{
    useProgramFont();
    ui->setupUi(this);
    setUpValidators();
    ui->generateGPushButton->setEnabled(false);
    ui->generatePushButton->setEnabled(false);
    ui->tabWidget->setTabEnabled(homomorphicTab, false);
    // Disabling the current last tab moves the tab bar to its neighbour; the
    // exercise starts on the receiver's tab.
    ui->tabWidget->setCurrentIndex(0);
    useSharpPictures();
    evenThirdTab();
    setUpKeyboard();
    nameForAssistiveTechnology();
    setUpMenus();
    transientTimer->setObjectName(QStringLiteral("transientMessageTimer"));
    transientTimer->setSingleShot(true);
    transientTimer->setInterval(transientMessageMilliseconds);
    connect(transientTimer, &QTimer::timeout, this, &MainWindow::endTransientMessage);
    // A message about the tab left behind would be read as one about the
    // tab now shown.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, [this] { showState(nullptr); });
    // Where several entries give no result, the one with the keyboard says
    // why: moving the focus is how the student asks about another.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && isNumberEntry(now))
            showState(nullptr);
    });
}

// The menu bar is the form's one addition: the window grows by its height,
// so that the form keeps all of its own.
void MainWindow::setUpMenus()
{
    const QSize formMinimum = minimumSize();
    const QSize formSize = size();
    QMenu *file = menuBar()->addMenu(tr("&Файл"));
    QAction *save = file->addAction(tr("&Сохранить отчёт…"), this, &MainWindow::saveReport);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *print = file->addAction(tr("&Печать…"), this, &MainWindow::printReport);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    QAction *quit = file->addAction(tr("В&ыход"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *calculations = menuBar()->addMenu(tr("&Вычисления"));
    QAction *working =
            calculations->addAction(tr("&Ход вычислений"), this, [this] { showWorking(); });
    working->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    QAction *check = calculations->addAction(tr("&Проверить себя"), this, [this] {
        showWorking();
        workingWindow->setChecking(true);
    });
    check->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));

    QMenu *help = menuBar()->addMenu(tr("&Справка"));
    QAction *guide = help->addAction(tr("&Руководство"), this, [this] { showGuide(this); });
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(tr("&О программе"), this, [this] { showAbout(this); });
    // The mnemonics are Cyrillic (Alt+Ф, Alt+В, Alt+С), which a student
    // on the Latin layout, fresh from typing paillier --seed in a terminal,
    // cannot type: Alt with the key that carries the letter on the Russian
    // layout opens the same menu, whose items the arrows and Return then
    // reach, and whose keys (Ctrl+S …) are Latin already.
    const std::pair<QMenu *, Qt::Key> latin[] = {
        { file, Qt::Key_A },
        { calculations, Qt::Key_D },
        { help, Qt::Key_C },
    };
    for (const auto &[menu, key] : latin) {
        auto *opener = new QShortcut(QKeySequence(Qt::ALT | key), this);
        connect(opener, &QShortcut::activated, this,
                [this, menu = menu] { menuBar()->setActiveAction(menu->menuAction()); });
    }
    // The same keys work from the working window and the guide, which are
    // windows of their own; a modal dialog still blocks them.
    for (QAction *action : { save, print, quit, working, check, guide })
        action->setShortcutContext(Qt::ApplicationShortcut);
    // Measured as it will be drawn, in the application's font and style.
    menuBar()->ensurePolished();
    const QSize menuHeight(0, menuBar()->sizeHint().height());
    letFormScroll(formMinimum - QSize(0, statusBar()->sizeHint().height()));
    fitScreen(formMinimum + menuHeight, formSize + menuHeight);

    const std::pair<QWidget *, const char *> results[] = {
        { ui->label_13, "key" },
        { ui->openKeyLabel, "key" },
        { ui->closeKeyLabel, "key" },
        { ui->resultKLabel, "k" },
        { ui->resultCryptLineEdit, "cipher" },
        { ui->decryptedLabel, "decryption" },
        { ui->first2resultLabel, "first" },
        { ui->first3resultLabel, "first" },
        { ui->label_47, "second" },
        { ui->label_49, "second" },
    };
    for (const auto &[result, step] : results)
        offerWorking(result, QLatin1String(step));
}

// The form keeps every box of its own, whatever the window's size: where
// the window is smaller, the tabs scroll inside it, and the menu bar and the
// status bar, which explains every refusal, stay in view. The scroll area
// itself is no stop of the keyboard's round; it shows whatever entry gets
// the focus.
void MainWindow::letFormScroll(const QSize &formMinimum)
{
    QWidget *focused = focusWidget();
    QWidget *form = takeCentralWidget();
    form->setMinimumSize(formMinimum);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("formScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    // The window's own background, as without the scroll area.
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(form);
    setCentralWidget(scroll);
    if (focused)
        focused->setFocus();
    // Tab, a mnemonic or a screen reader may move the focus to an entry
    // scrolled out of view.
    connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *now) {
        if (!now || !scroll->widget()->isAncestorOf(now))
            return;
        // The whole entry, not only its cursor, with a little room around.
        const QRect box(now->mapTo(scroll->widget(), QPoint()), now->size());
        scroll->ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + 10,
                              box.height() / 2 + 10);
    });
}

// The window is as large as its form, and never larger than the free area
// of its screen: on a small or dense screen (1920×1080 at twice the scale is
// 960×540) the form scrolls instead.
void MainWindow::fitScreen(const QSize &least, const QSize &wanted)
{
    const QSize room = screen()->availableGeometry().size();
    setMinimumSize(least.boundedTo(room));
    resize(wanted.boundedTo(room));
}

// A result's context menu, by mouse or by the menu key on a result that has
// the focus, opens the working at its step; the cipher text's entry keeps
// its own menu and gets the same action added.
void MainWindow::offerWorking(QWidget *result, const QString &step)
{
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    if (qobject_cast<QLabel *>(result)) {
        result->setFocusPolicy(Qt::ClickFocus);
        result->setStyleSheet(QLatin1String(focusFrame));
    }
    connect(result, &QWidget::customContextMenuRequested, this,
            [this, result, step](const QPoint &at) {
                auto *entry = qobject_cast<QLineEdit *>(result);
                QMenu *menu = entry ? entry->createStandardContextMenu() : new QMenu(result);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                auto *action = new QAction(tr("Показать ход вычислений"), menu);
                connect(action, &QAction::triggered, this, [this, step] { showWorking(step); });
                QAction *first = menu->actions().value(0);
                menu->insertAction(first, action);
                if (first)
                    menu->insertSeparator(first);
                menu->popup(result->mapToGlobal(at));
            });
}

void MainWindow::showWorking(const QString &step)
{
    if (!workingWindow) {
        workingWindow = new WorkingWindow(this);
        workingWindow->setExercise(exercise());
        // Once: after that it opens where the student last put it.
        workingWindow->placeBeside(this);
    }
    workingWindow->showStep(step);
}

// Nothing is written until the student has picked a file, and then the
// report is written whole before the dialog closes (SaveDialog). Qt's own
// dialog, Russian like the rest of Qt's texts, opens without blocking, so
// the window stays drawn behind it. When neither the documents folder nor
// the home folder can take the report, the dialog says why and leaves the
// folder and the name to the student.
void MainWindow::saveReport()
{
    auto *dialog = new SaveDialog(this, tr("Сохранить отчёт"), [this](const QString &path) {
        return Report(exercise(), firstEntries()).write(path);
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setNameFilter(tr("Документ PDF (*.pdf)"));
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    const Report::Folder folder = Report::defaultFolder();
    if (folder.problem.isEmpty()) {
        dialog->setDirectory(folder.path);
        dialog->selectFile(Report::fileName());
    } else {
        dialog->setDirectory(QFileInfo(folder.path).isDir() ? folder.path : QDir::rootPath());
        dialog->setNote(folder.problem);
    }
    connect(dialog, &SaveDialog::failed, this, [this](const QString &path, const FileFault &fault) {
        tellNotWritten(tr("Отчёт не сохранён"), path, fault);
    });
    dialog->open();
}

// A failed write changes nothing in the window nor in the file that was
// there; the student can save again elsewhere.
void MainWindow::tellNotWritten(const QString &title, const QString &path, const FileFault &fault)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title,
                                tr("Не удалось записать отчёт в файл «%1».").arg(path),
                                QMessageBox::Ok, this);
    box->setInformativeText(tr("Причина: %1. Файл, который там был, не изменён. Выберите другую "
                               "папку и попробуйте снова; вычисления в окне не затронуты.")
                                    .arg(fault.reason()));
    showAsPlainText(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Printing to a file writes the report as saving does, whole or not at all;
// Qt's own file output would leave a broken file without a word. Without a
// printer the dialog offers only a file: the one the save dialog would.
void MainWindow::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(Report::fileName()).completeBaseName());
    if (QPrinterInfo::availablePrinterNames().isEmpty()
        && Report::defaultFolder().problem.isEmpty())
        printer.setOutputFileName(Report::defaultPath());
    QPrintDialog dialog(&printer, this);
    showMessagesAsPlainText(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Report report(exercise(), firstEntries());
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        if (path.isEmpty())
            return;
        const FileFault fault = report.write(path, printer.pageLayout());
        if (fault.failed())
            tellNotWritten(tr("Отчёт не напечатан в файл"), path, fault);
        return;
    }
    if (report.print(&printer))
        return;
    auto *box =
            new QMessageBox(QMessageBox::Warning, tr("Отчёт не напечатан"),
                            tr("Принтер «%1» не начал печать отчёта.").arg(printer.printerName()),
                            QMessageBox::Ok, this);
    box->setInformativeText(tr("Проверьте, что принтер включён и доступен, и напечатайте "
                               "снова; вычисления в окне не затронуты."));
    showAsPlainText(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The check lives in the working window; without it nothing was checked.
QVector<CheckResult> MainWindow::firstEntries() const
{
    return workingWindow ? workingWindow->checkResults() : QVector<CheckResult>();
}

Exercise MainWindow::exercise() const
{
    Exercise now;
    now.p = state.p;
    now.q = state.q;
    now.pressed = pressed;
    now.generation = generation;
    now.k = state.k;
    now.cipher = shownCipher;
    now.decryption = shownDecryption;
    now.first = shownFirst;
    now.second = shownSecond;
    return now;
}

// The working window follows every change while it is open; a hidden one
// catches up when it is shown again. Laying out its text takes a few
// milliseconds, so it catches up once the keystroke has been answered, and
// once for a burst of them (a paste, a held key).
void MainWindow::publishExercise()
{
    if (!workingWindow || publishing)
        return;
    publishing = true;
    QTimer::singleShot(0, this, [this] {
        publishing = false;
        workingWindow->setExercise(exercise());
    });
}

MainWindow::~MainWindow()
{
    // The focus moves as the widgets go; nothing may be said about them then.
    disconnect(qApp, nullptr, this, nullptr);
    delete ui;
}

bool MainWindow::isNumberEntry(const QWidget *widget) const
{
    for (const QLineEdit *entry :
         { ui->pLineEdit, ui->qLineEdit, ui->messageMLineEdit, ui->cryptedPLineEdit, ui->rLineEdit,
           ui->pMlineEdit, ui->pM1LineEdit, ui->pM2LineEdit }) {
        if (entry == widget)
            return true;
    }
    return false;
}

// The form gives the third tab's four entries three sizes (r 170 wide, P(m)
// 140, P(m1) and P(m2) stretching and taller): the same kind of number gets
// the same box, wide enough for the ten digits of the largest, and the
// captions beside them get the room their text needs.
void MainWindow::evenThirdTab()
{
    const QSize box(120, ui->pMlineEdit->minimumHeight());
    for (QLineEdit *entry : { ui->rLineEdit, ui->pMlineEdit, ui->pM1LineEdit, ui->pM2LineEdit })
        entry->setFixedSize(box);
    // Capped at 51 pixels, «P(m) =» would touch the prompt before it.
    ui->label_60->setMaximumWidth(QWIDGETSIZE_MAX);
}

// A label's pixmap comes from its one path, and Qt looks for a name@2x.png
// only for icons; on a denser screen the window swaps in the pictures drawn
// at twice the resolution, which keep their logical size and stay sharp.
void MainWindow::useSharpPictures()
{
    if (devicePixelRatioF() <= 1)
        return;
    const std::pair<QLabel *, const char *> pictures[] = {
        { ui->firstHomoLabel, ":/first@2x.png" },   { ui->firstHomoLabel_2, ":/second@2x.png" },
        { ui->firstHomoLabel_5, ":/thrid@2x.png" }, { ui->firstHomoLabel_6, ":/four@2x.png" },
        { ui->firstHomoLabel_7, ":/five@2x.png" },  { ui->firstHomoLabel_8, ":/six@2x.png" },
    };
    for (const auto &[label, path] : pictures)
        label->setPixmap(QPixmap(QLatin1String(path)));
}

// Every entry holds only what reads back as the number it shows. Cipher
// texts and exponents are 32-bit numbers; the message's range is the key's,
// and until there is a key, a 32-bit number's. A refused edit is explained on
// the status bar, as the entry alone would just ignore the keystroke.
void MainWindow::setUpValidators()
{
    const std::pair<QLineEdit *, RangeValidator *> validators[] = {
        { ui->pLineEdit, new RangeValidator(0, 100, this) },
        { ui->qLineEdit, new RangeValidator(0, 100, this) },
        { ui->messageMLineEdit, messageValidator },
        { ui->cryptedPLineEdit, new RangeValidator(0, INT_MAX, this) },
        { ui->rLineEdit, new RangeValidator(0, INT_MAX, this) },
        { ui->pMlineEdit, new RangeValidator(0, INT_MAX, this) },
        { ui->pM1LineEdit, new RangeValidator(0, INT_MAX, this) },
        { ui->pM2LineEdit, new RangeValidator(0, INT_MAX, this) },
    };
    for (const auto &[entry, validator] : validators) {
        validator->attach(entry);
        connect(validator, &RangeValidator::refused, this,
                [this, entry = entry] { explainRefusal(entry); });
    }
}

// The focus starts where the exercise does and then follows the numbered
// steps; the tab bar closes the round, so that Tab from the last step of a
// tab reaches the tabs themselves.
void MainWindow::setUpKeyboard()
{
    ui->pLineEdit->setFocus();
    // Every result takes its place in the round where it stands, once it
    // shows a number.
    QWidget *const steps[] = {
        ui->tabWidget->tabBar(), ui->pLineEdit,         ui->qLineEdit,
        ui->generateGPushButton, ui->label_13,          ui->openKeyLabel,
        ui->closeKeyLabel,       ui->cryptedPLineEdit,  ui->decryptedLabel,
        ui->generatePushButton,  ui->resultKLabel,      ui->messageMLineEdit,
        ui->resultCryptLineEdit, ui->rLineEdit,         ui->pMlineEdit,
        ui->first2resultLabel,   ui->first3resultLabel, ui->pM1LineEdit,
        ui->pM2LineEdit,         ui->label_47,          ui->label_49,
    };
    for (size_t i = 1; i < std::size(steps); ++i)
        setTabOrder(steps[i - 1], steps[i]);

    // Outside a dialog a focused button answers only Space; students press
    // Return as well.
    ui->generateGPushButton->setAutoDefault(true);
    ui->generatePushButton->setAutoDefault(true);

    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated,
            this, [this] { showNeighbourTab(ui->tabWidget, 1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated,
            this, [this] { showNeighbourTab(ui->tabWidget, -1); });
}

// A screen reader otherwise announces every entry as "editable text", both
// buttons by their one caption, and the pictures not at all. The "x = "
// captions become their entries' buddies, the Qt way of tying a caption to
// what it captions; the names say more than those captions can.
void MainWindow::nameForAssistiveTechnology()
{
    const std::pair<QLabel *, QWidget *> captions[] = {
        { ui->label_2, ui->pLineEdit },
        { ui->label_3, ui->qLineEdit },
        { ui->label_58, ui->cryptedPLineEdit },
        { ui->resultKLabel_4, ui->messageMLineEdit },
        { ui->resultKLabel_5, ui->resultCryptLineEdit },
        { ui->label_59, ui->rLineEdit },
        { ui->label_60, ui->pMlineEdit },
        { ui->label_46, ui->pM1LineEdit },
        { ui->label_48, ui->pM2LineEdit },
    };
    for (const auto &[caption, entry] : captions)
        caption->setBuddy(entry);

    for (QLabel *result :
         { ui->label_13, ui->openKeyLabel, ui->closeKeyLabel, ui->decryptedLabel, ui->resultKLabel,
           ui->first2resultLabel, ui->first3resultLabel, ui->label_47, ui->label_49 })
        ResultLabelAccessible::showValueOf(result);

    const std::pair<QWidget *, const char *> names[] = {
        { ui->pLineEdit, QT_TR_NOOP("Простое число p") },
        { ui->qLineEdit, QT_TR_NOOP("Простое число q") },
        { ui->generateGPushButton, QT_TR_NOOP("Генерировать g") },
        { ui->label_13, QT_TR_NOOP("Случайное число g") },
        { ui->openKeyLabel, QT_TR_NOOP("Открытый ключ (n, g)") },
        { ui->closeKeyLabel, QT_TR_NOOP("Закрытый ключ (μ, λ)") },
        { ui->cryptedPLineEdit, QT_TR_NOOP("Полученная криптограмма P(M)") },
        { ui->decryptedLabel, QT_TR_NOOP("Расшифровка криптограммы") },
        { ui->generatePushButton, QT_TR_NOOP("Генерировать k") },
        { ui->resultKLabel, QT_TR_NOOP("Случайное число k") },
        { ui->messageMLineEdit, QT_TR_NOOP("Сообщение M") },
        { ui->resultCryptLineEdit, QT_TR_NOOP("Криптограмма P(M)") },
        { ui->firstHomoLabel, QT_TR_NOOP("D(P(m)^r mod n²) = (r · m) mod n") },
        { ui->rLineEdit, QT_TR_NOOP("Число r") },
        { ui->pMlineEdit, QT_TR_NOOP("Криптограмма P(m)") },
        { ui->firstHomoLabel_5, QT_TR_NOOP("D(P(m)^r mod n²) =") },
        { ui->first2resultLabel, QT_TR_NOOP("Левая часть D(P(m)^r mod n²)") },
        { ui->firstHomoLabel_7, QT_TR_NOOP("(r · m) mod n =") },
        { ui->first3resultLabel, QT_TR_NOOP("Правая часть (r · m) mod n") },
        { ui->firstHomoLabel_2, QT_TR_NOOP("D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n") },
        { ui->pM1LineEdit, QT_TR_NOOP("Криптограмма P(m1)") },
        { ui->pM2LineEdit, QT_TR_NOOP("Криптограмма P(m2)") },
        { ui->firstHomoLabel_6, QT_TR_NOOP("D(P(m1) · P(m2) mod n²) =") },
        { ui->label_47, QT_TR_NOOP("Левая часть D(P(m1) · P(m2) mod n²)") },
        { ui->firstHomoLabel_8, QT_TR_NOOP("(m1 + m2) mod n =") },
        { ui->label_49, QT_TR_NOOP("Правая часть (m1 + m2) mod n") },
    };
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(tr(name));
}

void MainWindow::on_pLineEdit_textChanged(const QString &text)
{
    acceptPrime(ui->pLineEdit, text, state.p);
}

void MainWindow::on_qLineEdit_textChanged(const QString &text)
{
    acceptPrime(ui->qLineEdit, text, state.q);
}

// A refused pair's message was about the pair before this edit. The key on
// screen stays, and the status bar says which pair it belongs to.
void MainWindow::acceptPrime(QLineEdit *entry, const QString &text, int32_t &prime)
{
    const int32_t value = text.toInt();
    const bool accepted = isPrime(value);
    prime = accepted ? value : 0;
    // Applying a style sheet restyles the entry, the costliest part of a
    // keystroke; most keystrokes leave the verdict as it was.
    const QString style = QLatin1String(accepted ? acceptedStyle : rejectedStyle);
    if (entry->styleSheet() != style) {
        entry->setStyleSheet(style);
        entry->setAccessibleDescription(accepted ? tr("простое") : tr("не простое"));
    }

    const bool ready = primesReady(state.p, state.q);
    ui->generateGPushButton->setEnabled(ready);
    ui->generatePushButton->setEnabled(ready);
    refusal.clear();
    showState(entry);
}

void MainWindow::on_generateGPushButton_clicked()
{
    if (state.p == 0 || state.q == 0)
        return;
    // g is 0 until a key exists, so the clock, or the seed a teacher gave,
    // seeds the first generation after start-up or after a refused key; later
    // ones continue its sequence.
    if (state.g == 0)
        seedDraws(drawSeed());
    generation = generateKey(state.p, state.q, nextDraw);
    pressed = true;
    droppedK.clear();
    if (generation.refusal != KeyGeneration::None) {
        refuseKey();
        return;
    }
    const PaillierKey &key = generation.key;
    state.n = key.n;
    state.nSquared = key.nSquared;
    state.lambda = key.lambda;
    state.g = key.g;
    state.mu = key.mu;
    refusal.clear();
    showKeys();
    refresh(nullptr);
    // Said once: the next edit or tab change shows the window's state again.
    const QString note = oldCipherNote();
    if (!note.isEmpty() && statusBar()->currentMessage().isEmpty()) {
        statusBar()->showMessage(note);
        transientTimer->start();
    }
}

// A cipher text typed under one key and now decrypted under another gives
// another number, which is right for the new key but no longer the message
// it was made of.
QString MainWindow::oldCipherNote() const
{
    const QString received = ui->cryptedPLineEdit->text();
    const QString now = ui->decryptedLabel->text();
    if (received.isEmpty() || received != typedCipher.text || typedCipher.n == 0
        || typedCipher.decryption.isEmpty() || now.isEmpty() || now == typedCipher.decryption
        || (typedCipher.n == state.n && typedCipher.g == state.g))
        return QString();
    return tr("Криптограмма P(M) = %1 получена для прежнего ключа (%2, %3): для ключа (%4, "
              "%5) её расшифровка — %6, а не %7.")
            .arg(received)
            .arg(typedCipher.n)
            .arg(typedCipher.g)
            .arg(state.n)
            .arg(state.g)
            .arg(now, typedCipher.decryption);
}

// Says why the pair got no key.
QString MainWindow::refusalText() const
{
    switch (generation.refusal) {
    case KeyGeneration::SamePrimes:
        return tr("Ключ не построен: p = q = %1, а нужны два разных простых числа. "
                  "Выберите другие p и q.")
                .arg(state.p);
    case KeyGeneration::SharedFactor:
        return tr("Ключ не построен: НОД(p·q, (p − 1)(q − 1)) = НОД(%1, %2) = %3 ≠ 1. "
                  "Выберите другие простые числа p и q.")
                .arg(generation.product)
                .arg(generation.totient)
                .arg(generation.common);
    case KeyGeneration::NoBase:
        return tr("Ключ не построен: ни одно из %1 случайных g не подошло. "
                  "Нажмите «Генерировать» ещё раз.")
                .arg(generation.draws);
    case KeyGeneration::None:
        break;
    }
    return QString();
}

// The message is a residue modulo the key's n, from the moment the key is
// made: a number the new key puts out of range stays, and says so.
void MainWindow::showKeys()
{
    showResult(ui->label_13, QString::number(state.g), WorkingTips::g(generation));
    showResult(ui->openKeyLabel, QStringLiteral("(%1, %2)").arg(state.n).arg(state.g),
               WorkingTips::publicKey(generation.working));
    showResult(ui->closeKeyLabel, QStringLiteral("(%1, %2)").arg(state.mu).arg(state.lambda),
               WorkingTips::privateKey(generation.working));
    messageValidator->setTop(state.n - 1);
}

// Nothing downstream may compute with a key that does not work, nor with the
// one before it: the record keeps no key at all, and the window says why.
void MainWindow::refuseKey()
{
    state.n = 0;
    state.nSquared = 0;
    state.lambda = 0;
    state.g = 0;
    state.mu = 0;
    showResult(ui->label_13);
    showResult(ui->openKeyLabel);
    showResult(ui->closeKeyLabel);
    messageValidator->setTop(INT_MAX);
    refusal = refusalText();
    refresh(nullptr);
}

void MainWindow::on_generatePushButton_clicked()
{
    if (!keyExists()) {
        statusBar()->showMessage(tr("Сначала нужен ключ: нажмите «Генерировать» на вкладке "
                                    "«Получатель» (шаг 3), затем вернитесь за k."));
        transientTimer->start();
        return;
    }
    state.k = drawK(state.n, nextDraw);
    refresh(nullptr);
}

void MainWindow::on_messageMLineEdit_textChanged(const QString &text)
{
    state.m = text.toInt();
    refresh(ui->messageMLineEdit);
}

void MainWindow::on_cryptedPLineEdit_textChanged(const QString &text)
{
    refresh(ui->cryptedPLineEdit);
    typedCipher = { text, keyExists() ? state.n : 0, state.g, ui->decryptedLabel->text() };
}

void MainWindow::on_rLineEdit_textChanged(const QString &text)
{
    state.r = text.toInt();
    refresh(ui->rLineEdit);
}

void MainWindow::on_pMlineEdit_textChanged(const QString &text)
{
    state.pm = text.toInt();
    refresh(ui->pMlineEdit);
}

void MainWindow::on_pM1LineEdit_textChanged(const QString &text)
{
    state.pm1 = text.toInt();
    refresh(ui->pM1LineEdit);
}

void MainWindow::on_pM2LineEdit_textChanged(const QString &text)
{
    state.pm2 = text.toInt();
    refresh(ui->pM2LineEdit);
}

// Every result shows what the key and the entries give now, or nothing:
// after any edit or press all of them are worked out again, which costs
// microseconds, so none can be left over from an earlier key, k or entry.
void MainWindow::refresh(const QLineEdit *edited)
{
    const bool wasOpen = ui->tabWidget->isTabEnabled(homomorphicTab);
    showK();
    showCipherText();
    showDecryption();
    showFirstProperty();
    showSecondProperty();
    publishExercise();
    if (!wasOpen && ui->tabWidget->isTabEnabled(homomorphicTab))
        statusBar()->showMessage(tr("Расшифровка %1 совпала с сообщением M: открыта вкладка "
                                    "«Гомоморфность».")
                                         .arg(ui->decryptedLabel->text()));
    else
        showState(edited);
}

// A k is kept only while it is one for the key in the record:
// 0 < k < n and gcd(k, n) = 1.
void MainWindow::showK()
{
    if (state.k != 0
        && (!keyExists() || state.k < 0 || state.k >= state.n || gcd(state.k, state.n) != 1)) {
        if (keyExists())
            droppedK = state.k >= state.n
                    ? tr("k = %1 не подходит к n = %2: k должно быть меньше n. Нажмите "
                         "«Генерировать» на вкладке «Отправитель».")
                              .arg(state.k)
                              .arg(state.n)
                    : tr("k = %1 не подходит к n = %2: НОД(%1, %2) = %3. Нажмите "
                         "«Генерировать» на вкладке «Отправитель».")
                              .arg(state.k)
                              .arg(state.n)
                              .arg(gcd(state.k, state.n));
        state.k = 0;
    }
    if (state.k != 0)
        droppedK.clear();
    if (state.k != 0)
        showResult(ui->resultKLabel, QString::number(state.k),
                   WorkingTips::k(keyOf(state), state.k));
    else
        showResult(ui->resultKLabel);
}

// Only a residue 0 … n − 1 encrypted with both g and k is a cipher text; an
// empty entry is a message not yet written, not the message 0.
void MainWindow::showCipherText()
{
    const QString message = ui->messageMLineEdit->text();
    QLineEdit *const result = ui->resultCryptLineEdit;
    const bool encryptable =
            keyExists() && state.k != 0 && !message.isEmpty() && state.m >= 0 && state.m < state.n;
    const CipherWorking working = cipherWorking(keyOf(state), state.k, state.m);
    state.c = encryptable ? working.c : 0;
    shownCipher = encryptable ? std::optional(working) : std::nullopt;
    const QString value = encryptable ? QString::number(state.c) : QString();
    // Setting a line edit's text drops a selection the student may be
    // copying, even when the text stays the same.
    if (result->text() != value)
        result->setText(value);
    const WorkingText text = encryptable ? WorkingTips::cipherText(working) : WorkingText();
    const QString tip = text.richText();
    if (result->toolTip() != tip) {
        result->setToolTip(tip);
        // An entry's description would otherwise fall back to its tooltip,
        // markup and all.
        result->setAccessibleDescription(text.plainText());
    }
}

bool MainWindow::holdsCipherText(const QLineEdit *entry) const
{
    return !entry->text().isEmpty() && isCipherText(keyOf(state), entry->text().toInt());
}

// The third tab opens for a decryption that equals a message really
// encrypted under this key, and stays open.
void MainWindow::showDecryption()
{
    shownDecryption.reset();
    if (!holdsCipherText(ui->cryptedPLineEdit)) {
        showResult(ui->decryptedLabel);
        return;
    }
    const DecryptionWorking working =
            decryptionWorking(keyOf(state), ui->cryptedPLineEdit->text().toInt());
    shownDecryption = working;
    showResult(ui->decryptedLabel, QString::number(working.decrypted),
               WorkingTips::decryption(working));
    if (state.c != 0 && working.decrypted == state.m)
        ui->tabWidget->setTabEnabled(homomorphicTab, true);
}

// Both sides or neither: an empty r is not filled in yet, while a typed 0
// is the exponent 0, for which both sides are 0. The right side takes m from
// the typed P(m), as the property states it, so it holds for any cipher text
// and not only for the sender's last message.
void MainWindow::showFirstProperty()
{
    shownFirst.reset();
    if (ui->rLineEdit->text().isEmpty() || !holdsCipherText(ui->pMlineEdit)) {
        showResult(ui->first2resultLabel);
        showResult(ui->first3resultLabel);
        return;
    }
    const FirstPropertyWorking working = firstPropertyWorking(keyOf(state), state.pm, state.r);
    shownFirst = working;
    showResult(ui->first2resultLabel, QString::number(working.left.decrypted),
               WorkingTips::firstPropertyLeft(working));
    showResult(ui->first3resultLabel, QString::number(working.right),
               WorkingTips::firstPropertyRight(working));
}

void MainWindow::showSecondProperty()
{
    shownSecond.reset();
    if (!holdsCipherText(ui->pM1LineEdit) || !holdsCipherText(ui->pM2LineEdit)) {
        showResult(ui->label_47);
        showResult(ui->label_49);
        return;
    }
    const SecondPropertyWorking working = secondPropertyWorking(keyOf(state), state.pm1, state.pm2);
    shownSecond = working;
    showResult(ui->label_47, QString::number(working.left.decrypted),
               WorkingTips::secondPropertyLeft(working));
    showResult(ui->label_49, QString::number(working.right),
               WorkingTips::secondPropertyRight(working));
}

// The status bar describes the window as it is now, or says nothing: what
// the entry just edited lacks comes first (or, with no edit, the entry that
// has the keyboard), then the key's pair, then any other entry whose number
// gives no result, in the order of the exercise.
void MainWindow::showState(const QLineEdit *edited)
{
    // The entry just edited, or else the one with the keyboard.
    QWidget *focused = QApplication::focusWidget();
    if (!edited && focused && isNumberEntry(focused))
        edited = static_cast<const QLineEdit *>(focused);
    QString message;
    if (edited)
        message = entryFault(edited);
    if (message.isEmpty() && edited)
        message = entryHint(edited);
    if (message.isEmpty())
        message = pairFault();
    if (message.isEmpty())
        message = droppedK;
    for (const QLineEdit *entry : { ui->messageMLineEdit, ui->cryptedPLineEdit, ui->pMlineEdit,
                                    ui->pM1LineEdit, ui->pM2LineEdit }) {
        if (!message.isEmpty())
            break;
        message = entryFault(entry);
    }
    transientTimer->stop();
    if (message.isEmpty())
        statusBar()->clearMessage();
    else if (statusBar()->currentMessage() != message)
        statusBar()->showMessage(message);
}

// What the entry accepts, with the numbers of this moment: said when an edit
// is refused, and kept until the next edit that is not, a tab change, or
// the timer.
void MainWindow::explainRefusal(const QLineEdit *entry)
{
    statusBar()->showMessage(entryRule(entry));
    transientTimer->start();
}

// The window's lasting state, if any, comes back in place of the message.
void MainWindow::endTransientMessage()
{
    showState(nullptr);
}

QString MainWindow::entryName(const QLineEdit *entry) const
{
    const std::pair<const QLineEdit *, const char *> names[] = {
        { ui->pLineEdit, "p" },        { ui->qLineEdit, "q" },
        { ui->messageMLineEdit, "M" }, { ui->cryptedPLineEdit, "P(M)" },
        { ui->rLineEdit, "r" },        { ui->pMlineEdit, "P(m)" },
        { ui->pM1LineEdit, "P(m1)" },  { ui->pM2LineEdit, "P(m2)" },
    };
    for (const auto &[named, name] : names) {
        if (named == entry)
            return QLatin1String(name);
    }
    return QString();
}

QString MainWindow::entryRule(const QLineEdit *entry) const
{
    const auto *validator = static_cast<const RangeValidator *>(entry->validator());
    if (entry != ui->messageMLineEdit)
        return tr("%1 — целое число от 0 до %2").arg(entryName(entry)).arg(validator->top());
    if (!keyExists())
        return tr("M — целое неотрицательное число, меньшее n; ключа ещё нет: "
                  "он строится на шаге 3 (вкладка «Получатель»)");
    return tr("M — целое число от 0 до %1: сообщение меньше n = %2")
            .arg(int64_t(state.n) - 1)
            .arg(state.n);
}

// Why a number that is in the entry gives no result under the key now.
QString MainWindow::entryFault(const QLineEdit *entry) const
{
    const QString text = entry->text();
    if (text.isEmpty() || !keyExists())
        return QString();
    const int32_t value = text.toInt();
    if (entry == ui->messageMLineEdit) {
        if (value >= 0 && value < state.n)
            return QString();
        return tr("M = %1 вне диапазона. %2").arg(value).arg(entryRule(entry));
    }
    if (entry == ui->pLineEdit || entry == ui->qLineEdit || entry == ui->rLineEdit
        || holdsCipherText(entry))
        return QString();
    const QString name = entryName(entry);
    if (value <= 0)
        return tr("%1 = %2 — не криптограмма: криптограмма — число от 1 до n² − 1 = %3")
                .arg(name)
                .arg(value)
                .arg(int64_t(state.nSquared) - 1);
    if (value >= state.nSquared)
        return tr("%1 = %2 — не криптограмма: криптограмма меньше n² = %3")
                .arg(name)
                .arg(value)
                .arg(state.nSquared);
    return tr("%1 = %2 — не криптограмма: НОД(%2, n) = НОД(%2, %3) = %4 ≠ 1")
            .arg(name)
            .arg(value)
            .arg(state.n)
            .arg(gcd(value, state.n));
}

// What an entry just edited still waits for before it gives a result.
QString MainWindow::entryHint(const QLineEdit *entry) const
{
    if (entry->text().isEmpty())
        return QString();
    if (entry == ui->messageMLineEdit) {
        if (!keyExists())
            return tr("Для криптограммы нужен ключ: шаг 3 на вкладке «Получатель».");
        if (state.k == 0)
            return tr("Для криптограммы нужно k: нажмите «Генерировать» на этой вкладке "
                      "(шаг 5).");
        return QString();
    }
    if (entry != ui->pLineEdit && entry != ui->qLineEdit && entry != ui->rLineEdit && !keyExists())
        return tr("Для расшифровки нужен ключ: шаг 3 на вкладке «Получатель».");
    return QString();
}

// A refused pair, or a key on screen made from other primes than those now
// typed, which the student might take for theirs.
QString MainWindow::pairFault() const
{
    if (!refusal.isEmpty())
        return refusal;
    if (keyExists() && (state.p != generation.p || state.q != generation.q))
        return tr("Ключ на экране построен для p = %1, q = %2. Для новых p и q нажмите "
                  "«Генерировать» (шаг 3).")
                .arg(generation.p)
                .arg(generation.q);
    return QString();
}
