// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The window icon comes from the program's resources, drawn at every size it lists.

#include "ProgramIcon.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

class ProgramIconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everySizeIsDrawn_data();
    void everySizeIsDrawn();
};

void ProgramIconTest::everySizeIsDrawn_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64})
        QTest::addRow("%dx%d", size, size) << size;
}

void ProgramIconTest::everySizeIsDrawn()
{
    QFETCH(int, size);
    const QIcon icon = ProgramIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));

    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // A drawing, not an empty square: the corners are clear, the middle is not.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

QTEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
