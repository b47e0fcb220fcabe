// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef CHECKFORM_H
#define CHECKFORM_H

#include "checksteps.h"

class Announcer;
class CheckSession;

#include <QHash>
#include <QScrollArea>
#include <QVector>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QHBoxLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;
QT_END_NAMESPACE

// «Проверить себя»: the working with blanks. Its lines, in the working's
// order, write out every number the student is given and put an entry in
// place of every number to work out, which the student fills in and checks
// with Return (or by leaving it); a number once right or shown is written
// out in the later lines, a letter stands for it until then. Each power and
// μ may be asked line by line or as one entry («только ответ»). A
// right number turns green, a wrong one red with its hint beside it, and
// the same verdict is written out beside the entry and given as its
// description, so that colour is never the only sign. A text that is no
// number stays as typed and is explained in the same place. «Показать» reveals one
// step. The first number entered for each step is remembered until the
// exercise changes that step's number.
class CheckForm : public QScrollArea
{
    Q_OBJECT

public:
    // The answers typed are the session's: they outlive the entries.
    explicit CheckForm(CheckSession *model, QWidget *parent = nullptr);

    // The steps as the exercise now has them; a step whose number changed
    // starts afresh. The entries follow the steps at once, shown or not, so
    // that no entry ever stands for a step that is gone.
    void setSteps(const QVector<CheckStep> &steps);

    // Puts the focus in the first entry still to be done, so that the
    // student can start typing.
    void focusFirstOpen();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Row
    {
        QLabel *label;
        // The line up to the entry and the lines above it, as the step
        // gave them, blanks not filled in.
        QString before;
        QString note;
        QLineEdit *entry;
        QPushButton *reveal;
        QLabel *verdict;
        // Why the text typed is no number the check can judge, while it
        // is none.
        QString refusal;
    };

    bool sameLayout() const;
    void rebuild();
    void addRow(QWidget *page, int index);
    QLabel *blankLine(const QString &text);
    void refreshLines();
    // Only the lines that write out the number of step id.
    void refreshLines(const QString &id);
    void refreshLine(const QPair<QLabel *, QString> &written);
    void showScore();
    // The score line sits over the scrolling lines, always in view.
    void placeScore();
    void returnPressed(int index);
    void chooseForm(const QString &group, bool whole);
    // The row of an entry, or -1 for an entry of rows laid out before.
    int rowOf(const QLineEdit *entry) const;
    void check(int index);
    void reveal(int index);
    void edited(int index, const QString &text);
    void showVerdict(int index);
    void showMessage(int index);

    CheckSession *model;
    // Says a verdict or a refusal, which a reader would not hear in the
    // description of the entry that keeps the focus.
    Announcer *announcer;
    QVector<CheckStep> steps;
    QVector<Row> rows;
    // Every line with a blank in it, with its text before filling in.
    QVector<QPair<QLabel *, QString>> lines;
    QHash<QString, int> indexOf;
    // The lines, by number, that write out each step's number.
    QMultiHash<QString, int> linesUsing;
    QLabel *score = nullptr;
    QLayout *line = nullptr;
    bool stale = true;
};

#endif // CHECKFORM_H
