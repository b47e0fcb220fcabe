// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "ownnumbersdialog.h"

#include "exercise.h"
#include "programtexts.h"
#include "reasonwords.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The number an entry holds, or none while it is empty.
std::optional<int64_t> numberIn(const QLineEdit *entry)
{
    if (!entry || entry->text().isEmpty())
        return std::nullopt;
    return entry->text().toLongLong();
}

// An entry reached with Tab selects its text as it takes the focus, and a
// reader hears of the selection before it hears of the focus: Orca then
// takes the entry for the one it was on and says nothing of it. The entry
// takes the focus first, as if clicked, and selects its text just after.
class SelectAfterFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *entry = qobject_cast<QLineEdit *>(watched);
        if (!entry || event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
            && reason != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(entry, &plain);
        QTimer::singleShot(0, entry, [entry] {
            if (entry->hasFocus() && !entry->hasSelectedText())
                entry->selectAll();
        });
        return true;
    }
};

QLabel *verdictLabel()
{
    auto *label = new QLabel;
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

OwnNumbersDialog::OwnNumbersDialog(const Exercise *exercise, QWidget *parent)
    : QDialog(parent), exercise(exercise),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(tr("Свои g и k"));
    // Room for a refusal's numbers on two or three lines, not ten.
    setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const QString missing = reasonWords(exercise->ownNumbersMissing());
    if (missing.isEmpty()) {
        addEntries();
    } else {
        auto *layout = new QVBoxLayout(this);
        auto *note = new QLabel(missing);
        note->setObjectName(QStringLiteral("missingLabel"));
        note->setWordWrap(true);
        layout->addWidget(note);
        layout->addWidget(buttons);
    }
    judge();
}

void OwnNumbersDialog::addEntries()
{
    const int64_t n = exercise->ownModulus();
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Для p = %1, q = %2: n = %3, n² = %4. Введите g из задачи "
                                "(от 1 до n² − 1) и, если нужно, k (от 1 до n − 1).")
                                     .arg(exercise->results().p)
                                     .arg(exercise->results().q)
                                     .arg(n)
                                     .arg(n * n));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *form = new QFormLayout;
    gEntry = numberEntry(tr("Основание g"));
    auto *nPlusOne = new QPushButton(tr("g = n + 1"));
    nPlusOne->setObjectName(QStringLiteral("nPlusOneButton"));
    nPlusOne->setAutoDefault(false);
    connect(nPlusOne, &QPushButton::clicked, this,
            [this, n] { gEntry->setText(QString::number(n + 1)); });
    auto *gRow = new QHBoxLayout;
    gRow->addWidget(gEntry);
    gRow->addWidget(nPlusOne);
    gRow->addStretch();
    auto *gCaption = new QLabel(tr("&g ="));
    gCaption->setBuddy(gEntry);
    // A reader says a buddy's text in place of the entry's name: the caption
    // keeps its mnemonic and says what the entry's name says.
    gCaption->setAccessibleName(gEntry->accessibleName());
    form->addRow(gCaption, gRow);
    gVerdict = verdictLabel();
    gVerdict->setObjectName(QStringLiteral("gVerdict"));
    form->addRow(QString(), gVerdict);

    kEntry = numberEntry(tr("Случайное число k"));
    auto *kCaption = new QLabel(tr("&k ="));
    kCaption->setBuddy(kEntry);
    kCaption->setAccessibleName(kEntry->accessibleName());
    form->addRow(kCaption, kEntry);
    kVerdict = verdictLabel();
    kVerdict->setObjectName(QStringLiteral("kVerdict"));
    form->addRow(QString(), kVerdict);
    layout->addLayout(form);
    layout->addWidget(buttons);
    gEntry->setFocus();
}

QLineEdit *OwnNumbersDialog::numberEntry(const QString &name)
{
    auto *entry = new QLineEdit;
    entry->setObjectName(name == tr("Основание g") ? QStringLiteral("gLineEdit")
                                                   : QStringLiteral("kLineEdit"));
    entry->setAccessibleName(name);
    entry->installEventFilter(new SelectAfterFocus(entry));
    // Ten digits hold every g below n² of the largest key, and more: the
    // verdict then says why such a number is none.
    entry->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,10}")), entry));
    entry->setFixedWidth(entry->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('0'))));
    connect(entry, &QLineEdit::textChanged, this, &OwnNumbersDialog::judge);
    return entry;
}

std::optional<int64_t> OwnNumbersDialog::g() const
{
    return numberIn(gEntry);
}

std::optional<int64_t> OwnNumbersDialog::k() const
{
    return numberIn(kEntry);
}

// Every keystroke is judged at once, and OK takes only what fits.
void OwnNumbersDialog::judge()
{
    const bool fits = gEntry && exercise->ownGFits(g()) && exercise->ownKFits(k());
    buttons->button(QDialogButtonBox::Ok)->setEnabled(fits);
    if (!gEntry)
        return;
    const auto show = [](QLabel *label, QLineEdit *entry, const QString &verdict, bool good) {
        label->setText(verdict);
        label->setStyleSheet(verdict.isEmpty()
                                     ? QString()
                                     : QLatin1String(good ? ProgramTexts::rightTextStyle
                                                          : ProgramTexts::wrongTextStyle));
        entry->setAccessibleDescription(verdict);
    };
    const QString gSays = g() ? reasonWords(exercise->ownGVerdict(g())) : tr("введите g");
    show(gVerdict, gEntry, gSays, exercise->ownGFits(g()));
    show(kVerdict, kEntry, reasonWords(exercise->ownKVerdict(k())),
         k() ? exercise->ownKFits(k()) : true);
    // A top-level window does not grow for a label that wraps onto more
    // lines: the dialog grows itself, so that a refusal is read whole.
    // Before it is shown, it takes its size from its contents anyway.
    if (!isVisible())
        return;
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (height() < needed)
        resize(width(), needed);
}
