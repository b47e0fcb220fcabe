// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "embeddedfont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <initializer_list>

namespace {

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

} // namespace

// The form sizes its captions to the pixel for PT Sans, a compact face drawn
// for Cyrillic; the usual wide sans-serif faces would cut off the ends of the
// steps' texts. The face is carried inside the program, so the window looks
// the same whatever fonts a machine has, and it is made the application's
// font, not just the window's: an entry whose style sheet is set stops
// following the window's font and would draw its digits in the system's face.
//
// PT Sans has μ but neither λ nor ≡ nor arrows. Lato, carried beside it,
// draws what PT Sans lacks: its x-height and the top of its λ are within
// a few per cent of PT Sans's letters and its stems about as heavy, where the
// faces a desktop would otherwise fall back on (DejaVu Sans, Noto Sans) set
// λ visibly larger than μ, and a machine without fonts would show a box.
// A substitution of the family name reaches every font that names PT Sans,
// whichever widget, size or rich text asks for it.
void useEmbeddedFont()
{
    static const QString family = [] {
        const QString main =
                registerFace({ ":/fonts/PTSans-Regular.ttf", ":/fonts/PTSans-Bold.ttf" });
        const QString fallback =
                registerFace({ ":/fonts/Lato-Regular.ttf", ":/fonts/Lato-Bold.ttf" });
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
