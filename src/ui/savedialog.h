// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef SAVEDIALOG_H
#define SAVEDIALOG_H

#include "wholefile.h"

#include <QFileDialog>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QLineEdit;
class QMessageBox;
QT_END_NAMESPACE

// Qt's own save dialog, Russian like the rest of Qt's texts, that writes the
// file before it closes:
// - the name typed is one file name in the folder shown, whatever characters
//   it holds (Qt's dialog reads '"' as its syntax for several files), with
//   the default suffix added when it has no dot; a path typed is a path, and
//   "~/" the home folder, as in Qt's dialog;
// - a file is replaced only once the student says so;
// - a name the file system refuses (too long, a character it does not take)
//   is said in a message over the dialog, which stays open for another name;
// - any other failure closes the dialog and is handed on by failed();
// - nothing of the dialog is kept on disk: Qt's dialog would write its
//   history of folders into the user's QtProject.conf (and create the home
//   folder for it), which it is not let to.
class SaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    using Writer = std::function<FileFault(const QString &path)>;

    SaveDialog(QWidget *parent, const QString &title, Writer write);

    // A line under the dialog's entries, saying why the folder shown is not
    // the usual one.
    void setNote(const QString &note);
    // The file that the name typed stands for.
    QString typedPath() const;

signals:
    void failed(const QString &path, const FileFault &fault);
    // The report is written whole, under path.
    void saved(const QString &path);

protected:
    void accept() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *nameEntry() const;
    QString pickedFolder() const;
    bool replaceAsked(const QString &path);
    void refuseName(const QString &path, const FileFault &fault);

    Writer write;
    QWidget *saveButton = nullptr;
};

// A message box's texts as plain text: a path or a typed value that looks
// like markup ("<u>report.pdf") is shown as typed.
void showAsPlainText(QMessageBox *box);
// The same for every message box that opens within owner while it lives,
// Qt's own included.
void showMessagesAsPlainText(QWidget *owner);

#endif // SAVEDIALOG_H
