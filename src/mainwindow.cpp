#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "drawseed.h"
#include "embeddedfont.h"
#include "paillier.h"
#include "rangevalidator.h"
#include "resultlabelaccessible.h"
#include "workingtips.h"

#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QtGlobal>

#include <climits>
#include <iterator>
#include <utility>
#include <vector>

namespace {

const char acceptedStyle[] = "color: rgb(50, 205, 50)";
const char rejectedStyle[] = "color: rgb(250, 0, 0)";
const int homomorphicTab = 2;

// A key whose products wrapped past 32 bits may admit no acceptable draw at
// all (n = 1 or n = -1, n² = 0), and then the draw loops would never end. For
// real primes a draw is accepted with a probability of about one half, so
// this many draws in a row are never all refused.
const int maxDraws = 1000;

void seedRandom()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(drawSeed());
    QT_WARNING_POP
}

int32_t drawModulo(int32_t modulus)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return fmodReduce(qrand(), modulus);
    QT_WARNING_POP
}

// A result and the working behind it go together, and an empty result
// explains nothing.
void showResult(QLabel *label, const QString &value = QString(), const QString &working = QString())
{
    label->setText(value);
    label->setToolTip(working);
}

// A key that can decrypt: every accepted key has μ ≠ 0, and a refused one
// leaves all of n, n², λ, g and μ at 0.
bool keyExists()
{
    return state.n != 0 && state.mu != 0;
}

// Qt 5's tab widget switches tabs on Ctrl+Tab but not on Ctrl+PgDown, the
// keys that browsers and editors have taught students; both skip a disabled
// tab and wrap round, as Ctrl+Tab does.
void showNeighbourTab(QTabWidget *tabs, int step)
{
    const int count = tabs->count();
    int index = tabs->currentIndex();
    for (int pass = 1; pass < count; ++pass) {
        index = (index + step + count) % count;
        if (tabs->isTabEnabled(index)) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindowUi),
      messageValidator(new RangeValidator(0, 0, this))
{
    useEmbeddedFont();
    ui->setupUi(this);
    ui->pLineEdit->setValidator(new RangeValidator(0, 100, this));
    ui->qLineEdit->setValidator(new RangeValidator(0, 100, this));
    // Cipher texts and exponents are read as 32-bit numbers: an entry may
    // hold only what reads back as the number it shows.
    for (QLineEdit *entry :
         { ui->cryptedPLineEdit, ui->rLineEdit, ui->pMlineEdit, ui->pM1LineEdit, ui->pM2LineEdit })
        entry->setValidator(new RangeValidator(0, INT_MAX, this));
    // The message gets its range with the first key; until then a 32-bit
    // number's eleven characters are room enough, and a long paste cannot
    // make every later keystroke lay out thousands of characters.
    ui->messageMLineEdit->setMaxLength(11);
    ui->generateGPushButton->setEnabled(false);
    ui->generatePushButton->setEnabled(false);
    ui->tabWidget->setTabEnabled(homomorphicTab, false);
    // Disabling the current last tab moves the tab bar to its neighbour; the
    // exercise starts on the receiver's tab.
    ui->tabWidget->setCurrentIndex(0);
    useSharpPictures();
    setUpKeyboard();
    nameForAssistiveTechnology();
}

MainWindow::~MainWindow()
{
    delete ui;
}

// A label's pixmap comes from its one path, and Qt looks for a name@2x.png
// only for icons; on a denser screen the window swaps in the pictures drawn
// at twice the resolution, which keep their logical size and stay sharp.
void MainWindow::useSharpPictures()
{
    if (devicePixelRatioF() <= 1)
        return;
    const std::pair<QLabel *, const char *> pictures[] = {
        { ui->firstHomoLabel, ":/first@2x.png" },   { ui->firstHomoLabel_2, ":/second@2x.png" },
        { ui->firstHomoLabel_5, ":/thrid@2x.png" }, { ui->firstHomoLabel_6, ":/four@2x.png" },
        { ui->firstHomoLabel_7, ":/five@2x.png" },  { ui->firstHomoLabel_8, ":/six@2x.png" },
    };
    for (const auto &[label, path] : pictures)
        label->setPixmap(QPixmap(QLatin1String(path)));
}

// The focus starts where the exercise does and then follows the numbered
// steps; the tab bar closes the round, so that Tab from the last step of a
// tab reaches the tabs themselves.
void MainWindow::setUpKeyboard()
{
    ui->pLineEdit->setFocus();
    QWidget *const steps[] = {
        ui->tabWidget->tabBar(), ui->pLineEdit,           ui->qLineEdit,
        ui->generateGPushButton, ui->cryptedPLineEdit,    ui->generatePushButton,
        ui->messageMLineEdit,    ui->resultCryptLineEdit, ui->rLineEdit,
        ui->pMlineEdit,          ui->pM1LineEdit,         ui->pM2LineEdit,
    };
    for (size_t i = 1; i < std::size(steps); ++i)
        setTabOrder(steps[i - 1], steps[i]);

    // Outside a dialog a focused button answers only Space; students press
    // Return as well.
    ui->generateGPushButton->setAutoDefault(true);
    ui->generatePushButton->setAutoDefault(true);

    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated,
            this, [this] { showNeighbourTab(ui->tabWidget, 1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated,
            this, [this] { showNeighbourTab(ui->tabWidget, -1); });
}

// A screen reader otherwise announces every entry as "editable text", both
// buttons by their one caption, and the pictures not at all. The "x = "
// captions become their entries' buddies, the Qt way of tying a caption to
// what it captions; the names say more than those captions can.
void MainWindow::nameForAssistiveTechnology()
{
    const std::pair<QLabel *, QWidget *> captions[] = {
        { ui->label_2, ui->pLineEdit },
        { ui->label_3, ui->qLineEdit },
        { ui->label_58, ui->cryptedPLineEdit },
        { ui->resultKLabel_4, ui->messageMLineEdit },
        { ui->resultKLabel_5, ui->resultCryptLineEdit },
        { ui->label_59, ui->rLineEdit },
        { ui->label_60, ui->pMlineEdit },
        { ui->label_46, ui->pM1LineEdit },
        { ui->label_48, ui->pM2LineEdit },
    };
    for (const auto &[caption, entry] : captions)
        caption->setBuddy(entry);

    for (QLabel *result :
         { ui->label_13, ui->openKeyLabel, ui->closeKeyLabel, ui->decryptedLabel, ui->resultKLabel,
           ui->first2resultLabel, ui->first3resultLabel, ui->label_47, ui->label_49 })
        ResultLabelAccessible::showValueOf(result);

    const std::pair<QWidget *, const char *> names[] = {
        { ui->pLineEdit, QT_TR_NOOP("Простое число p") },
        { ui->qLineEdit, QT_TR_NOOP("Простое число q") },
        { ui->generateGPushButton, QT_TR_NOOP("Генерировать g") },
        { ui->label_13, QT_TR_NOOP("Случайное число g") },
        { ui->openKeyLabel, QT_TR_NOOP("Открытый ключ (n, g)") },
        { ui->closeKeyLabel, QT_TR_NOOP("Закрытый ключ (μ, λ)") },
        { ui->cryptedPLineEdit, QT_TR_NOOP("Полученная криптограмма P(M)") },
        { ui->decryptedLabel, QT_TR_NOOP("Расшифровка криптограммы") },
        { ui->generatePushButton, QT_TR_NOOP("Генерировать k") },
        { ui->resultKLabel, QT_TR_NOOP("Случайное число k") },
        { ui->messageMLineEdit, QT_TR_NOOP("Сообщение M") },
        { ui->resultCryptLineEdit, QT_TR_NOOP("Криптограмма P(M)") },
        { ui->firstHomoLabel, QT_TR_NOOP("D(P(m)^r mod n²) = (r · m) mod n") },
        { ui->rLineEdit, QT_TR_NOOP("Число r") },
        { ui->pMlineEdit, QT_TR_NOOP("Криптограмма P(m)") },
        { ui->firstHomoLabel_5, QT_TR_NOOP("D(P(m)^r mod n²) =") },
        { ui->first2resultLabel, QT_TR_NOOP("Левая часть D(P(m)^r mod n²)") },
        { ui->firstHomoLabel_7, QT_TR_NOOP("(r · m) mod n =") },
        { ui->first3resultLabel, QT_TR_NOOP("Правая часть (r · m) mod n") },
        { ui->firstHomoLabel_2, QT_TR_NOOP("D(P(m1) · P(m2) mod n²) = (m1 + m2) mod n") },
        { ui->pM1LineEdit, QT_TR_NOOP("Криптограмма P(m1)") },
        { ui->pM2LineEdit, QT_TR_NOOP("Криптограмма P(m2)") },
        { ui->firstHomoLabel_6, QT_TR_NOOP("D(P(m1) · P(m2) mod n²) =") },
        { ui->label_47, QT_TR_NOOP("Левая часть D(P(m1) · P(m2) mod n²)") },
        { ui->firstHomoLabel_8, QT_TR_NOOP("(m1 + m2) mod n =") },
        { ui->label_49, QT_TR_NOOP("Правая часть (m1 + m2) mod n") },
    };
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(tr(name));
}

void MainWindow::on_pLineEdit_textChanged(const QString &text)
{
    acceptPrime(ui->pLineEdit, text, state.p);
}

void MainWindow::on_qLineEdit_textChanged(const QString &text)
{
    acceptPrime(ui->qLineEdit, text, state.q);
}

void MainWindow::acceptPrime(QLineEdit *entry, const QString &text, int32_t &prime)
{
    const int32_t value = text.toInt();
    const bool accepted = isPrime(value);
    prime = accepted ? value : 0;
    // Applying a style sheet restyles the entry, the costliest part of a
    // keystroke; most keystrokes leave the verdict as it was.
    const QString style = QLatin1String(accepted ? acceptedStyle : rejectedStyle);
    if (entry->styleSheet() != style) {
        entry->setStyleSheet(style);
        entry->setAccessibleDescription(accepted ? tr("простое") : tr("не простое"));
    }

    const bool ready = primesReady();
    ui->generateGPushButton->setEnabled(ready);
    ui->generatePushButton->setEnabled(ready);
}

void MainWindow::on_generateGPushButton_clicked()
{
    if (state.p == 0 || state.q == 0)
        return;
    const QString fault = keyPairFault();
    if (!fault.isEmpty()) {
        refuseKey(fault);
        return;
    }
    state.n = wrapMul(state.p, state.q);
    state.lambda = lcm(wrapAdd(state.p, -1), wrapAdd(state.q, -1));
    // g is 0 until a key exists, so the clock, or the seed a teacher gave,
    // seeds the first generation after start-up or after a refused key; later
    // ones continue its sequence.
    if (state.g == 0)
        seedRandom();
    state.nSquared = wrapMul(state.n, state.n);

    if (drawG()) {
        showKeys();
        statusBar()->clearMessage();
        refreshResults();
    } else {
        refuseKey(tr("Ключ не построен: ни одно из %1 случайных g не подошло. "
                     "Нажмите «Генерировать» ещё раз.")
                          .arg(maxDraws));
    }
}

// Says why no key exists for p and q, or nothing when one does.
QString MainWindow::keyPairFault() const
{
    if (state.p == state.q)
        return tr("Ключ не построен: p = q = %1, а нужны два разных простых числа. "
                  "Выберите другие p и q.")
                .arg(state.p);
    const int64_t common = keyPairGcd(state.p, state.q);
    if (common != 1)
        return tr("Ключ не построен: НОД(p·q, (p − 1)(q − 1)) = НОД(%1, %2) = %3 ≠ 1. "
                  "Выберите другие простые числа p и q.")
                .arg(int64_t(state.p) * state.q)
                .arg((int64_t(state.p) - 1) * (state.q - 1))
                .arg(common);
    return QString();
}

// μ = 0 would make every decryption 0, and μ = g is refused as the exercise
// asks, so both are drawn again.
bool MainWindow::drawG()
{
    std::vector<int32_t> refused;
    for (int draw = 0; draw < maxDraws; ++draw) {
        state.g = drawModulo(state.n);
        if (gcd(state.g, state.nSquared) != 1) {
            refused.push_back(state.g);
            continue;
        }
        ui->label_13->setText(QString::number(state.g));
        state.mu = state.computeMu();
        if (state.mu != 0 && state.mu != state.g) {
            ui->label_13->setToolTip(WorkingTips::g(state, refused));
            return true;
        }
        refused.push_back(state.g);
    }
    return false;
}

void MainWindow::showKeys()
{
    showResult(ui->openKeyLabel, QStringLiteral("(%1, %2)").arg(state.n).arg(state.g),
               WorkingTips::publicKey(state));
    showResult(ui->closeKeyLabel, QStringLiteral("(%1, %2)").arg(state.mu).arg(state.lambda),
               WorkingTips::privateKey(state));
}

// Nothing downstream may compute with a key that does not work, nor with the
// one before it: the record keeps no key at all, and the window says why.
void MainWindow::refuseKey(const QString &reason)
{
    state.n = 0;
    state.nSquared = 0;
    state.lambda = 0;
    state.g = 0;
    state.mu = 0;
    showResult(ui->label_13);
    showResult(ui->openKeyLabel);
    showResult(ui->closeKeyLabel);
    statusBar()->showMessage(reason);
    refreshResults();
}

// After a new or refused key every result shows what its entries give under
// the key now in the record, or nothing; none is left from the key before.
void MainWindow::refreshResults()
{
    // Without a key there is no k (gcd(k, 0) would keep k = 1); a k kept for
    // a new key is coprime to its n.
    if (state.k != 0 && (state.n == 0 || gcd(state.k, state.n) != 1))
        state.k = 0;
    if (state.k != 0)
        showResult(ui->resultKLabel, QString::number(state.k), WorkingTips::k(state));
    else
        showResult(ui->resultKLabel);
    showCipherText(ui->messageMLineEdit->text());
    showDecryption(ui->cryptedPLineEdit->text());
    if (keyExists() && state.r != 0 && state.pm != 0) {
        showFirstProperty(state.pm);
    } else {
        showResult(ui->first2resultLabel);
        showResult(ui->first3resultLabel);
    }
    showSecondProperty();
}

void MainWindow::on_generatePushButton_clicked()
{
    if ((state.p == 0 && state.q == 0) || state.n == 0)
        return;
    if (drawK()) {
        showResult(ui->resultKLabel, QString::number(state.k), WorkingTips::k(state));
    } else {
        state.k = 0;
        showResult(ui->resultKLabel);
    }
}

bool MainWindow::drawK()
{
    for (int draw = 0; draw < maxDraws; ++draw) {
        state.k = drawModulo(state.n);
        if (state.k != 0 && gcd(state.k, state.n) == 1)
            return true;
    }
    return false;
}

void MainWindow::on_messageMLineEdit_textChanged(const QString &text)
{
    if (state.g == 0)
        return;
    installMessageValidator();
    showCipherText(text);
}

// The validator governs the next edit, with the n of this moment: a message
// is a residue 0 … n − 1. The entry gets it with the first edit under a
// key, and from then on only its top moves with the key.
void MainWindow::installMessageValidator()
{
    messageValidator->setTop(state.n - 1);
    if (ui->messageMLineEdit->validator() != messageValidator)
        ui->messageMLineEdit->setValidator(messageValidator);
}

// Only a residue 0 … n − 1 encrypted with both g and k is a cipher text: a
// message typed before the key's validator existed may be anything, and
// without k the blinding power would make every cipher text 0.
void MainWindow::showCipherText(const QString &message)
{
    bool isNumber = false;
    state.m = message.toInt(&isNumber);
    const bool encryptable = state.g != 0 && state.k != 0 && state.n > 0
            && (isNumber || message.isEmpty()) && state.m >= 0 && state.m < state.n;
    if (!encryptable) {
        state.c = 0;
        ui->resultCryptLineEdit->setText(QString());
        ui->resultCryptLineEdit->setToolTip(QString());
        ui->resultCryptLineEdit->setAccessibleDescription(QString());
        return;
    }
    state.c = encrypt(state.m);
    ui->resultCryptLineEdit->setText(QString::number(state.c));
    const QString working = WorkingTips::cipherText(state);
    ui->resultCryptLineEdit->setToolTip(working);
    // An entry's description falls back to its tooltip, markup and all.
    ui->resultCryptLineEdit->setAccessibleDescription(WorkingTips::plainText(working));
}

void MainWindow::on_cryptedPLineEdit_textChanged(const QString &text)
{
    showDecryption(text);
}

// The third tab opens for a decryption that equals a message really
// encrypted under this key (a cipher text is never 0).
void MainWindow::showDecryption(const QString &cipherText)
{
    if (!keyExists() || cipherText.isEmpty()) {
        showResult(ui->decryptedLabel);
        return;
    }
    const int32_t decrypted = decrypt(cipherText.toInt());
    showResult(ui->decryptedLabel, QString::number(decrypted),
               WorkingTips::decryption(state, cipherText.toInt()));
    if (state.c != 0 && decrypted == state.m)
        ui->tabWidget->setTabEnabled(homomorphicTab, true);
}

void MainWindow::on_rLineEdit_textChanged(const QString &text)
{
    state.r = text.toInt();
    showFirstProperty(state.pm);
}

void MainWindow::on_pMlineEdit_textChanged(const QString &text)
{
    state.pm = text.toInt();
    showFirstProperty(state.r);
}

// A 0 in the partner entry means that entry has not been filled in yet. The
// right side takes m from the typed P(m), as the property states it, so it
// holds for any cipher text and not only for the sender's last message.
void MainWindow::showFirstProperty(int32_t partner)
{
    if (partner == 0) {
        showResult(ui->first2resultLabel);
        return;
    }
    if (!keyExists())
        return;
    const int32_t left = decrypt(raiseCipherText(state.pm, state.r));
    const int32_t right = multiplyMessage(decrypt(state.pm), state.r);
    showResult(ui->first2resultLabel, QString::number(left), WorkingTips::firstPropertyLeft(state));
    showResult(ui->first3resultLabel, QString::number(right),
               WorkingTips::firstPropertyRight(state));
}

void MainWindow::on_pM1LineEdit_textChanged(const QString &text)
{
    state.pm1 = text.toInt();
    showSecondProperty();
}

void MainWindow::on_pM2LineEdit_textChanged(const QString &text)
{
    state.pm2 = text.toInt();
    showSecondProperty();
}

void MainWindow::showSecondProperty()
{
    if (state.pm1 == 0 || state.pm2 == 0 || !keyExists()) {
        showResult(ui->label_47);
        showResult(ui->label_49);
        return;
    }
    const int32_t left = decrypt(multiplyCipherTexts(state.pm1, state.pm2));
    const int32_t right = addMessages(decrypt(state.pm1), decrypt(state.pm2));
    showResult(ui->label_47, QString::number(left), WorkingTips::secondPropertyLeft(state));
    showResult(ui->label_49, QString::number(right), WorkingTips::secondPropertyRight(state));
}
