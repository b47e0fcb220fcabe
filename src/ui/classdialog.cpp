// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classdialog.h"

#include "classpack.h"
#include "packfolder.h"
#include "report.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// Below this a progress bar would only flicker.
const qint64 momentMs = 300;

// The box owns nothing until its layout adopts the widgets: addWidget makes each of them a child
// of box. The box has no parent itself, so the caller must put it in a layout, as the constructor
// does with form->addRow.
QWidget *row(std::initializer_list<QWidget *> widgets)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    // Without this the layout's default margins would set the fields in from those that stand in
    // the form without a box, such as the seed.
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return box;
}

// Drawn from the class's own generator: the window's draws of g and k,
// which a teacher's --seed may fix, go on undisturbed.
QVector<ClassVariant> drawApart(uint seed, const QStringList &students)
{
    return classVariants(seed, students);
}

} // namespace

// The widgets are made without a parent. They become the dialog's children, and are deleted with
// it, once the form and the button box have joined the layout that is set on the dialog.
ClassDialog::ClassDialog(QWidget *parent)
    : QDialog(parent), byCount(new QRadioButton(tr("Число студентов:"))), count(new QSpinBox),
      byNames(new QRadioButton(tr("Файл имён:"))), namesFile(new QLineEdit),
      namesButton(new QPushButton(tr("Выбрать…"))), seed(new QLineEdit), folder(new QLineEdit),
      createButton(new QPushButton(tr("Создать"))), progress(new QProgressBar), outcome(new QLabel)
{
    setWindowTitle(tr("Варианты для группы"));
    // Object names let code outside the class reach these private widgets with findChild, so a
    // changed name breaks such a lookup without a compile error.
    count->setObjectName(QStringLiteral("countSpinBox"));
    namesFile->setObjectName(QStringLiteral("namesLineEdit"));
    seed->setObjectName(QStringLiteral("seedLineEdit"));
    folder->setObjectName(QStringLiteral("folderLineEdit"));
    createButton->setObjectName(QStringLiteral("createPushButton"));
    outcome->setObjectName(QStringLiteral("outcomeLabel"));
    createButton->setDefault(true);
    // Room for a folder's whole path, and for what is said after «Создать».
    folder->setMinimumWidth(fontMetrics().averageCharWidth() * 45);
    setMinimumWidth(fontMetrics().averageCharWidth() * 80);
    count->setRange(1, mostStudents);
    count->setValue(30);
    byCount->setChecked(true);
    namesFile->setPlaceholderText(tr("UTF-8, по имени в строке"));
    // Ten digits are the length of the largest seed, not its value: 9999999999 passes the
    // validator, and so can an empty field. create() therefore checks the range again.
    seed->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{1,10}")), seed));
    // generate() gives 32 bits, so the number proposed is always within the range that create()
    // accepts.
    seed->setText(QString::number(QRandomGenerator::global()->generate()));
    folder->setText(QDir(Report::defaultFolder().path).filePath(tr("Варианты Пэйе")));
    auto *folderButton = new QPushButton(tr("Выбрать…"));
    // The bar counts in the steps that ClassPack::write reports, starting from 0.
    progress->setRange(0, ClassPack::steps);
    progress->hide();
    outcome->setWordWrap(true);
    outcome->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *form = new QFormLayout;
    form->addRow(byCount, count);
    form->addRow(byNames, row({ namesFile, namesButton }));
    form->addRow(tr("Начальное число (0 … 4294967295):"), seed);
    form->addRow(tr("Папка:"), row({ folder, folderButton }));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // With ActionRole a click neither accepts nor closes the dialog, so the outcome stays readable
    // and another set can be made. Close arrives as rejected.
    buttons->addButton(createButton, QDialogButtonBox::ActionRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Каждому студенту — свой вариант: листы заданий, ключ "
                                    "ответов, таблица и тест для Moodle. Запишите начальное "
                                    "число: по нему варианты можно получить снова.")));
    // itemAt() gives a plain QWidget, which has no setWordWrap; setting the property by name
    // reaches the label without a cast.
    layout->itemAt(0)->widget()->setProperty("wordWrap", true);
    layout->addLayout(form);
    layout->addWidget(progress);
    layout->addWidget(outcome);
    layout->addWidget(buttons);

    connect(namesButton, &QPushButton::clicked, this, &ClassDialog::chooseNames);
    connect(folderButton, &QPushButton::clicked, this, &ClassDialog::chooseFolder);
    connect(createButton, &QPushButton::clicked, this, &ClassDialog::create);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Typing a path selects the names file as the source. textEdited is not emitted for setText,
    // which is why chooseNames() has to set the button itself.
    connect(namesFile, &QLineEdit::textEdited, byNames, [this] { byNames->setChecked(true); });
    // Connected after setValue(30) above, so only later changes of the number select the count.
    connect(count, QOverload<int>::of(&QSpinBox::valueChanged), byCount,
            [this] { byCount->setChecked(true); });
}

void ClassDialog::chooseNames()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Файл имён"), namesFile->text(),
                                                      tr("Текст (*.txt);;Все файлы (*)"));
    // A cancelled file dialog gives an empty path; the earlier file and the chosen source then
    // stay as they were.
    if (path.isEmpty())
        return;
    namesFile->setText(path);
    byNames->setChecked(true);
}

void ClassDialog::chooseFolder()
{
    const QString path =
            QFileDialog::getExistingDirectory(this, tr("Папка для файлов"), folder->text());
    if (!path.isEmpty())
        folder->setText(path);
}

// Fills the list from whichever source is selected. On false the reason has already been shown
// through say(), so the caller only has to stop. The count branch appends, so the list must come
// in empty.
bool ClassDialog::readStudents(QStringList *students)
{
    if (byCount->isChecked()) {
        // An empty string stands for a student without a name: a count of 3 gives three of them.
        // For an empty name the task sheet prints a line to write the name on.
        for (int i = 0; i < count->value(); ++i)
            students->append(QString());
        return true;
    }
    QFile file(namesFile->text());
    if (namesFile->text().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        say(tr("Файл имён «%1» не читается.").arg(namesFile->text()), true);
        return false;
    }
    const ClassNames read = readClassNames(file);
    if (read.problem != ClassNames::None) {
        say(tr("Файл имён не подходит: %1.").arg(read.reason()), true);
        return false;
    }
    *students = read.names;
    return true;
}

void ClassDialog::create()
{
    // Cleared before the first check, so that writtenPaths() is empty after any attempt that stops
    // early. ClassPack::write fills it only on success.
    written.clear();
    bool fits = false;
    const qulonglong value = seed->text().toULongLong(&fits);
    // An empty field fails the conversion. 4294967296 converts well but is one above the largest
    // uint, and the cast below would turn it into 0 and draw another class than the one asked for.
    if (!fits || value > std::numeric_limits<uint>::max()) {
        say(tr("Начальное число должно быть целым от 0 до 4294967295."), true);
        emit filesDone(false);
        return;
    }
    QStringList students;
    if (!readStudents(&students)) {
        emit filesDone(false);
        return;
    }
    // Wipes the message of the attempt before, so that it is not read as the result of this one
    // while the question is open.
    say(QString(), false);
    const QStringList earlier = PackFolder::earlierFiles(folder->text(), ClassPack::fileNames());
    if (!earlier.isEmpty() && !replaceAsked(earlier)) {
        say(tr("Ничего не записано: прежний набор в папке остался."), false);
        emit filesDone(false);
        return;
    }
    // pack.write calls showProgress, which runs the event loop in the middle of the writing; a
    // disabled dialog cannot start create() a second time from there.
    setEnabled(false);
    // Taken before the variants are drawn, so the time of the draw counts towards the moment after
    // which the bar appears.
    started = QDateTime::currentMSecsSinceEpoch();
    const ClassPack pack(uint(value), drawApart(uint(value), students));
    const FileFault fault = pack.write(
            folder->text(), &written, [this](int step) { showProgress(step); }, !earlier.isEmpty());
    progress->hide();
    setEnabled(true);
    // A set that came between the question and the writing is refused too.
    if (fault.failed()) {
        say(tr("Файлы не записаны: %1. В папке ничего не изменилось.").arg(fault.reason()), true);
    } else {
        // The two texts go into one arg() call, which fills both places in a single pass: a folder
        // named «100%4» keeps its name instead of having the file names put into it. The path
        // comes from the first file written, which is absolute, so a relative folder is shown in
        // full.
        say(tr("Готово: %1 вариантов, начальное число %2. Файлы в папке «%3»: %4.")
                    .arg(students.size())
                    .arg(value)
                    .arg(QDir::toNativeSeparators(QFileInfo(written.first()).path()),
                         ClassPack::fileNames().join(QLatin1String(", "))),
            false);
    }
    emit filesDone(!fault.failed());
}

// Plain text, for a folder's name is the teacher's own; «Отмена» is what
// Enter gives.
bool ClassDialog::replaceAsked(const QStringList &earlier)
{
    const QString seed = ClassPack::earlierSeed(folder->text());
    // The three texts are filled in together, so a percent sign with a digit in the folder's name
    // is not taken for a place to fill.
    QMessageBox box(QMessageBox::Question, tr("Заменить прежний набор?"),
                    (seed.isEmpty() ? tr("В папке «%1» уже лежит набор вариантов: %2.")
                                    : tr("В папке «%1» уже лежит набор вариантов с начальным "
                                         "числом %3: %2."))
                            .arg(QDir::toNativeSeparators(folder->text()),
                                 earlier.join(QLatin1String(", ")), seed),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("Если листы этого набора уже розданы, без его файлов их не "
                              "проверить. Заменить его новым?"));
    QPushButton *replace = box.addButton(tr("Заменить"), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    // Only a click on the replacing button counts as consent; Esc or closing the box leaves the
    // earlier set alone.
    return box.clickedButton() == replace;
}

// The window is painted between the files, so that it does not freeze
// while a large class is written.
void ClassDialog::showProgress(int step)
{
    progress->setValue(step);
    // Once shown, the bar stays until create() hides it. If drawing took 350 ms, it appears at the
    // very first call, step 0, as 350 is over 300.
    if (!progress->isVisible() && QDateTime::currentMSecsSinceEpoch() - started > momentMs)
        progress->show();
    // Clicks and keys are held back for the normal event loop; painting and the other events are
    // handled here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ClassDialog::say(const QString &text, bool fault)
{
    outcome->setText(text);
    // An empty style sheet takes the red of an earlier fault away again.
    outcome->setStyleSheet(fault ? QStringLiteral("color: rgb(170, 0, 0)") : QString());
}
