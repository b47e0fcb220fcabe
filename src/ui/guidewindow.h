// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef GUIDEWINDOW_H
#define GUIDEWINDOW_H

#include <QDialog>

class QTextBrowser;

// The student guide, the file the README links, read beside the main
// window while the student works through the exercise: it is not modal, and
// Esc or «Закрыть» close it.
class GuideWindow : public QDialog
{
    Q_OBJECT

public:
    explicit GuideWindow(QWidget *parent = nullptr);

    // The guide's Markdown, as compiled into the program, in the language
    // now in use.
    static QString guideText();

protected:
    void changeEvent(QEvent *event) override;

private:
    void wordSelf();

    QTextBrowser *browser;
};

// Opens the guide, or brings the one already open to the front, so that F1
// pressed twice never stacks two copies.
void showGuide(QWidget *parent);

#endif // GUIDEWINDOW_H
