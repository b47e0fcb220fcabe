// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "aboutbox.h"

#include "drawseed.h"
#include "version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QStringList>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AboutBox", text);
}

QString seedLine()
{
    if (const std::optional<uint> seed = teacherSeed())
        return tr("Начальное число: %1 (задано преподавателем)").arg(*seed);
    return tr("Начальное число: по часам");
}

// Where the faces come from tells a teacher whose window looks wrong which
// package to look at.
QString fontLine()
{
    const QString faces =
            QStringLiteral("PT Sans © 2009 ParaType Ltd., ParaType Free Font License; "
                           "Lato © 2010–2014 Łukasz Dziedzic, SIL Open Font License 1.1.");
    return PAILLIER_CARRY_FONTS ? tr("Шрифты: %1").arg(faces) : tr("Шрифты системы: %1").arg(faces);
}

QString summary()
{
    const QStringList paragraphs {
        tr("Версия %1").arg(QLatin1String(PAILLIER_VERSION)),
        tr("Учебная программа: открытый и закрытый ключи, шифрование, расшифровка и "
           "гомоморфные свойства криптосистемы Пэйе на малых числах."),
        seedLine(),
        tr("© 2026 Seed 7dcfeea5 maintainers. Лицензия MIT."),
        fontLine(),
    };
    return QStringLiteral("<h3>%1</h3><p>%2</p>")
            .arg(tr("Криптосистема Пэйе"), paragraphs.join(QStringLiteral("</p><p>")));
}

QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The fonts' licences ask to travel with the fonts where a user can read
// them: when the program carries the fonts, it carries the texts too; the
// system's font packages carry their own.
QString fontLicences()
{
    if (!PAILLIER_CARRY_FONTS)
        return QString();
    return resourceText(QStringLiteral(":/fonts/LICENSE.txt")).trimmed() + QStringLiteral("\n\n")
            + resourceText(QStringLiteral(":/fonts/LICENSE-Lato.txt")).trimmed();
}

} // namespace

void showAbout(QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(tr("О программе"));
    box.setIconPixmap(QApplication::windowIcon().pixmap(64));
    box.setTextFormat(Qt::RichText);
    box.setText(summary());
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setDetailedText(fontLicences());
    box.setStandardButtons(QMessageBox::Close);
    // Enter closes the box as Esc does; the licences are one Tab away.
    box.setDefaultButton(QMessageBox::Close);
    box.exec();
}
