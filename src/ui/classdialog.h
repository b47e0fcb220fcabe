// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef CLASSDIALOG_H
#define CLASSDIALOG_H

#include <QDialog>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
QT_END_NAMESPACE

// «Варианты для группы»: a teacher's class files from the window, with the
// same seed, count or names file and folder as the command line takes.
class ClassDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ClassDialog(QWidget *parent = nullptr);

    // Where the last «Создать» wrote its files, or nothing.
    QStringList writtenPaths() const { return written; }

signals:
    // After each «Создать», whether the files were written or not.
    void filesDone(bool written);

private slots:
    void chooseNames();
    void chooseFolder();
    void create();

private:
    bool readStudents(QStringList *students);
    bool replaceAsked(const QStringList &earlier);
    void showProgress(int step);
    void say(const QString &text, bool fault);

    QRadioButton *byCount;
    QSpinBox *count;
    QRadioButton *byNames;
    QLineEdit *namesFile;
    QPushButton *namesButton;
    QLineEdit *seed;
    QLineEdit *folder;
    QPushButton *createButton;
    QProgressBar *progress;
    QLabel *outcome;
    QStringList written;
    qint64 started = 0;
};

#endif // CLASSDIALOG_H
