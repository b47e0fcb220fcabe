// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "programfont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <initializer_list>

namespace {

#if PAILLIER_CARRY_FONTS
// The family of the first of the files that loads.
QString registerFace(std::initializer_list<const char *> files)
{
    QString registered;
    for (const char *file : files) {
        const int id = QFontDatabase::addApplicationFont(QLatin1String(file));
        if (id >= 0 && registered.isEmpty())
            registered = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return registered;
}

// The main face and its fallback, from the files compiled in.
QStringList programFamilies()
{
    return { registerFace({ ":/fonts/PTSans-Regular.ttf", ":/fonts/PTSans-Bold.ttf" }),
             registerFace({ ":/fonts/Lato-Regular.ttf", ":/fonts/Lato-Bold.ttf" }) };
}
#else
// The same faces as a distribution installs them (Debian: fonts-paratype,
// fonts-lato, which the package depends on). Without them the window still
// works, in whatever face the system substitutes, and may cut the ends of
// its captions: worth a line for whoever looks at the terminal.
QStringList programFamilies()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QStringList installed = QFontDatabase::families();
#else
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QStringList installed = QFontDatabase::families();
#else
    const QStringList installed = QFontDatabase().families();
#endif
#endif
    QStringList families;
    for (const char *family : { "PT Sans", "Lato" }) {
        if (installed.contains(QLatin1String(family))) {
            families.append(QLatin1String(family));
        } else {
            qWarning("paillier: the font %s is not installed; the window's captions may not fit",
                     family);
            families.append(QString());
        }
    }
    return families;
}
#endif

} // namespace

// The form sizes its captions to the pixel for PT Sans, a compact face drawn
// for Cyrillic; the usual wide sans-serif faces would cut off the ends of the
// steps' texts. A build from source carries the face inside the program, so
// the window looks the same whatever fonts a machine has; a distribution's
// package takes the same files from the system. It is made the application's
// font, not just the window's: an entry whose style sheet is set stops
// following the window's font and would draw its digits in the system's face.
//
// PT Sans has μ but neither λ nor ≡ nor arrows. Lato, beside it, draws what
// PT Sans lacks: its x-height and the top of its λ are within a few per cent
// of PT Sans's letters and its stems about as heavy, where the faces a
// desktop would otherwise fall back on (DejaVu Sans, Noto Sans) set λ
// visibly larger than μ, and a machine without fonts would show a box.
// A substitution of the family name reaches every font that names PT Sans,
// whichever widget, size or rich text asks for it.
void useProgramFont()
{
    static const QString family = [] {
        const QStringList families = programFamilies();
        const QString &main = families.at(0);
        const QString &fallback = families.at(1);
        if (!main.isEmpty() && !fallback.isEmpty())
            QFont::insertSubstitution(main, fallback);
        return main;
    }();
    if (family.isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 only posts the change to the widgets that exist, the window being
    // built among them; the form is laid out and the menu bar measured in
    // the new face before any event loop would deliver it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
#endif
}
