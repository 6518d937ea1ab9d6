// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The chart as a widget: what the window sets, the lines it feeds, zoom and pan with the
// mouse, and the readout under the pointer.

#include "WindowChart.h"

#include "AxisRangeError.h"

#include <QImage>
#include <QLocale>
#include <QToolTip>
#include <QtTest>

#include <stdexcept>

class TChartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createdAsTheWindowAsks();
    void zoomRectangleShownWhileDragging();
    void mouseDrags_data();
    void mouseDrags();
    void rightDragPans();
    void leavingPlotAreaEndsPan();
    void maximumBelowZoomedMinimumRefused();
    void badPointIndexThrows();
    void tinyChartStaysSound();
    void hoverShowsTheValuesUnderThePointer();
    void shownReadoutFollowsTheNextPass();
    void dragsStillZoomAndPanUnderTheReadout();
};

void TChartTest::createdAsTheWindowAsks()
{
    WindowChart w;
    QCOMPARE(w.chart.focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.chart.leftAxisMinimum(), 0.0);
    QCOMPARE(w.chart.leftAxisMaximum(), 52.0);
    QCOMPARE(w.chart.bottomAxisMinimum(), 0.0);
    QCOMPARE(w.chart.bottomAxisMaximum(), 0.0);
    QCOMPARE(w.oldLine->Title(), QString("Old Shuffle"));
    QCOMPARE(w.newLine->SeriesColor(), QColor(0, 128, 0));
    QCOMPARE(w.oldLine->Count(), 0);
    QVERIFY(!w.chart.isZoomed());
}

void TChartTest::zoomRectangleShownWhileDragging()
{
    WindowChart w;
    w.run(
        10, [](int) { return 1; }, [](int) { return 1.5; });
    const QRect plot = w.chart.plotArea();
    const QPoint from = plot.topLeft() + QPoint(100, 30);
    const QPoint to = from + QPoint(150, 80);
    QTest::mousePress(&w.chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(&w.chart, to);
    QImage image = w.picture();
    QCOMPARE(image.pixel(from.x() + 75, from.y()), Black);
    QCOMPARE(image.pixel(to.x(), from.y() + 40), Black);
    QCOMPARE(w.chart.leftAxisMaximum(), 10.0); // nothing zoomed before the release

    QTest::mouseRelease(&w.chart, Qt::LeftButton, {}, to);
    QVERIFY(w.chart.isZoomed());
    image = w.picture();
    QVERIFY(image.pixel(from.x() + 75, from.y()) != Black);
}

void TChartTest::mouseDrags_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("right and down: zoom") << QPoint(120, 80) << "zoom";
    QTest::newRow("left and up: undo") << QPoint(-40, -40) << "undo";
    QTest::newRow("right and up: undo") << QPoint(40, -40) << "undo";
    QTest::newRow("16 pixels down: nothing") << QPoint(60, 16) << "nothing";
}

void TChartTest::mouseDrags()
{
    QFETCH(QPoint, delta);
    QFETCH(QString, outcome);
    WindowChart w;
    w.run(
        10, [](int j) { return j; }, [](int j) { return 9 - j; });
    const QRect plot = w.chart.plotArea();
    // Zoom in first, so that an undo shows.
    w.drag(Qt::LeftButton, plot.topLeft() + QPoint(20, 20), plot.bottomRight() - QPoint(20, 20));
    QVERIFY(w.chart.isZoomed());
    const double zoomedLeft[2] = {w.chart.leftAxisMinimum(), w.chart.leftAxisMaximum()};
    const double zoomedBottom[2] = {w.chart.bottomAxisMinimum(), w.chart.bottomAxisMaximum()};

    const QPoint from = w.chart.plotArea().center() - QPoint(60, 40);
    const QPoint to = from + delta;
    const QPointF low = w.valueAt(QPoint(from.x(), to.y()));
    const QPointF high = w.valueAt(QPoint(to.x(), from.y()));
    w.drag(Qt::LeftButton, from, to);

    if (outcome == "zoom") {
        QVERIFY(qAbs(w.chart.bottomAxisMinimum() - low.x()) < 1e-9);
        QVERIFY(qAbs(w.chart.bottomAxisMaximum() - high.x()) < 1e-9);
        QVERIFY(qAbs(w.chart.leftAxisMinimum() - low.y()) < 1e-9);
        QVERIFY(qAbs(w.chart.leftAxisMaximum() - high.y()) < 1e-9);
    } else if (outcome == "undo") {
        QVERIFY(!w.chart.isZoomed());
        QCOMPARE(w.chart.leftAxisMinimum(), 0.0);
        QCOMPARE(w.chart.leftAxisMaximum(), 10.0);
        QCOMPARE(w.chart.bottomAxisMaximum(), 9.0);
        w.oldLine->Add(3); // the bottom axis follows the data again
        QCOMPARE(w.chart.bottomAxisMaximum(), 10.0);
    } else {
        QCOMPARE(w.chart.leftAxisMinimum(), zoomedLeft[0]);
        QCOMPARE(w.chart.leftAxisMaximum(), zoomedLeft[1]);
        QCOMPARE(w.chart.bottomAxisMinimum(), zoomedBottom[0]);
        QCOMPARE(w.chart.bottomAxisMaximum(), zoomedBottom[1]);
    }
}

void TChartTest::rightDragPans()
{
    WindowChart w;
    w.run(
        10, [](int j) { return j; }, [](int j) { return 9 - j; });
    const QRect plot = w.chart.plotArea();
    const double xPerPixel = 9.0 / (plot.right() - plot.left());
    const double yPerPixel = 10.0 / (plot.bottom() - plot.top());
    const QPoint from = plot.center();
    QTest::mousePress(&w.chart, Qt::RightButton, {}, from);
    QTest::mouseMove(&w.chart, from + QPoint(40, -30));
    QTest::mouseRelease(&w.chart, Qt::RightButton, {}, from + QPoint(40, -30));

    QVERIFY(w.chart.isZoomed());
    QVERIFY(qAbs(w.chart.bottomAxisMinimum() - -40 * xPerPixel) < 1e-9);
    QVERIFY(qAbs(w.chart.bottomAxisMaximum() - (9 - 40 * xPerPixel)) < 1e-9);
    QVERIFY(qAbs(w.chart.leftAxisMinimum() - -30 * yPerPixel) < 1e-9);
    QVERIFY(qAbs(w.chart.leftAxisMaximum() - (10 - 30 * yPerPixel)) < 1e-9);
    // The lines moved with the pointer (away from where they cross).
    QVERIFY(hasColourNear(w.picture(), w.pixelAt(2.5, 2.5), Red));
    QVERIFY(hasColourNear(w.picture(), w.pixelAt(2.5, 6.5), Green));
}

void TChartTest::leavingPlotAreaEndsPan()
{
    WindowChart w;
    w.run(
        10, [](int j) { return j; }, [](int j) { return 9 - j; });
    const QRect plot = w.chart.plotArea();
    QTest::mousePress(&w.chart, Qt::RightButton, {}, plot.center());
    QTest::mouseMove(&w.chart, QPoint(plot.right() + 5, plot.center().y()));
    QTest::mouseMove(&w.chart, plot.center() + QPoint(-50, 50));
    QTest::mouseRelease(&w.chart, Qt::RightButton, {}, plot.center() + QPoint(-50, 50));
    QVERIFY(!w.chart.isZoomed());
    QCOMPARE(w.chart.bottomAxisMinimum(), 0.0);
    QCOMPARE(w.chart.leftAxisMinimum(), 0.0);
}

// A zoom into the upper range, then a Start with a deck below the zoomed minimum.
void TChartTest::maximumBelowZoomedMinimumRefused()
{
    WindowChart w;
    w.run(
        10, [](int j) { return j; }, [](int j) { return 9 - j; });
    const QPoint from = (w.pixelAt(2, 9)).toPoint();
    const QPoint to = (w.pixelAt(7, 6)).toPoint();
    w.drag(Qt::LeftButton, from, to);
    const double zoomedMinimum = w.chart.leftAxisMinimum();
    const double zoomedMaximum = w.chart.leftAxisMaximum();
    QVERIFY(zoomedMinimum > 5.5 && zoomedMinimum < 6.5);

    try {
        w.chart.setLeftAxisMaximum(4);
        QFAIL("a maximum below the zoomed minimum was accepted");
    } catch (const AxisRangeError& error) {
        QCOMPARE(QString(error.what()), QString("Axis Maximum Value must be >= Minimum"));
    }
    QCOMPARE(w.chart.leftAxisMinimum(), zoomedMinimum);
    QCOMPARE(w.chart.leftAxisMaximum(), zoomedMaximum);

    w.chart.setLeftAxisMaximum(9); // a Start above the zoomed minimum sets only the maximum
    QCOMPARE(w.chart.leftAxisMinimum(), zoomedMinimum);
    QCOMPARE(w.chart.leftAxisMaximum(), 9.0);

    w.drag(Qt::LeftButton, to, from); // undo
    QCOMPARE(w.chart.leftAxisMinimum(), 0.0);
    QCOMPARE(w.chart.leftAxisMaximum(), 10.0);
    w.chart.setLeftAxisMaximum(4);
    QCOMPARE(w.chart.leftAxisMaximum(), 4.0);
}

void TChartTest::badPointIndexThrows()
{
    WindowChart w;
    w.oldLine->Add(5);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, w.oldLine->YValue(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, w.oldLine->XValue(-1));
    QCOMPARE(w.oldLine->YValue(0), 5.0);
    QCOMPARE(w.oldLine->PointColor(0), clTeeColor);
}

// Too small for a plot area: the picture is still drawn, and drags do nothing.
void TChartTest::tinyChartStaysSound()
{
    for (const QSize size : {QSize(40, 30), QSize(1, 1)}) {
        WindowChart w;
        w.chart.resize(size);
        w.run(
            52, [](int j) { return j; }, [](int j) { return 1e300 * (j % 2 ? 1 : -1); });
        const QImage image = w.picture();
        QCOMPARE(image.size(), size);
        w.drag(Qt::LeftButton, QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1));
        w.drag(Qt::RightButton, QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1));
        QVERIFY(!w.chart.isZoomed());
    }
}

namespace {

// The readout as the chart writes it, with the locale's decimal point.
QString readout(int position, double oldY, double newY, double mean)
{
    const auto value = [](double v) {
        return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLocale().decimalPoint());
    };
    return QStringLiteral("Position %1\nOld Shuffle: %2\nNew Shuffle: %3\nExpected mean: %4")
        .arg(position)
        .arg(value(oldY), value(newY), value(mean));
}

// The chart shown on the screen, where a resting pointer brings up a tooltip.
struct ShownChart : WindowChart {
    ShownChart()
    {
        chart.show();
        exposed = QTest::qWaitForWindowExposed(&chart);
        run(
            10, [](int j) { return j + 0.25; }, [](int j) { return 9 - j + 1.0 / 3; });
        chart.setReadoutReference(QStringLiteral("Expected mean"), 4.5);
    }
    ~ShownChart() { QToolTip::hideText(); }
    // Where position x lies, at height y.
    QPoint at(double x, double y) const { return pixelAt(x, y).toPoint(); }
    bool exposed = false;
};

} // namespace

// Real pointer moves over the shown chart: the tooltip names the nearest position and
// both lines' values there, follows the pointer and goes when it leaves the plot area.
void TChartTest::hoverShowsTheValuesUnderThePointer()
{
    ShownChart w;
    QVERIFY(w.exposed);
    QTest::mouseMove(&w.chart, w.at(3.2, 2));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), readout(3, 3.25, 6 + 1.0 / 3, 4.5));

    QTest::mouseMove(&w.chart, w.at(6.8, 8));
    QTRY_COMPARE(QToolTip::text(), readout(7, 7.25, 2 + 1.0 / 3, 4.5));
    QCOMPARE(w.chart.readoutText(w.at(6.8, 8)), QToolTip::text());

    // Onto the title, outside the plot area.
    QTest::mouseMove(&w.chart, QPoint(w.chart.width() / 2, 4));
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(w.chart.readoutText(QPoint(w.chart.width() / 2, 4)).isEmpty());
}

// While the pointer rests, the readout follows the lines of every new pass.
void TChartTest::shownReadoutFollowsTheNextPass()
{
    ShownChart w;
    QVERIFY(w.exposed);
    QTest::mouseMove(&w.chart, w.at(5, 5));
    QTRY_VERIFY(QToolTip::isVisible());
    w.pass(
        10, [](int j) { return 2.0 * j / 3; }, [](int) { return 4.5; });
    w.chart.setReadoutReference(QStringLiteral("Expected mean"), 4.5);
    QTRY_COMPARE(QToolTip::text(), readout(5, 10.0 / 3, 4.5, 4.5));
    QVERIFY(QToolTip::isVisible());
}

// The readout takes nothing from the mouse: drags still zoom, pan and undo, and the
// readout then tells the position under the pointer on the new axes.
void TChartTest::dragsStillZoomAndPanUnderTheReadout()
{
    ShownChart w;
    QVERIFY(w.exposed);
    const QPoint from = w.at(2, 8);
    const QPoint to = w.at(4, 2);
    QTest::mouseMove(&w.chart, from);
    QTRY_VERIFY(QToolTip::isVisible());
    const QPointF low = w.valueAt(QPoint(from.x(), to.y()));
    const QPointF high = w.valueAt(QPoint(to.x(), from.y()));
    w.drag(Qt::LeftButton, from, to);
    QVERIFY(w.chart.isZoomed());
    QVERIFY(qAbs(w.chart.bottomAxisMinimum() - low.x()) < 1e-9);
    QVERIFY(qAbs(w.chart.bottomAxisMaximum() - high.x()) < 1e-9);
    QVERIFY(qAbs(w.chart.leftAxisMinimum() - low.y()) < 1e-9);
    QVERIFY(qAbs(w.chart.leftAxisMaximum() - high.y()) < 1e-9);
    // The left edge of the plot area is x = 2 now, the right edge x = 4.
    const QRect plot = w.chart.plotArea();
    QCOMPARE(w.chart.readoutText(QPoint(plot.left(), plot.center().y())),
             readout(2, 2.25, 7 + 1.0 / 3, 4.5));
    QCOMPARE(w.chart.readoutText(QPoint(plot.right(), plot.center().y())),
             readout(4, 4.25, 5 + 1.0 / 3, 4.5));

    const double bottomBefore = w.chart.bottomAxisMinimum();
    w.drag(Qt::RightButton, plot.center(), plot.center() + QPoint(60, 0));
    QVERIFY(w.chart.bottomAxisMinimum() < bottomBefore);
    w.drag(Qt::LeftButton, plot.center(), plot.center() - QPoint(40, 40)); // undo
    QVERIFY(!w.chart.isZoomed());
    QCOMPARE(w.chart.bottomAxisMinimum(), 0.0);
    QCOMPARE(w.chart.bottomAxisMaximum(), 9.0);
}

QTEST_MAIN(TChartTest)
#include "TChartTest.moc"
