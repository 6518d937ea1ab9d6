// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The chart as pictures: the bitmap is what the screen shows, pixel for pixel, at the
// screen's device pixel ratio, and the SVG has the same layout, its lines as paths and
// its texts as text.

#include "WindowChart.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// A pass's averages that change from pass to pass, as a run's do.
double average(int n, int pass, int j, double shift)
{
    return (n - 1) / 2.0 + std::sin(j * 0.7 + pass * 1.3 + shift) * n / 4.0;
}

struct SvgContent {
    QStringList texts;
    QMap<QString, int> pathPointsByStroke; // each path's points, by its group's stroke
    int images = 0;
};

SvgContent readSvg(const QByteArray& svg)
{
    SvgContent content;
    QXmlStreamReader xml(svg);
    QStringList strokes{QString()};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            strokes.removeLast();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("g"))
            strokes.append(xml.attributes().value("stroke").toString());
        else if (xml.name() == QLatin1String("path"))
            content.pathPointsByStroke[strokes.last()]
                += int(xml.attributes().value("d").count(QLatin1Char('L'))) + 1;
        else if (xml.name() == QLatin1String("text"))
            content.texts.append(xml.readElementText());
        else if (xml.name() == QLatin1String("image"))
            ++content.images;
    }
    if (xml.hasError())
        qWarning() << xml.errorString();
    return content;
}

// Where the pixels near a colour lie (the SVG's are smoothed, the screen's are not).
QRect boundsNear(const QImage& image, QRgb colour)
{
    const auto near = [colour](QRgb p) {
        return std::abs(qRed(p) - qRed(colour)) < 90 && std::abs(qGreen(p) - qGreen(colour)) < 90
            && std::abs(qBlue(p) - qBlue(colour)) < 90;
    };
    return scan(image, near).bounds;
}

} // namespace

class ChartImagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void imageIsWhatTheScreenShows_data();
    void imageIsWhatTheScreenShows();
    void imageBetweenChangeAndRepaintLeavesTheScreensRepaint();
    void svgHasLinesAsPathsAndTextsAsText();
    void svgHasTheSameLayout_data();
    void svgHasTheSameLayout();
};

void ChartImagesTest::imageIsWhatTheScreenShows_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("window's size, deck of 52") << QSize(568, 377) << 52 << false;
    QTest::newRow("window's size, deck of 3, zoomed") << QSize(568, 377) << 3 << true;
    QTest::newRow("small, deck of 10") << QSize(150, 120) << 10 << false;
    QTest::newRow("no plot area") << QSize(40, 30) << 52 << false;
}

void ChartImagesTest::imageIsWhatTheScreenShows()
{
    QFETCH(QSize, size);
    QFETCH(int, n);
    QFETCH(bool, zoomed);
    WindowChart w;
    w.chart.resize(size);
    w.chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
    w.run(
        n, [&](int j) { return average(n, 0, j, 0); }, [&](int j) { return average(n, 0, j, 2); });
    if (zoomed) {
        const QPoint centre = w.chart.plotArea().center();
        w.drag(Qt::LeftButton, centre - QPoint(80, 50), centre + QPoint(60, 40));
        QVERIFY(w.chart.isZoomed());
    }
    for (int pass = 1; pass <= 5; ++pass) {
        w.pass(
            n, [&](int j) { return average(n, pass, j, 0); },
            [&](int j) { return average(n, pass, j, 2); });
        QCoreApplication::processEvents();
        const QImage image = w.chart.image();
        QCOMPARE(image.devicePixelRatio(), w.chart.devicePixelRatioF());
        QCOMPARE(image.size(), w.chart.size() * w.chart.devicePixelRatioF());
        QCOMPARE(image, w.shownPicture());
        QCOMPARE(image, w.picture());
    }
}

// Taken while a pass waits to be painted: the image has the pass, and the screen still
// gets the repaint it was due, however little of it was asked for.
void ChartImagesTest::imageBetweenChangeAndRepaintLeavesTheScreensRepaint()
{
    const int n = 52;
    WindowChart w;
    w.chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
    w.run(
        n, [&](int j) { return average(n, 0, j, 0); }, [&](int j) { return average(n, 0, j, 2); });
    QCoreApplication::processEvents();
    for (int pass = 1; pass <= 5; ++pass) {
        w.pass(
            n, [&](int j) { return average(n, pass, j, 0); },
            [&](int j) { return average(n, pass, j, 2); });
        const QImage image = w.chart.image();
        // The next pass starts before anything is painted, as when Copy Image comes in
        // the middle of a run's event turn.
        w.pass(
            n, [&](int j) { return average(n, pass, j, 4); },
            [&](int j) { return average(n, pass, j, 6); });
        QCoreApplication::processEvents();
        WindowChart fresh;
        fresh.run(
            n, [&](int j) { return average(n, pass, j, 0); },
            [&](int j) { return average(n, pass, j, 2); });
        QCOMPARE(image, fresh.picture());
        QCOMPARE(w.shownPicture(), w.picture());
    }
}

void ChartImagesTest::svgHasLinesAsPathsAndTextsAsText()
{
    WindowChart w;
    w.run(
        10, [](int j) { return j; }, [](int j) { return 9 - j * 0.5; });
    const SvgContent svg = readSvg(w.chart.svg());
    for (const char* text : {"Average Shuffled Card Value ", "(By position in deck)", "Old Shuffle",
                             "New Shuffle", "0", "10"})
        QVERIFY2(svg.texts.contains(text), text);
    QCOMPARE(svg.pathPointsByStroke.value("#ff0000"), 10);
    QCOMPARE(svg.pathPointsByStroke.value("#008000"), 10);
    QCOMPARE(svg.images, 0); // the grid too is strokes, not pictures of them
}

void ChartImagesTest::svgHasTheSameLayout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("window's size") << QSize(568, 377) << false;
    QTest::newRow("window's size, zoomed") << QSize(568, 377) << true;
    QTest::newRow("large") << QSize(1024, 768) << false;
}

// Drawn by Qt SVG at the chart's size, each colour lies where it lies on screen: the
// title (blue), the lines (red, green), the frame, axes and texts (black).
void ChartImagesTest::svgHasTheSameLayout()
{
    QFETCH(QSize, size);
    QFETCH(bool, zoomed);
    const int n = 52;
    WindowChart w;
    w.chart.resize(size);
    w.run(
        n, [&](int j) { return average(n, 0, j, 0); }, [&](int j) { return average(n, 0, j, 2); });
    if (zoomed) {
        const QPoint centre = w.chart.plotArea().center();
        w.drag(Qt::LeftButton, centre - QPoint(80, 50), centre + QPoint(60, 40));
    }
    const QImage screen = w.chart.image();
    QSvgRenderer renderer(w.chart.svg());
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), size));
    QImage drawn(screen.size(), QImage::Format_RGB32);
    drawn.setDevicePixelRatio(screen.devicePixelRatio());
    drawn.fill(Qt::magenta);
    {
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QCOMPARE(boundsNear(drawn, qRgb(255, 0, 255)), QRect()); // every pixel painted
    for (const QRgb colour : {qRgb(0, 0, 255), Red, Green, Black}) {
        const QRect want = boundsNear(screen, colour);
        const QRect got = boundsNear(drawn, colour);
        QVERIFY(!want.isEmpty());
        const int slack = 2 * int(std::ceil(screen.devicePixelRatio()));
        // A text starts where it starts on screen, but Qt SVG shapes it unhinted: the
        // title's end may lie a few per cent of its width further in.
        const int endSlack = std::max(slack, want.width() / 25);
        for (const auto& [d, allowed] : {std::pair{got.left() - want.left(), slack},
                                         {got.top() - want.top(), slack},
                                         {got.right() - want.right(), endSlack},
                                         {got.bottom() - want.bottom(), slack}})
            QVERIFY2(std::abs(d) <= allowed,
                     qPrintable(QString("#%1: screen %2,%3 %4x%5, SVG %6,%7 %8x%9")
                                    .arg(colour, 6, 16, QLatin1Char('0'))
                                    .arg(want.x())
                                    .arg(want.y())
                                    .arg(want.width())
                                    .arg(want.height())
                                    .arg(got.x())
                                    .arg(got.y())
                                    .arg(got.width())
                                    .arg(got.height())));
    }
}

QTEST_MAIN(ChartImagesTest)
#include "ChartImagesTest.moc"
