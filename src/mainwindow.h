/*
 * Declares a QMainWindow whose slots receive text edits and button clicks, with private helpers
 * working on text and int32_t numbers. The form and the validator are held by pointer to types
 * only declared here, so including this header does not pull in their definitions.
 */
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

#include <cstdint>

class RangeValidator;

QT_BEGIN_NAMESPACE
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

private slots:
    // These names fit the on_object_signal pattern of Qt's connectSlotsByName:
    // on_pLineEdit_textChanged matches an object named exactly pLineEdit. Renaming one side loses
    // such a link without a compile error.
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
    void useSharpPictures();
    void setUpKeyboard();
    void nameForAssistiveTechnology();
    // prime is a non-const reference, so a result can go straight into the caller's variable.
    void acceptPrime(QLineEdit *entry, const QString &text, int32_t &prime);
    QString keyPairFault() const;
    bool drawG();
    bool drawK();
    void showKeys();
    void refuseKey(const QString &reason);
    void refreshResults();
    void installMessageValidator();
    void showCipherText(const QString &message);
    void showDecryption(const QString &cipherText);
    void showFirstProperty(int32_t partner);
    void showSecondProperty();

    Ui::MainWindowUi *ui;
    RangeValidator *messageValidator;
};

#endif // MAINWINDOW_H
