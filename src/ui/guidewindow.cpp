// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "guidewindow.h"
#include "language.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

GuideWindow::GuideWindow(QWidget *parent) : QDialog(parent), browser(new QTextBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    wordSelf();
    // A caret as well as the mouse, so that a keyboard user can select and
    // copy a command such as paillier --seed 20894.
    browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // The guide has no links of its own; one added later opens nothing, so
    // the window never leaves the guide or starts a browser in a classroom.
    browser->setOpenLinks(false);

    auto buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);

    // Wide enough for the worked formulas to stay on one line and tall
    // enough for the nine steps at once, in lines of the window's own font
    // so that it grows with a 2x screen.
    const int line = fontMetrics().lineSpacing();
    const QSize wanted(line * 40, line * 42);
    // No larger than the free area of the screen it opens on, or its
    // buttons would be out of reach.
    const QWidget *placed = parent ? parent : this;
    resize(wanted.boundedTo(placed->screen()->availableGeometry().size() * 9 / 10));
    browser->setFocus();
    // Escape closes a dialog already; Ctrl+W as the working window does.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this,
            &QWidget::close);
}

void GuideWindow::wordSelf()
{
    setWindowTitle(tr("Руководство"));
    browser->setMarkdown(guideText());
    browser->setAccessibleName(tr("Руководство"));
}

// The guide in the language now in use, from the top.
void GuideWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        wordSelf();
}

QString GuideWindow::guideText()
{
    QFile file(currentLanguage() == Language::English ? QStringLiteral(":/guide/guide.en.md")
                                                      : QStringLiteral(":/guide/guide.ru.md"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void showGuide(QWidget *parent)
{
    static QPointer<GuideWindow> open;
    if (!open)
        open = new GuideWindow(parent);
    // show() alone would leave a minimised guide in the task bar.
    open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
    open->show();
    open->raise();
    open->activateWindow();
}
