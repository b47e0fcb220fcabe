// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WORKINGWINDOW_H
#define WORKINGWINDOW_H

#include "checksteps.h"
#include "exercise.h"
#include "exercisesteps.h"
#include "sectioneddocument.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class CheckForm;

QT_BEGIN_NAMESPACE
class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;
class QUrl;
QT_END_NAMESPACE

// «Ход вычислений»: a window beside the main one with the working of every
// step done so far, the same numbers as the tooltips, following every change.
// Its text can be selected and copied, from the keyboard too, and is read by
// a screen reader; a long expansion of a modular power is folded behind a
// link. «Проверить себя» turns it into a form in which the student types
// every intermediate number and checks it. It keeps nothing on disk.
class WorkingWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows that exercise; the check's answers go into it.
    explicit WorkingWindow(Exercise *model, QWidget *parent = nullptr);
    ~WorkingWindow() override;

    void setExercise(const ExerciseResults &exercise);
    // Shows the window, raised, at that step, or at the top when there is
    // none or it is not done yet.
    void showStep(std::optional<Step> step);

    QTextBrowser *text() const { return browser; }

    // Whether the window asks for the numbers instead of showing them.
    bool isChecking() const;
    void setChecking(bool checking);
    // Opens beside the window, not over it, moving the window aside if it
    // must, within their screen's free area; where both do not fit, at the
    // area's left, over the window's captions but never over the window
    // from keepFrom (from its frame's left edge) on, where its entries and
    // numbers are.
    void placeBeside(QWidget *window, int keepFrom);
    // The width below which the working no longer reads as lines.
    int readableWidth() const;
    QPushButton *checkButton() const { return checkToggle; }
    // A word for the student beside the button (the report saved), until
    // the exercise changes.
    void showNote(const QString &text);
    // For each intermediate number of the exercise as it is now, whether
    // the student's first entry was right, wrong or revealed, or none yet.
    QVector<CheckResult> checkResults() const;
    // Whether steps out of view still show the numbers before the last
    // change; they follow within a few turns of the event loop, and at
    // once when the student scrolls, resizes, types or clicks in the text.
    bool isCatchingUp() const { return behind; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // How much of the working a render brings up to date: the steps in
    // view, those and one more, or every step.
    enum class Reach { View, ViewAndOneMore, Whole };
    void render(Reach reach);
    void caretToView();
    void toggle(const QUrl &link);
    void showChecking(bool checking);
    void wordSelf();
    void wordToggle(bool checking);

    Exercise *model;
    QPushButton *checkToggle;
    QLabel *note;
    QTextBrowser *browser;
    CheckForm *form;
    std::unique_ptr<SectionedDocument> sections;
    ExerciseResults exercise;
    // The expansions opened by the student, by step, kept while the
    // window lives.
    QHash<QString, QList<int>> unfolded;
    // Each step's sections as last worked out, with the numbers and folds
    // they were worked out from.
    struct BuiltStep
    {
        QByteArray numbers;
        QVector<DocumentSection> sections;
    };
    QHash<QString, BuiltStep> built;
    // What the document shows of each section, by id.
    QHash<QString, QString> showing;
    bool stale = true;
    // Some step out of view is shown as it was before the last change.
    bool behind = false;
    bool rendering = false;
    QTimer *catchUp;
};

#endif // WORKINGWINDOW_H
