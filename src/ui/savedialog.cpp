// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "savedialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <cerrno>

namespace {

// Qt's dialog reads the user's QtProject.conf when it opens and writes its
// history of folders there when it goes, creating the folders on the way,
// the home folder included. The program keeps no settings of its own, so
// the user scope is sent where no file can be made: the dialog starts from
// its defaults and nothing of it reaches the disk. Before the first dialog
// exists, which reads the settings in its constructor.
QWidget *withoutSettingsOnDisk(QWidget *parent)
{
#ifdef Q_OS_UNIX
    for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
    return parent;
}

bool within(const QWidget *widget, const QWidget *owner)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == owner)
            return true;
    }
    return false;
}

// Turns the message boxes within its owner to plain text as they are
// polished, before they are first drawn.
class PlainTextMessages : public QObject
{
public:
    explicit PlainTextMessages(QWidget *owner) : QObject(owner), owner(owner)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *box = qobject_cast<QMessageBox *>(watched);
            if (box && within(box, owner))
                showAsPlainText(box);
        }
        return false;
    }

private:
    QWidget *owner;
};

} // namespace

void showAsPlainText(QMessageBox *box)
{
    box->setTextFormat(Qt::PlainText);
    // QMessageBox gives its informative text a label of its own, which
    // guesses the format itself.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
}

void showMessagesAsPlainText(QWidget *owner)
{
    new PlainTextMessages(owner);
}

SaveDialog::SaveDialog(QWidget *parent, const QString &title, Writer writer)
    : QFileDialog(withoutSettingsOnDisk(parent), title), write(std::move(writer))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    showMessagesAsPlainText(this);
    // Qt's dialog disables its button, without a word, for a name longer
    // than the file system takes: the button stays usable whenever a name
    // is typed, and the file system's refusal is said.
    if (auto *buttons = findChild<QDialogButtonBox *>()) {
        saveButton = buttons->button(QDialogButtonBox::Save);
        if (saveButton)
            saveButton->installEventFilter(this);
    }
}

bool SaveDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == saveButton && event->type() == QEvent::EnabledChange && !saveButton->isEnabled()
        && nameEntry() && !nameEntry()->text().isEmpty())
        saveButton->setEnabled(true);
    return QFileDialog::eventFilter(watched, event);
}

void SaveDialog::setNote(const QString &note)
{
    auto *label = new QLabel(note, this);
    label->setObjectName(QStringLiteral("note"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    else if (layout())
        layout()->addWidget(label);
    setAccessibleDescription(note);
}

QLineEdit *SaveDialog::nameEntry() const
{
    return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QString SaveDialog::typedPath() const
{
    QString name = nameEntry() ? nameEntry()->text() : QString();
    if (name.isEmpty())
        return QString();
    const QDir folder = directory();
    // As in Qt's dialog: "~" and "~/…" are the home folder, unless the
    // folder shown holds a file of that name.
    if ((name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
        && !QFileInfo::exists(folder.filePath(name)))
        name = QDir::homePath() + name.mid(1);
    QString path = folder.absoluteFilePath(name);
    const QFileInfo file(path);
    if (!defaultSuffix().isEmpty() && !file.isDir() && !file.fileName().isEmpty()
        && !file.fileName().contains(QLatin1Char('.')))
        path += QLatin1Char('.') + defaultSuffix();
    return path;
}

// The one folder picked in the list, for which Qt's button reads «Открыть».
QString SaveDialog::pickedFolder() const
{
    const auto *list = findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!list || !list->selectionModel())
        return QString();
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return QString();
    const QString path = rows.first().data(QFileSystemModel::FilePathRole).toString();
    return QFileInfo(path).isDir() ? path : QString();
}

void SaveDialog::accept()
{
    const QString typed = nameEntry() ? nameEntry()->text() : QString();
    // Qt's own ways stay: ".." goes up, and a folder picked in the list
    // opens.
    if (typed.isEmpty() || typed == QLatin1String("..") || !pickedFolder().isEmpty()) {
        QFileDialog::accept();
        return;
    }
    const QString path = typedPath();
    const QFileInfo file(path);
    if (file.isDir()) {
        setDirectory(file.absoluteFilePath());
        nameEntry()->clear();
        return;
    }
    if ((file.exists() || file.isSymLink()) && !replaceAsked(path))
        return;
    const FileFault fault = write(path);
    if (!fault.failed()) {
        QDialog::accept();
        emit saved(path);
        return;
    }
    if (fault.concernsName()) {
        refuseName(path, fault);
        return;
    }
    reject();
    emit failed(path, fault);
}

bool SaveDialog::replaceAsked(const QString &path)
{
    QMessageBox question(QMessageBox::Warning, windowTitle(),
                         tr("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(path).fileName()),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    showAsPlainText(&question);
    return question.exec() == QMessageBox::Yes;
}

// The dialog stays, with the name as typed, for the student to change it.
void SaveDialog::refuseName(const QString &path, const FileFault &fault)
{
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                tr("Файл «%1» не записан: %2.").arg(path, fault.reason()),
                                QMessageBox::Ok, this);
    box->setInformativeText(fault.error == ENAMETOOLONG
                                    ? tr("Сократите имя файла и сохраните снова.")
                                    : tr("Уберите из имени знаки, которых эта файловая система "
                                         "не принимает (на флешках это часто : * ? \" < > | \\), "
                                         "и сохраните снова."));
    showAsPlainText(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
