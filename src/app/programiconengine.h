// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef PROGRAMICONENGINE_H
#define PROGRAMICONENGINE_H

#include <QIconEngine>
#include <QPixmap>
#include <QString>
#include <QVector>

// An icon over picture files of known sizes that decodes a file only when a
// pixmap of its size is asked for. Qt's own engine decodes every file as it
// is added, all of them at start-up, though a window list asks for one or two
// sizes, or for none on a platform without window decorations.
//
// It picks and scales the pictures as Qt's engine does: the smallest picture
// at least as large as the size asked for, or else the largest, scaled down
// to fit. The pictures are the normal mode's, and the style draws the other
// modes from them.
class ProgramIconEngine : public QIconEngine
{
public:
    void addPicture(const QString &fileName, const QSize &size);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
#else
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
#endif
    QString key() const override;
    QIconEngine *clone() const override;

private:
    struct Picture
    {
        QString fileName;
        QSize size;
        QPixmap pixmap;
    };

    Picture *bestFor(const QSize &size);

    QVector<Picture> pictures;
};

#endif // PROGRAMICONENGINE_H
