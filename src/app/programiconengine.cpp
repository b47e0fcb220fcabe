// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "programiconengine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// Serves icon pixmaps from a list of picture files whose sizes are given when they are added, so
// that sizes can be answered without opening a file. paint() turns its rectangle into device
// pixels and asks pixmap(), which has bestFor() choose a picture, loads it if needed, takes the
// final size from actualSize() and lets the style draw the modes other than normal. The loaded
// pixmaps stay in the shared list for later requests.
void ProgramIconEngine::addPicture(const QString &fileName, const QSize &size)
{
    pictures.append({ fileName, size, QPixmap() });
}

void ProgramIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                              QIcon::State state)
{
    // Qt 6 always draws icons at the screen's density.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const qreal ratio = painter->device()->devicePixelRatioF();
#else
    const qreal ratio = QApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)
            ? painter->device()->devicePixelRatioF()
            : 1.0;
#endif
    // With a ratio of 2, a 16×16 rectangle asks for 32×32 pixels, and drawPixmap() fits them back
    // into the rectangle.
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize ProgramIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const Picture *picture = bestFor(size);
    if (!picture)
        return QSize();
    // A picture is shrunk but not enlarged: one of 256×256 asked for at 100×50 gives 50×50, while
    // one of 48×48 asked for at 64×64 stays 48×48.
    QSize fitted = picture->size;
    if (fitted.width() > size.width() || fitted.height() > size.height())
        fitted.scale(size, Qt::KeepAspectRatio);
    return fitted;
}

QPixmap ProgramIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Picture *picture = bestFor(size);
    if (!picture)
        return QPixmap();
    // The picture is kept as decoded and the scaling is done on a copy, so a later request for
    // another size starts from the full picture again.
    if (picture->pixmap.isNull())
        picture->pixmap.load(picture->fileName);
    QPixmap drawn = picture->pixmap;
    const QSize fitted = actualSize(size, mode, state);
    if (!drawn.isNull() && drawn.size() != fitted)
        drawn = drawn.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The style and palette belong to QApplication; under a plainer application object the normal
    // picture is returned for every mode.
    if (mode != QIcon::Normal && !drawn.isNull() && qobject_cast<QApplication *>(qApp)) {
        QStyleOption option(0);
        option.palette = QApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        if (!generated.isNull())
            drawn = generated;
    }
    return drawn;
}

// As in Qt's engine, the sizes are those of the mode and state that the
// pictures were added for; the others are drawn from them.
// Qt 6 took the const away.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
#else
QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
#endif
{
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off)
        return sizes;
    for (const Picture &picture : pictures)
        sizes.append(picture.size);
    return sizes;
}

QString ProgramIconEngine::key() const
{
    return QStringLiteral("ProgramIconEngine");
}

QIconEngine *ProgramIconEngine::clone() const
{
    return new ProgramIconEngine(*this);
}

// Qt's rule, by area: of two pictures the smaller when both are large enough,
// and otherwise the larger.
ProgramIconEngine::Picture *ProgramIconEngine::bestFor(const QSize &size)
{
    // The product is taken in 64 bits so that large sides cannot overflow int.
    const auto area = [](const QSize &s) { return qint64(s.width()) * s.height(); };
    const qint64 wanted = area(size);
    Picture *best = nullptr;
    for (Picture &picture : pictures) {
        const qint64 candidate = area(picture.size);
        if (!best) {
            best = &picture;
        } else {
            const qint64 current = area(best->size);
            // With squares of 16, 32 and 64 and 24 wanted (area 576), 32 replaces 16 because 16 is
            // too small, and 64 does not replace 32 because both suffice and 32 is smaller. Of
            // equal areas the first added stays.
            const bool bothLargeEnough = qMin(current, candidate) >= wanted;
            if (bothLargeEnough ? candidate < current : candidate > current)
                best = &picture;
        }
    }
    return best;
}
