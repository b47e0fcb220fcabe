// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "exercise.h"
#include "exercisesteps.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

class Announcer;
class RangeValidator;
class WorkingWindow;
struct FileFault;
struct ReportAuthor;

QT_BEGIN_NAMESPACE
class QAction;
class QLabel;
class QMenu;
class QTimer;
class QLineEdit;
namespace Ui {
class MainWindowUi;
}
QT_END_NAMESPACE

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The exercise as far as it has come: what the window shows.
    const Exercise &exercise() const { return *model; }
    // Opens «Ход вычислений» at the step with that anchor.
    void showWorking(std::optional<Step> step = std::nullopt);
    // Sets a task sheet's variant, every entry as if typed.
    void openVariant(const ClassVariant &variant);

private slots:
    void on_pLineEdit_textChanged(const QString &text);
    void on_qLineEdit_textChanged(const QString &text);
    void on_generateGPushButton_clicked();
    void on_generatePushButton_clicked();
    void on_messageMLineEdit_textChanged(const QString &text);
    void on_cryptedPLineEdit_textChanged(const QString &text);
    void on_rLineEdit_textChanged(const QString &text);
    void on_pMlineEdit_textChanged(const QString &text);
    void on_pM1LineEdit_textChanged(const QString &text);
    void on_pM2LineEdit_textChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setUpMenus();
    QAction *worded(QAction *action, const char *source);
    QMenu *wordedMenu(const char *source);
    void addLanguageChoice(QMenu *menu);
    void retranslate();
    void addLambdaChoice(QMenu *menu);
    void askOwnNumbers();
    void askVariant();
    void letFormScroll(const QSize &formMinimum);
    void fitScreen();
    int keepUncovered() const;
    void saveReport();
    void saveReportOf(const ReportAuthor &author, QWidget *asker);
    void makeClassFiles();
    void tellNotWritten(const QString &title, const QString &path, const FileFault &fault);
    void printReport();
    void printReportOf(const ReportAuthor &author, QWidget *asker);
    // The window whose key or menu asked for the report, and what it is
    // told when the report is written: it comes back to the front with
    // the focus where it was.
    QWidget *askingWindow();
    void tellWritten(QWidget *asker, const QString &message);
    void offerWorking(QWidget *result, Step step);
    void publishExercise();
    void useSharpPictures();
    void evenThirdTab();
    void setUpValidators();
    void setUpKeyboard();
    void nameForAssistiveTechnology();
    std::array<std::pair<QLineEdit *, Input>, 8> entries() const;
    std::optional<Input> inputOf(const QWidget *widget) const;
    bool isNumberEntry(const QWidget *widget) const;
    static std::optional<int32_t> numberIn(const QString &text);
    void acceptPrime(QLineEdit *entry, const QString &text);
    void describePrime(QLineEdit *entry);
    void edit(QLineEdit *entry, const QString &text);
    void tell(const QLineEdit *edited, bool wasOpen);
    void showExercise();
    void writeRecord();
    void showKeys();
    void showK();
    void showCipherText();
    void showDecryption();
    void showFirstProperty();
    void showSecondProperty();
    void showState(const QLineEdit *edited);
    void explainRefusal(const QLineEdit *entry);
    // A note said once (the received cipher text under a new key): it stays
    // until the next accepted edit or tab change, whatever has the focus.
    void showNote(const QString &note);
    void endTransientMessage();
    void announceNumbers(std::initializer_list<QWidget *> results);

    Ui::MainWindowUi *ui;
    Exercise *model;
    RangeValidator *messageValidator;
    // The numbers of each step as its results were last shown, by step.
    QHash<int, QByteArray> shownNumbers;
    WorkingWindow *workingWindow = nullptr;
    // The window's least and wanted size, its frame aside: the form's and
    // the menu bar's.
    QSize leastSize;
    QSize wantedSize;
    // The widgets that show a result, which the working window never covers.
    QList<QWidget *> results;
    bool publishing = false;
    // Ends a refused edit's message after a while, as the next accepted
    // edit or a tab change does before.
    QTimer *transientTimer;
    bool holdingNote = false;
    Announcer *announcer;
};

#endif // MAINWINDOW_H
