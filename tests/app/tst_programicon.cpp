// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "programicon.h"

#include <QtTest>

class tst_programicon : public QObject
{
    Q_OBJECT

private slots:
    void everySizeIsDrawn();
};

// Each size is a picture of its own, not a scaled neighbour, and shows the
// drawing: opaque in the middle, transparent in the corner that the tile's
// rounding leaves out.
void tst_programicon::everySizeIsDrawn()
{
    const QIcon icon = programIcon();
    QList<QSize> expected;
    for (int size : { 16, 24, 32, 48, 64, 128, 256 })
        expected.append(QSize(size, size));
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize &a, const QSize &b) { return a.width() < b.width(); });
    QCOMPARE(sizes, expected);

    for (const QSize &size : expected) {
        const QImage picture = icon.pixmap(size).toImage();
        QCOMPARE(picture.size(), size);
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(picture.pixel(size.width() / 2, size.height() / 2)), 255);
    }
}

QTEST_MAIN(tst_programicon)
#include "tst_programicon.moc"
