#include "embeddedfont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// The form sizes its captions to the pixel for PT Sans, a compact face drawn
// for Cyrillic; the usual wide sans-serif faces would cut off the ends of the
// steps' texts. The face is carried inside the program, so the window looks
// the same whatever fonts a machine has, and it is made the application's
// font, not just the window's: an entry whose style sheet is set stops
// following the window's font and would draw its digits in the system's face.
void useEmbeddedFont()
{
    static const QString family = [] {
        QString registered;
        for (const char *file : { ":/fonts/PTSans-Regular.ttf", ":/fonts/PTSans-Bold.ttf" }) {
            const int id = QFontDatabase::addApplicationFont(QLatin1String(file));
            if (id >= 0)
                registered = QFontDatabase::applicationFontFamilies(id).value(0, registered);
        }
        return registered;
    }();
    if (family.isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
}
