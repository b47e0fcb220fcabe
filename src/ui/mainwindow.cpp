// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutbox.h"
#include "announcer.h"
#include "authordialog.h"
#include "classdialog.h"
#include "exercise.h"
#include "exercisesteps.h"
#include "guidewindow.h"
#include "language.h"
#include "ownnumbersdialog.h"
#include "paillier.h"
#include "programfont.h"
#include "programtexts.h"
#include "rangevalidator.h"
#include "reasonwords.h"
#include "report.h"
#include "reportprinting.h"
#include "resultlabelaccessible.h"
#include "savedialog.h"
#include "tabbaraccessible.h"
#include "variantdialog.h"
#include "windowplacement.h"
#include "working.h"
#include "workingtips.h"
#include "workingwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QActionGroup>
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
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

const int homomorphicTab = 2;
// Long enough to read a refusal twice, short enough not to be taken for a
// lasting state of the window.
const int transientMessageMilliseconds = 10000;

// A result and the working behind it go together, and an empty result
// explains nothing.
void showResult(QLabel *label, const QString &value = QString(),
                const WorkingText &working = WorkingText())
{
    ResultLabelAccessible::setValue(label, value);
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
    : QMainWindow(parent), ui(new Ui::MainWindowUi), model(new Exercise(this)),
      messageValidator(new RangeValidator(0, INT_MAX, this)), transientTimer(new QTimer(this)),
      announcer(nullptr)
{
    connect(model, &Exercise::changed, this, &MainWindow::showExercise);
    useProgramFont();
    // Before the form: Qt keeps the first interface it makes for a widget.
    TabBarAccessible::install();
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
    // The status bar explains every refusal and says what the exercise
    // lacks; a screen reader hears each of its notes as it appears.
    announcer = new Announcer(statusBar());
    connect(statusBar(), &QStatusBar::messageChanged, announcer, &Announcer::announce);
    // A message about the tab left behind would be read as one about the
    // tab now shown.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, [this](int index) {
        // Ctrl+Tab leaves the focus on the tab bar as a whole, where Orca
        // says nothing of the tab now shown.
        announcer->announce(tr("Вкладка «%1»").arg(ui->tabWidget->tabText(index)));
        showState(nullptr);
    });
    // Where several entries give no result, the one with the keyboard says
    // why: moving the focus is how the student asks about another.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && isNumberEntry(now) && !holdingNote)
            showState(nullptr);
    });
}

// The menu bar is the form's one addition: the window grows by its height,
// so that the form keeps all of its own.
void MainWindow::setUpMenus()
{
    const QSize formMinimum = minimumSize();
    const QSize formSize = size();
    QMenu *file = wordedMenu(QT_TR_NOOP("&Файл"));
    QAction *openSheet = worded(file->addAction(QString(), this, &MainWindow::askVariant),
                                QT_TR_NOOP("&Открыть вариант…"));
    openSheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *save = worded(file->addAction(QString(), this, &MainWindow::saveReport),
                           QT_TR_NOOP("&Сохранить отчёт…"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *print = worded(file->addAction(QString(), this, &MainWindow::printReport),
                            QT_TR_NOOP("&Печать…"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    worded(file->addAction(QString(), this, &MainWindow::makeClassFiles),
           QT_TR_NOOP("Варианты для &группы…"));
    file->addSeparator();
    QAction *quit = worded(file->addAction(QString(), this, &QWidget::close), QT_TR_NOOP("В&ыход"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *calculations = wordedMenu(QT_TR_NOOP("&Вычисления"));
    QAction *working = worded(calculations->addAction(QString(), this, [this] { showWorking(); }),
                              QT_TR_NOOP("&Ход вычислений"));
    working->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    QAction *check = worded(calculations->addAction(QString(), this,
                                                    [this] {
                                                        showWorking();
                                                        workingWindow->setChecking(true);
                                                    }),
                            QT_TR_NOOP("&Проверить себя"));
    check->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    calculations->addSeparator();
    QAction *own = worded(calculations->addAction(QString(), this, &MainWindow::askOwnNumbers),
                          QT_TR_NOOP("&Свои g и k…"));
    own->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    addLambdaChoice(calculations);

    QMenu *help = wordedMenu(QT_TR_NOOP("&Справка"));
    QAction *guide = worded(help->addAction(QString(), this, [this] { showGuide(this); }),
                            QT_TR_NOOP("&Руководство"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    worded(help->addAction(QString(), this, [this] { showAbout(this); }),
           QT_TR_NOOP("&О программе"));
    addLanguageChoice(help);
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
        // In English the mnemonics are Latin themselves, and Alt+C is the
        // calculations' own.
        opener->setObjectName(QStringLiteral("latinMenuOpener"));
        opener->setEnabled(currentLanguage() == Language::Russian);
        connect(opener, &QShortcut::activated, this,
                [this, menu = menu] { menuBar()->setActiveAction(menu->menuAction()); });
    }
    // The same keys work from the working window and the guide, which are
    // windows of their own; a modal dialog still blocks them.
    for (QAction *action : { openSheet, save, print, quit, working, check, own, guide })
        action->setShortcutContext(Qt::ApplicationShortcut);
    // Measured as it will be drawn, in the application's font and style.
    menuBar()->ensurePolished();
    const QSize menuHeight(0, menuBar()->sizeHint().height());
    letFormScroll(formMinimum - QSize(0, statusBar()->sizeHint().height()));
    leastSize = formMinimum + menuHeight;
    wantedSize = formSize + menuHeight;
    fitScreen();
    // Once the window manager has framed the window, and on every other
    // screen, the frame stands within the free area as well.
    WindowPlacement::whenFramed(this, [this] { fitScreen(); });

    const std::pair<QWidget *, Step> results[] = {
        { ui->label_13, Step::Key },
        { ui->openKeyLabel, Step::Key },
        { ui->closeKeyLabel, Step::Key },
        { ui->resultKLabel, Step::K },
        { ui->resultCryptLineEdit, Step::Cipher },
        { ui->decryptedLabel, Step::Decryption },
        { ui->first2resultLabel, Step::First },
        { ui->first3resultLabel, Step::First },
        { ui->label_47, Step::Second },
        { ui->label_49, Step::Second },
    };
    for (const auto &[result, step] : results)
        offerWorking(result, step);
}

namespace {

// The property that keeps a menu text's Russian source, for a change of
// language to word it anew.
const char sourceText[] = "paillierSourceText";

} // namespace

QAction *MainWindow::worded(QAction *action, const char *source)
{
    action->setProperty(sourceText, QByteArray(source));
    action->setText(tr(source));
    return action;
}

QMenu *MainWindow::wordedMenu(const char *source)
{
    QMenu *menu = menuBar()->addMenu(QString());
    worded(menu->menuAction(), source);
    return menu;
}

// In the help menu, where KDE's programs keep theirs. Each language is
// named in itself, so that a student who does not read the one on screen
// still finds their own; the choice lasts until the program ends, and
// nothing of it is written to disk.
void MainWindow::addLanguageChoice(QMenu *menu)
{
    QMenu *languages = menu->addMenu(QString());
    worded(languages->menuAction(), QT_TR_NOOP("&Язык (Language)"));
    auto *choice = new QActionGroup(this);
    const std::pair<Language, const char *> named[] = {
        { Language::Russian, "Русский" },
        { Language::English, "English" },
    };
    for (const auto &[language, name] : named) {
        QAction *action = languages->addAction(QString::fromUtf8(name));
        action->setObjectName(languageCode(language) + QStringLiteral("LanguageAction"));
        action->setCheckable(true);
        action->setChecked(language == currentLanguage());
        action->setActionGroup(choice);
        connect(action, &QAction::triggered, this, [language = language] {
            if (language != currentLanguage())
                useLanguage(language);
        });
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Every text the window shows, worded anew in the language now in use: the
// form's, the menus', the names a screen reader says, the results' and the
// status bar's. What was typed stays, and so does the exercise.
void MainWindow::retranslate()
{
    // The form sets some entries' texts, empty, as it words them: unheard
    // by the exercise, and put back.
    std::vector<std::pair<QLineEdit *, QString>> typed;
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (const auto &[entry, input] : entries()) {
        typed.emplace_back(entry, entry->text());
        quiet.push_back(std::make_unique<QSignalBlocker>(entry));
    }
    ui->retranslateUi(this);
    for (const auto &[entry, text] : typed)
        entry->setText(text);
    quiet.clear();
    for (QAction *action : findChildren<QAction *>()) {
        const QByteArray source = action->property(sourceText).toByteArray();
        if (!source.isEmpty())
            action->setText(tr(source.constData()));
        else if (action->objectName().endsWith(QLatin1String("LanguageAction")))
            action->setChecked(action->objectName().startsWith(languageCode(currentLanguage())));
    }
    for (QShortcut *opener : findChildren<QShortcut *>(QStringLiteral("latinMenuOpener")))
        opener->setEnabled(currentLanguage() == Language::Russian);
    nameForAssistiveTechnology();
    describePrime(ui->pLineEdit);
    describePrime(ui->qLineEdit);
    // Qt's tab bar names its scroll buttons once, as it makes them; the
    // words are Qt's own, and so are their translations.
    const std::pair<const char *, const char *> scrolls[] = {
        { "ScrollLeftButton", "Scroll Left" },
        { "ScrollRightButton", "Scroll Right" },
    };
    for (const auto &[name, source] : scrolls) {
        if (auto *button = ui->tabWidget->tabBar()->findChild<QWidget *>(QLatin1String(name)))
            button->setAccessibleName(QCoreApplication::translate("QTabBar", source));
    }
    if (ui->tabWidget->isTabEnabled(homomorphicTab))
        ui->tabWidget->tabBar()->setAccessibleTabName(homomorphicTab, QString());
    // Every result is shown again, worded in the new language.
    shownNumbers.clear();
    showExercise();
    showState(nullptr);
}

// Textbooks take λ either as Paillier did or as φ(n); the student follows
// theirs. The key on screen is worked out again with the same g and k.
void MainWindow::addLambdaChoice(QMenu *menu)
{
    menu->addSeparator();
    auto *choice = new QActionGroup(this);
    const std::pair<LambdaForm, const char *> forms[] = {
        { LambdaForm::Lcm, QT_TR_NOOP("λ = НОК(p − 1, q − 1)") },
        { LambdaForm::Totient, QT_TR_NOOP("λ = φ(n) = (p − 1)(q − 1)") },
    };
    for (const auto &[form, text] : forms) {
        QAction *action = worded(menu->addAction(QString()), text);
        action->setObjectName(form == LambdaForm::Lcm ? QStringLiteral("lcmAction")
                                                      : QStringLiteral("totientAction"));
        action->setCheckable(true);
        action->setChecked(form == model->lambdaForm());
        action->setActionGroup(choice);
        connect(action, &QAction::triggered, this, [this, form = form] {
            const bool wasOpen = model->propertiesOpen();
            model->setLambdaForm(form);
            tell(nullptr, wasOpen);
        });
    }
}

// «Свои g и k…»: the numbers of a textbook's example or a homework sheet,
// put on screen as a press of «Генерировать» puts drawn ones.
void MainWindow::askOwnNumbers()
{
    auto *dialog = new OwnNumbersDialog(model, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const bool wasOpen = model->propertiesOpen();
        if (!model->setOwnNumbers(*dialog->g(), dialog->k()))
            return;
        announceNumbers({ ui->label_13, ui->openKeyLabel, ui->closeKeyLabel, ui->resultKLabel,
                          ui->resultCryptLineEdit });
        tell(nullptr, wasOpen);
        showNote(reasonWords(model->oldCipherNote()));
    });
    dialog->open();
}

// «Открыть вариант…»: a task sheet's code, opened only once it reads.
void MainWindow::askVariant()
{
    auto *dialog = new VariantDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (const std::optional<ClassVariant> variant = dialog->variant())
            openVariant(*variant);
    });
    dialog->open();
}

// The model takes the sheet's numbers whole; the entries then show them,
// each through its own handler, as if the student had typed it, so that
// their verdicts, buttons and notes follow as for typed numbers.
void MainWindow::openVariant(const ClassVariant &variant)
{
    model->openVariant(variant);
    if (auto *lcm = findChild<QAction *>(QStringLiteral("lcmAction")))
        lcm->setChecked(true);
    for (const auto &[entry, input] : entries()) {
        const std::optional<int32_t> value = model->input(input);
        const QString text = value ? QString::number(*value) : QString();
        if (entry->text() != text)
            entry->setText(text);
    }
    AuthorDialog::setVariant(this, QStringLiteral("%1 (%2)").arg(variant.number).arg(variant.code));
    // Not the note of a decryption that matched M: the sheet's C is none of
    // the sender's messages.
    showNote(tr("Открыт вариант %1 (код %2): заданы все числа листа задания, "
                "вкладка «Гомоморфность» открыта.")
                     .arg(variant.number)
                     .arg(variant.code));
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
// of its screen less the window manager's frame: on a small or dense screen
// (1920×1080 at twice the scale is 960×540) the form scrolls instead. Before
// the window is shown the window manager places it; after, its frame is
// moved no further than it takes to stand within the area.
void MainWindow::fitScreen()
{
    const QRect area = WindowPlacement::freeArea(this);
    const QMargins frame = WindowPlacement::frameOf(this);
    setMinimumSize(leastSize.boundedTo(area.size().shrunkBy(frame)));
    const QRect placed = WindowPlacement::within(area, frameGeometry(), frame, wantedSize);
    resize(placed.size().shrunkBy(frame));
    if (isVisible() && placed.topLeft() != frameGeometry().topLeft())
        move(placed.topLeft());
}

// How far from the frame's left edge the current tab's entries, buttons and
// results begin, as the form is scrolled now.
int MainWindow::keepUncovered() const
{
    const QWidget *page = ui->tabWidget->currentWidget();
    int left = frameGeometry().width();
    auto keep = [&](const QWidget *widget) {
        if (widget->isVisibleTo(page))
            left = std::min(left, widget->mapTo(this, QPoint()).x());
    };
    for (const QWidget *widget : page->findChildren<QLineEdit *>())
        keep(widget);
    for (const QWidget *widget : page->findChildren<QAbstractButton *>())
        keep(widget);
    for (const QWidget *widget : std::as_const(results)) {
        if (page->isAncestorOf(widget))
            keep(widget);
    }
    return std::max(0, left + geometry().left() - frameGeometry().left());
}

// A result's context menu, by mouse or by the menu key on a result that has
// the focus, opens the working at its step; the cipher text's entry keeps
// its own menu and gets the same action added.
void MainWindow::offerWorking(QWidget *result, Step step)
{
    results.append(result);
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

void MainWindow::showWorking(std::optional<Step> step)
{
    if (!workingWindow) {
        workingWindow = new WorkingWindow(model, this);
        workingWindow->setExercise(model->results());
        // Once: after that it opens where the student last put it.
        workingWindow->placeBeside(this, keepUncovered());
    }
    workingWindow->showStep(step);
}

// Whose report it is first, for its first page and its file's name.
void MainWindow::saveReport()
{
    QWidget *asker = askingWindow();
    AuthorDialog::ask(this,
                      [this, asker](const ReportAuthor &author) { saveReportOf(author, asker); });
}

// Ctrl+S and Ctrl+P reach the main window's menu from the working window
// too.
QWidget *MainWindow::askingWindow()
{
    if (workingWindow && QApplication::activeWindow() == workingWindow)
        return workingWindow;
    return this;
}

void MainWindow::tellWritten(QWidget *asker, const QString &message)
{
    if (workingWindow && asker == workingWindow && workingWindow->isVisible()) {
        workingWindow->showNote(message);
        workingWindow->raise();
        workingWindow->activateWindow();
        return;
    }
    showNote(message);
}

// Nothing is written until the student has picked a file, and then the
// report is written whole before the dialog closes (SaveDialog). Qt's own
// dialog, Russian like the rest of Qt's texts, opens without blocking, so
// the window stays drawn behind it. When neither the documents folder nor
// the home folder can take the report, the dialog says why and leaves the
// folder and the name to the student.
void MainWindow::saveReportOf(const ReportAuthor &author, QWidget *asker)
{
    auto *dialog = new SaveDialog(this, tr("Сохранить отчёт"), [this, author](const QString &path) {
        return Report(*model, author).write(path);
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setNameFilter(tr("Документ PDF (*.pdf)"));
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    const Report::Folder folder = Report::defaultFolder();
    if (folder.problem.isEmpty()) {
        dialog->setDirectory(folder.path);
        dialog->selectFile(Report::fileName(author));
    } else {
        dialog->setDirectory(QFileInfo(folder.path).isDir() ? folder.path : QDir::rootPath());
        dialog->setNote(folder.problem);
    }
    connect(dialog, &SaveDialog::failed, this, [this](const QString &path, const FileFault &fault) {
        tellNotWritten(tr("Отчёт не сохранён"), path, fault);
    });
    connect(dialog, &SaveDialog::saved, this, [this, asker](const QString &path) {
        tellWritten(asker, tr("Отчёт сохранён в файл «%1».").arg(QDir::toNativeSeparators(path)));
    });
    dialog->open();
}

void MainWindow::makeClassFiles()
{
    auto *dialog = new ClassDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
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

// The printed report is the saved one, with the same first page.
void MainWindow::printReport()
{
    QWidget *asker = askingWindow();
    AuthorDialog::ask(this,
                      [this, asker](const ReportAuthor &author) { printReportOf(author, asker); });
}

// Printing to a file writes the report as saving does, whole or not at all;
// Qt's own file output would leave a broken file without a word. Without a
// printer the dialog offers only a file: the one the save dialog would.
void MainWindow::printReportOf(const ReportAuthor &author, QWidget *asker)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(Report::fileName(author)).completeBaseName());
    if (QPrinterInfo::availablePrinterNames().isEmpty()
        && Report::defaultFolder().problem.isEmpty())
        printer.setOutputFileName(Report::defaultPath(author));
    QPrintDialog dialog(&printer, this);
    showMessagesAsPlainText(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Report report(*model, author);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer.outputFileName();
        if (path.isEmpty())
            return;
        const FileFault fault = report.write(path, printer.pageLayout());
        if (fault.failed())
            tellNotWritten(tr("Отчёт не напечатан в файл"), path, fault);
        else
            tellWritten(asker,
                        tr("Отчёт напечатан в файл «%1».").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (sendToPrinter(report, &printer)) {
        tellWritten(asker, tr("Отчёт отправлен на принтер «%1».").arg(printer.printerName()));
        return;
    }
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
        workingWindow->setExercise(model->results());
    });
}

MainWindow::~MainWindow()
{
    // The focus moves as the widgets go; nothing may be said about them then.
    disconnect(qApp, nullptr, this, nullptr);
    // The check's entries give up the focus as they go, and judge what is in
    // them: the exercise must still be there.
    delete workingWindow;
    delete ui;
}

// Every number entry of the form, with the number of the exercise it holds.
std::array<std::pair<QLineEdit *, Input>, 8> MainWindow::entries() const
{
    return { { { ui->pLineEdit, Input::P },
               { ui->qLineEdit, Input::Q },
               { ui->messageMLineEdit, Input::Message },
               { ui->cryptedPLineEdit, Input::ReceivedCipher },
               { ui->rLineEdit, Input::R },
               { ui->pMlineEdit, Input::Pm },
               { ui->pM1LineEdit, Input::Pm1 },
               { ui->pM2LineEdit, Input::Pm2 } } };
}

std::optional<Input> MainWindow::inputOf(const QWidget *widget) const
{
    for (const auto &[entry, input] : entries()) {
        if (entry == widget)
            return input;
    }
    return std::nullopt;
}

bool MainWindow::isNumberEntry(const QWidget *widget) const
{
    return inputOf(widget).has_value();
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
    for (const auto &[entry, input] : entries()) {
        RangeValidator *validator = input == Input::Message
                ? messageValidator
                : new RangeValidator(0, Exercise::limit(input), this);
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
// buttons by their one caption, and the pictures not at all. The names say
// more than the "x = " captions beside the entries can; the captions are no
// buddies of the entries, as a reader says a buddy's text in place of the
// entry's name, and the two cipher texts would both be "P(M) =".
void MainWindow::nameForAssistiveTechnology()
{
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

    // A reader names the page that the focus enters, which is how Ctrl+Tab
    // is heard; the pages' stack around them is no stop of its own.
    QTabWidget *const tabs = ui->tabWidget;
    for (int i = 0; i < tabs->count(); ++i)
        tabs->widget(i)->setAccessibleName(tabs->tabText(i));
    if (auto *stack = tabs->findChild<QStackedWidget *>())
        stack->setAccessibleName(tr("Вкладки"));
    // The greyed tab is exposed as disabled, but Orca says no page tab's
    // state: its name says it too, until it opens.
    tabs->tabBar()->setAccessibleTabName(homomorphicTab,
                                         tr("%1, недоступна").arg(tabs->tabText(homomorphicTab)));
    if (auto *grip = statusBar()->findChild<QSizeGrip *>())
        grip->setAccessibleName(tr("Изменение размера окна"));
    // An empty label that only keeps a cell of the form's grid: out of a
    // reader's way, its room kept.
    QSizePolicy keep = ui->label_9->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ui->label_9->setSizePolicy(keep);
    ui->label_9->hide();
}

void MainWindow::on_pLineEdit_textChanged(const QString &text)
{
    acceptPrime(ui->pLineEdit, text);
}

void MainWindow::on_qLineEdit_textChanged(const QString &text)
{
    acceptPrime(ui->qLineEdit, text);
}

// An empty entry is no number yet, neither prime nor not.
void MainWindow::describePrime(QLineEdit *entry)
{
    const QString verdict = entry->text().isEmpty()
            ? QString()
            : (model->primeAccepted(*inputOf(entry)) ? tr("простое") : tr("не простое"));
    if (entry->accessibleDescription() != verdict)
        entry->setAccessibleDescription(verdict);
}

// The key on screen stays, and the status bar says which pair it belongs to.
void MainWindow::acceptPrime(QLineEdit *entry, const QString &text)
{
    const Input input = *inputOf(entry);
    model->setInput(input, numberIn(text));
    const bool accepted = model->primeAccepted(input);
    // Applying a style sheet restyles the entry, the costliest part of a
    // keystroke; most keystrokes leave the verdict as it was.
    const QString style =
            QLatin1String(accepted ? ProgramTexts::acceptedStyle : ProgramTexts::rejectedStyle);
    if (entry->styleSheet() != style)
        entry->setStyleSheet(style);
    describePrime(entry);
    // The colour changes while the student types, where a reader is silent
    // about a description: each number typed is judged aloud. A number that
    // is no prime is said by the status bar, with why.
    if (accepted && !text.isEmpty() && entry->hasFocus())
        announcer->announce(
                tr("%1 = %2 — %3")
                        .arg(entry == ui->pLineEdit ? QStringLiteral("p") : QStringLiteral("q"),
                             text, entry->accessibleDescription()));
    const bool ready = model->primesReady();
    ui->generateGPushButton->setEnabled(ready);
    ui->generatePushButton->setEnabled(ready);
    showState(entry);
}

// What an entry holds: nothing, or the number its validator let through.
std::optional<int32_t> MainWindow::numberIn(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text.toInt();
}

void MainWindow::on_generateGPushButton_clicked()
{
    if (!model->primesReady())
        return;
    const bool wasOpen = model->propertiesOpen();
    model->generateKey();
    announceNumbers({ ui->label_13, ui->openKeyLabel, ui->closeKeyLabel });
    tell(nullptr, wasOpen);
    showNote(reasonWords(model->oldCipherNote()));
}

void MainWindow::on_generatePushButton_clicked()
{
    const bool wasOpen = model->propertiesOpen();
    if (!model->drawK()) {
        statusBar()->showMessage(reasonWords(Exercise::keyNeededForK()));
        transientTimer->start();
        return;
    }
    announceNumbers({ ui->resultKLabel, ui->resultCryptLineEdit });
    tell(nullptr, wasOpen);
}

void MainWindow::on_messageMLineEdit_textChanged(const QString &text)
{
    edit(ui->messageMLineEdit, text);
}

void MainWindow::on_cryptedPLineEdit_textChanged(const QString &text)
{
    edit(ui->cryptedPLineEdit, text);
}

void MainWindow::on_rLineEdit_textChanged(const QString &text)
{
    edit(ui->rLineEdit, text);
}

void MainWindow::on_pMlineEdit_textChanged(const QString &text)
{
    edit(ui->pMlineEdit, text);
}

void MainWindow::on_pM1LineEdit_textChanged(const QString &text)
{
    edit(ui->pM1LineEdit, text);
}

void MainWindow::on_pM2LineEdit_textChanged(const QString &text)
{
    edit(ui->pM2LineEdit, text);
}

void MainWindow::edit(QLineEdit *entry, const QString &text)
{
    const bool wasOpen = model->propertiesOpen();
    model->setInput(*inputOf(entry), numberIn(text));
    tell(entry, wasOpen);
}

// The third tab's opening is news; otherwise the status bar says what the
// exercise lacks now.
void MainWindow::tell(const QLineEdit *edited, bool wasOpen)
{
    if (!wasOpen && model->propertiesOpen())
        statusBar()->showMessage(reasonWords(model->propertiesOpenedNote()));
    else
        showState(edited);
}

// The window shows the exercise as the model has it now: the record, the
// results with their working, the message's range and the third tab. A
// result whose step has the same numbers as last time is left as it is.
void MainWindow::showExercise()
{
    writeRecord();
    messageValidator->setTop(model->top(Input::Message));
    const ExerciseResults &now = model->results();
    const std::pair<Step, void (MainWindow::*)()> parts[] = {
        { Step::Key, &MainWindow::showKeys },
        { Step::K, &MainWindow::showK },
        { Step::Cipher, &MainWindow::showCipherText },
        { Step::Decryption, &MainWindow::showDecryption },
        { Step::First, &MainWindow::showFirstProperty },
        { Step::Second, &MainWindow::showSecondProperty },
    };
    for (const auto &[step, show] : parts) {
        const StepInfo &info = stepInfo(step);
        const QByteArray numbers = info.done(now) ? stepInputs(step, now) : QByteArray();
        const auto shown = shownNumbers.find(int(step));
        if (shown != shownNumbers.end() && *shown == numbers)
            continue;
        shownNumbers[int(step)] = numbers;
        (this->*show)();
    }
    if (model->propertiesOpen() && !ui->tabWidget->isTabEnabled(homomorphicTab)) {
        ui->tabWidget->setTabEnabled(homomorphicTab, true);
        ui->tabWidget->tabBar()->setAccessibleTabName(homomorphicTab, QString());
        TabBarAccessible::enabledChanged(ui->tabWidget->tabBar(), homomorphicTab);
    }
    publishExercise();
}

// The record keeps the exercise's numbers as the handlers of the form
// always kept them: 0 for a number not set.
void MainWindow::writeRecord()
{
    const ExerciseResults &now = model->results();
    const PaillierKey &key = model->key();
    const auto typed = [this](Input input) { return model->input(input).value_or(0); };
    state.p = now.p;
    state.q = now.q;
    state.n = key.n;
    state.nSquared = key.nSquared;
    state.lambda = key.lambda;
    state.g = key.g;
    state.mu = key.mu;
    state.k = now.k;
    state.m = typed(Input::Message);
    state.c = model->cipherText();
    state.r = typed(Input::R);
    state.pm = typed(Input::Pm);
    state.pm1 = typed(Input::Pm1);
    state.pm2 = typed(Input::Pm2);
}

void MainWindow::showKeys()
{
    if (!model->keyExists()) {
        showResult(ui->label_13);
        showResult(ui->openKeyLabel);
        showResult(ui->closeKeyLabel);
        return;
    }
    const KeyGeneration &generation = model->results().generation;
    const PaillierKey &key = generation.key;
    showResult(ui->label_13, QString::number(key.g), WorkingTips::g(generation));
    showResult(ui->openKeyLabel, QStringLiteral("(%1, %2)").arg(key.n).arg(key.g),
               WorkingTips::publicKey(generation.working));
    showResult(ui->closeKeyLabel, QStringLiteral("(%1, %2)").arg(key.mu).arg(key.lambda),
               WorkingTips::privateKey(generation.working));
}

void MainWindow::showK()
{
    const int32_t k = model->results().k;
    if (k != 0)
        showResult(ui->resultKLabel, QString::number(k),
                   WorkingTips::k(model->key(), k, model->results().kTyped));
    else
        showResult(ui->resultKLabel);
}

void MainWindow::showCipherText()
{
    const std::optional<CipherWorking> &working = model->results().cipher;
    QLineEdit *const result = ui->resultCryptLineEdit;
    const QString value = working ? QString::number(working->c) : QString();
    // Setting a line edit's text drops a selection the student may be
    // copying, even when the text stays the same.
    if (result->text() != value)
        result->setText(value);
    const WorkingText text = working ? WorkingTips::cipherText(*working) : WorkingText();
    const QString tip = text.richText();
    if (result->toolTip() != tip) {
        result->setToolTip(tip);
        // An entry's description would otherwise fall back to its tooltip,
        // markup and all.
        result->setAccessibleDescription(text.plainText());
    }
}

void MainWindow::showDecryption()
{
    const std::optional<DecryptionWorking> &working = model->results().decryption;
    if (working)
        showResult(ui->decryptedLabel, QString::number(working->decrypted),
                   WorkingTips::decryption(*working));
    else
        showResult(ui->decryptedLabel);
}

void MainWindow::showFirstProperty()
{
    const std::optional<FirstPropertyWorking> &working = model->results().first;
    if (!working) {
        showResult(ui->first2resultLabel);
        showResult(ui->first3resultLabel);
        return;
    }
    showResult(ui->first2resultLabel, QString::number(working->left.decrypted),
               WorkingTips::firstPropertyLeft(*working));
    showResult(ui->first3resultLabel, QString::number(working->right),
               WorkingTips::firstPropertyRight(*working));
}

void MainWindow::showSecondProperty()
{
    const std::optional<SecondPropertyWorking> &working = model->results().second;
    if (!working) {
        showResult(ui->label_47);
        showResult(ui->label_49);
        return;
    }
    showResult(ui->label_47, QString::number(working->left.decrypted),
               WorkingTips::secondPropertyLeft(*working));
    showResult(ui->label_49, QString::number(working->right),
               WorkingTips::secondPropertyRight(*working));
}

// The status bar describes the exercise as it is now, or says nothing;
// with no edit, the entry that has the keyboard is the one asked about.
void MainWindow::showState(const QLineEdit *edited)
{
    std::optional<Input> asked = inputOf(edited);
    if (!edited)
        asked = inputOf(QApplication::focusWidget());
    const QString message = reasonWords(model->status(asked));
    transientTimer->stop();
    holdingNote = false;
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
    statusBar()->showMessage(reasonWords(model->rule(*inputOf(entry))));
    holdingNote = false;
    transientTimer->start();
}

// Said once, over the window's lasting state and the properties' note: the
// next edit or tab change shows the window's state again. Typed numbers and
// «Генерировать» say it alike.
void MainWindow::showNote(const QString &note)
{
    if (note.isEmpty())
        return;
    transientTimer->stop();
    statusBar()->showMessage(note);
    holdingNote = true;
}

// The window's lasting state, if any, comes back in place of the message.
void MainWindow::endTransientMessage()
{
    showState(nullptr);
}

// The numbers a button or a dialog has just put on screen, each by its name,
// said once: the focus stays where it was, and a reader would say nothing.
void MainWindow::announceNumbers(std::initializer_list<QWidget *> results)
{
    QStringList said;
    for (QWidget *result : results) {
        if (auto *entry = qobject_cast<QLineEdit *>(result)) {
            if (!entry->text().isEmpty())
                said << tr("%1: %2").arg(entry->accessibleName(), entry->text());
        } else if (!static_cast<QLabel *>(result)->text().isEmpty()) {
            said << QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name);
        }
    }
    if (!said.isEmpty())
        announcer->announce(said.join(QLatin1String(". ")) + QLatin1Char('.'));
}
