// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include <QtTest>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPixmap>
#include <QtEndian>

#include <algorithm>
#include <climits>

// The formula pictures are compiled into the window library; these tests
// read them back through the resource system exactly as the form does.
class tst_pictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();

    void headerAndChunks();
    void blackInkOnTransparency();
    void inkMargins();
    void baselineRow();
    void loadsAsPixmap();

private:
    QByteArray bytes;
    QByteArrayList chunkOrder;
    QMap<QByteArray, QByteArray> chunks;
    QImage image;
};

namespace {

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

quint32 bigEndian32(const QByteArray &data, int offset)
{
    return qFromBigEndian<quint32>(data.constData() + offset);
}

// Walks the chunks of a PNG file: their types in file order and the data
// of the first chunk of each type.
void readChunks(const QByteArray &file, QByteArrayList *order, QMap<QByteArray, QByteArray> *chunks)
{
    int offset = pngSignature.size();
    while (offset + 12 <= file.size()) {
        const qint64 length = bigEndian32(file, offset);
        if (offset + 12 + length > file.size())
            break;
        const QByteArray type = file.mid(offset + 4, 4);
        if (!chunks->contains(type))
            chunks->insert(type, file.mid(offset + 8, int(length)));
        order->append(type);
        offset += 12 + int(length);
    }
}

struct InkBox
{
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool isEmpty() const { return right < 0; }
};

InkBox inkBox(const QImage &image)
{
    InkBox box;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            box.left = qMin(box.left, x);
            box.right = qMax(box.right, x);
            box.top = qMin(box.top, y);
            box.bottom = qMax(box.bottom, y);
        }
    }
    return box;
}

} // namespace

void tst_pictures::initTestCase_data()
{
    // visibleWidth: thrid.png is wider than its 202-pixel label, so its ink
    // margins count from the edge the student sees.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("visibleWidth");
    QTest::addColumn<int>("baseline");

    QTest::newRow("first") << ":/first.png" << 356 << 29 << 356 << 22;
    QTest::newRow("second") << ":/second.png" << 473 << 29 << 473 << 22;
    QTest::newRow("thrid") << ":/thrid.png" << 210 << 29 << 202 << 22;
    QTest::newRow("four") << ":/four.png" << 292 << 29 << 292 << 22;
    QTest::newRow("five") << ":/five.png" << 162 << 25 << 162 << 18;
    QTest::newRow("six") << ":/six.png" << 200 << 25 << 200 << 18;
}

void tst_pictures::init()
{
    QFETCH_GLOBAL(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + " is not a resource"));
    bytes = file.readAll();
    chunkOrder.clear();
    chunks.clear();
    readChunks(bytes, &chunkOrder, &chunks);

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Only the non-premultiplied format keeps the grey sample of every
    // pixel, transparent ones included, for the ink test to see.
    QCOMPARE(image.format(), QImage::Format_ARGB32);
}

void tst_pictures::headerAndChunks()
{
    QFETCH_GLOBAL(int, width);
    QFETCH_GLOBAL(int, height);

    QCOMPARE(bytes.left(8), pngSignature);
    QVERIFY(!chunkOrder.isEmpty());
    QCOMPARE(chunkOrder.first(), QByteArray("IHDR"));
    QCOMPARE(chunkOrder.last(), QByteArray("IEND"));

    const QByteArray ihdr = chunks.value("IHDR");
    QCOMPARE(ihdr.size(), 13);
    QCOMPARE(int(bigEndian32(ihdr, 0)), width);
    QCOMPARE(int(bigEndian32(ihdr, 4)), height);
    QCOMPARE(int(quint8(ihdr.at(8))), 8); // bit depth
    QCOMPARE(int(quint8(ihdr.at(9))), 4); // grey with alpha
    QCOMPARE(int(quint8(ihdr.at(12))), 0); // not interlaced

    const QByteArray gama = chunks.value("gAMA");
    QCOMPARE(gama.size(), 4);
    QCOMPARE(bigEndian32(gama, 0), 45455u);

    const QByteArray bkgd = chunks.value("bKGD");
    QCOMPARE(bkgd.size(), 2);
    QCOMPARE(qFromBigEndian<quint16>(bkgd.constData()), quint16(255));

    const QByteArray phys = chunks.value("pHYs");
    QCOMPARE(phys.size(), 9);
    QVERIFY(bigEndian32(phys, 0) > 0);
    QCOMPARE(bigEndian32(phys, 0), bigEndian32(phys, 4));
}

void tst_pictures::blackInkOnTransparency()
{
    bool transparent = false;
    bool partial = false;
    bool opaque = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qRed(pixel) != 0 || qGreen(pixel) != 0 || qBlue(pixel) != 0)
                QFAIL(qPrintable(QString("grey %1 at (%2, %3)").arg(qGray(pixel)).arg(x).arg(y)));
            const int alpha = qAlpha(pixel);
            transparent |= alpha == 0;
            partial |= alpha > 0 && alpha < 255;
            opaque |= alpha == 255;
        }
    }
    QVERIFY(transparent);
    QVERIFY2(partial, "edges are not smoothed");
    QVERIFY(opaque);
}

void tst_pictures::inkMargins()
{
    QFETCH_GLOBAL(int, visibleWidth);

    const InkBox box = inkBox(image);
    QVERIFY(!box.isEmpty());
    const int margins[] = { box.left, box.top, visibleWidth - 1 - box.right,
                            image.height() - 1 - box.bottom };
    const char *sides[] = { "left", "top", "right", "bottom" };
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(margins[i] >= 2 && margins[i] <= 5,
                 qPrintable(QString("%1 margin %2").arg(sides[i]).arg(margins[i])));
    }
}

// Most columns of ink end on the baseline: letters and digits stand on it,
// while only the thin bottoms of parentheses go lower and only "=", "*",
// "+" and the superscripts stay higher.
void tst_pictures::baselineRow()
{
    QFETCH_GLOBAL(int, baseline);

    QVector<int> columnsEndingOn(image.height(), 0);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = image.height() - 1; y >= 0; --y) {
            if (qAlpha(image.pixel(x, y)) >= 128) {
                ++columnsEndingOn[y];
                break;
            }
        }
    }
    const int row = int(std::max_element(columnsEndingOn.cbegin(), columnsEndingOn.cend())
                        - columnsEndingOn.cbegin());
    QCOMPARE(row, baseline);
}

void tst_pictures::loadsAsPixmap()
{
    QFETCH_GLOBAL(QString, path);
    QFETCH_GLOBAL(int, width);
    QFETCH_GLOBAL(int, height);

    const QPixmap pixmap(path);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), QSize(width, height));
    QVERIFY(pixmap.hasAlphaChannel());
}

QTEST_MAIN(tst_pictures)

#include "tst_pictures.moc"
