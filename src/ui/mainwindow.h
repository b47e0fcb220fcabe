// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "checksteps.h"
#include "exercise.h"
#include "working.h"

#include <QMainWindow>

#include <cstdint>

class RangeValidator;
class WorkingWindow;
struct FileFault;

QT_BEGIN_NAMESPACE
class QLabel;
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

    // The exercise as far as it has come, with the working of every result
    // on screen.
    Exercise exercise() const;
    // Opens «Ход вычислений» at the step with that anchor.
    void showWorking(const QString &step = QString());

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

private:
    void setUpMenus();
    void letFormScroll(const QSize &formMinimum);
    void fitScreen(const QSize &least, const QSize &wanted);
    void saveReport();
    void tellNotWritten(const QString &title, const QString &path, const FileFault &fault);
    void printReport();
    QVector<CheckResult> firstEntries() const;
    void offerWorking(QWidget *result, const QString &step);
    void publishExercise();
    void useSharpPictures();
    void evenThirdTab();
    void setUpValidators();
    void setUpKeyboard();
    void nameForAssistiveTechnology();
    void acceptPrime(QLineEdit *entry, const QString &text, int32_t &prime);
    QString refusalText() const;
    void showKeys();
    void refuseKey();
    void refresh(const QLineEdit *edited);
    void showK();
    void showCipherText();
    void showDecryption();
    void showFirstProperty();
    void showSecondProperty();
    void showState(const QLineEdit *edited);
    void explainRefusal(const QLineEdit *entry);
    void endTransientMessage();
    QString oldCipherNote() const;
    QString entryRule(const QLineEdit *entry) const;
    QString entryFault(const QLineEdit *entry) const;
    QString entryHint(const QLineEdit *entry) const;
    QString pairFault() const;
    QString entryName(const QLineEdit *entry) const;
    bool holdsCipherText(const QLineEdit *entry) const;
    bool isNumberEntry(const QWidget *widget) const;

    Ui::MainWindowUi *ui;
    RangeValidator *messageValidator;
    // The last press of the receiver's button: the key on screen, the
    // primes it was made of and its working, or why there is none.
    KeyGeneration generation;
    bool pressed = false;
    // The working of each result on screen, kept as shown.
    std::optional<CipherWorking> shownCipher;
    std::optional<DecryptionWorking> shownDecryption;
    std::optional<FirstPropertyWorking> shownFirst;
    std::optional<SecondPropertyWorking> shownSecond;
    WorkingWindow *workingWindow = nullptr;
    bool publishing = false;
    // Why the last press made no key, while p and q are still that pair.
    QString refusal;
    // The received cipher text as the student typed it, under the key of
    // that moment (n = 0: none) and what it decrypted to then.
    struct TypedCipher
    {
        QString text;
        int32_t n = 0;
        int32_t g = 0;
        QString decryption;
    } typedCipher;
    // Why the last key took the sender's k away, while no k replaces it.
    QString droppedK;
    // Ends a refused edit's message after a while, as the next accepted
    // edit or a tab change does before.
    QTimer *transientTimer;
};

#endif // MAINWINDOW_H
