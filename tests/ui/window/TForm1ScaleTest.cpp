// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The window on a scaled screen (run with QT_SCALE_FACTOR=1.75 or 2): it opens on the
// screen even where it is larger than the screen, stays in place and draws the same
// picture after being resized to a tiny size and back, and the chart is drawn at the
// screen's own resolution.

#include "WindowTestSupport.h"

#include "TChart.h"
#include "TSpinEdit.h"

#include <QImage>
#include <QScreen>
#include <QTest>

class TForm1ScaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithItsCornerOnTheScreen();
    void inPlaceAfterTinyAndBack_data();
    void inPlaceAfterTinyAndBack();
};

// Centred where it fits; where it does not (Qt's offscreen screen of 800 x 600 pixels
// holds 457 x 343 of the window's pixels at 1.75), its top left corner stays on the
// screen rather than hanging off to the left and above.
void TForm1ScaleTest::opensWithItsCornerOnTheScreen()
{
    OpenWindow window;
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(available.contains(frame.topLeft()),
             qPrintable(QStringLiteral("window at %1,%2 on a screen at %3,%4 %5 x %6")
                            .arg(frame.left())
                            .arg(frame.top())
                            .arg(available.left())
                            .arg(available.top())
                            .arg(available.width())
                            .arg(available.height())));
    if (frame.width() <= available.width())
        QVERIFY(qAbs(frame.center().x() - available.center().x()) <= 40);
    if (frame.height() <= available.height())
        QVERIFY(qAbs(frame.center().y() - available.center().y()) <= 40);
    QCOMPARE(window->size(), QSize(792, 566));
}

void TForm1ScaleTest::inPlaceAfterTinyAndBack_data()
{
    QTest::addColumn<QSize>("tiny");
    QTest::newRow("1 x 1") << QSize(1, 1);
    QTest::newRow("29 x 29") << QSize(29, 29);
    QTest::newRow("narrower than the chart") << QSize(300, 200);
}

void TForm1ScaleTest::inPlaceAfterTinyAndBack()
{
    QFETCH(QSize, tiny);

    OpenWindow window;
    window->SpinEdit1->setValue(20);
    window->SpinEdit2->setValue(30);
    window->StartBtnClick();
    QTest::qWait(20);

    const qreal scale = window->devicePixelRatioF();
    const QPoint place = window->pos();
    const QImage before = window->grab().toImage();
    QCOMPARE(before.devicePixelRatio(), scale);
    QCOMPARE(before.size(), (QSizeF(792, 566) * scale).toSize());

    window->resize(tiny);
    QTest::qWait(20);
    window->resize(792, 566);
    QTest::qWait(20);

    QCOMPARE(window->pos(), place);
    QCOMPARE(window->Chart1->geometry(), QRect(216, 16, 568, 377));
    const QImage after = window->grab().toImage();
    QCOMPARE(after.size(), before.size());
    QVERIFY2(after == before, "the window is drawn differently after the resize");

    // The chart's own picture at the screen's resolution, not scaled up from 1:1.
    const QImage chart = window->Chart1->grab().toImage();
    QCOMPARE(chart.devicePixelRatio(), scale);
    QCOMPARE(chart.size(), (QSizeF(568, 377) * scale).toSize());
    QCOMPARE(chart.copy(QRect(QPoint(), chart.size())),
             before.copy(QRect((QPointF(216, 16) * scale).toPoint(), chart.size())));
}

QTEST_MAIN(TForm1ScaleTest)
#include "TForm1ScaleTest.moc"
