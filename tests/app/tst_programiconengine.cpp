// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "programicon.h"

#include <QDir>
#include <QtTest>

class tst_programiconengine : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsQtsOwnEngine_data();
    void drawsAsQtsOwnEngine();
};

namespace {

// The same pictures in Qt's own engine, which decodes them as they are added.
QIcon eagerIcon()
{
    QIcon icon;
    const QDir pictures(QStringLiteral(":/icons"));
    for (const QString &name : pictures.entryList(QDir::Files))
        icon.addFile(pictures.filePath(name));
    return icon;
}

} // namespace

void tst_programiconengine::drawsAsQtsOwnEngine_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller than the smallest") << QSize(8, 8);
    QTest::newRow("a rendered size") << QSize(48, 48);
    QTest::newRow("between two sizes") << QSize(40, 40);
    QTest::newRow("just above a size") << QSize(25, 25);
    QTest::newRow("larger than the largest") << QSize(300, 300);
    QTest::newRow("wide") << QSize(100, 20);
    QTest::newRow("tall") << QSize(20, 100);
}

// The lazy icon must pick, scale and tint exactly the picture that Qt's
// engine would, in every mode, so that nothing on screen tells them apart.
void tst_programiconengine::drawsAsQtsOwnEngine()
{
    QFETCH(QSize, size);
    const QIcon lazy = programIcon();
    const QIcon eager = eagerIcon();
    for (QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected }) {
        for (QIcon::State state : { QIcon::Off, QIcon::On }) {
            const QByteArray where = QByteArray::number(mode) + '/' + QByteArray::number(state);
            QVERIFY2(lazy.availableSizes(mode, state) == eager.availableSizes(mode, state), where);
            QCOMPARE(lazy.actualSize(size, mode, state), eager.actualSize(size, mode, state));
            const QImage expected = eager.pixmap(size, mode, state).toImage();
            const QImage drawn = lazy.pixmap(size, mode, state).toImage();
            QVERIFY2(drawn == expected, where);
        }
    }
}

QTEST_MAIN(tst_programiconengine)
#include "tst_programiconengine.moc"
