// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The chart's picture: what it draws, and that repainting only the pixels a change asks
// for leaves the window showing exactly what a chart drawn from scratch shows, pass after
// pass, at one and two device pixels per pixel; and what the picture answers to each
// change, by itself.

#include "WindowChart.h"

#include "ChartModel.h"
#include "ChartPicture.h"

#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace {

bool isTitleBlue(QRgb p)
{
    return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100;
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    QList<QRect> areas;
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            areas.append(static_cast<QPaintEvent*>(event)->rect());
            regions.append(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
};

// Pixels of `image` (device pixels, `dpr` per widget pixel) that `match` picks but that
// lie outside `region` (widget pixels).
int outsideRegion(const QImage& image, qreal dpr, const QRegion& region,
                  const std::function<bool(QPoint)>& match)
{
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match({x, y}) && !region.contains(QPoint(int(x / dpr), int(y / dpr))))
                ++outside;
    return outside;
}

int areaOf(const QRegion& region)
{
    int area = 0;
    for (const QRect& r : region)
        area += r.width() * r.height();
    return area;
}

// A run's averages pass after pass: each deck shuffled anew and added in, so the first
// passes zigzag over the whole height and later ones flatten towards the mean. Now and
// then a few values lie beyond the axis, are missing or are absurdly large, as bad input
// would have them.
class RunAverages {
public:
    RunAverages(int n, unsigned seed)
        : random_(seed)
        , sums_{std::vector<double>(std::size_t(n)), std::vector<double>(std::size_t(n))}
        , values_(sums_)
    {
    }

    void next()
    {
        ++passes_;
        const std::size_t n = sums_[0].size();
        std::vector<int> deck(n);
        for (int line = 0; line < 2; ++line) {
            std::iota(deck.begin(), deck.end(), 1);
            std::shuffle(deck.begin(), deck.end(), random_);
            for (std::size_t j = 0; j < n; ++j) {
                sums_[line][j] += deck[j];
                values_[line][j] = sums_[line][j] / passes_;
            }
        }
        if (std::uniform_int_distribution<int>(0, 9)(random_) != 0)
            return;
        const double odd[] = {-0.3 * double(n), 1.4 * double(n) + 1,
                              std::numeric_limits<double>::quiet_NaN(), 1e300};
        for (int k = 0; k < 3; ++k) {
            std::vector<double>& line = values_[std::size_t(k % 2)];
            line[std::uniform_int_distribution<std::size_t>(0, n - 1)(random_)]
                = odd[std::uniform_int_distribution<int>(0, passes_ % 5 == 0 ? 3 : 2)(random_)];
        }
    }

    double oldValue(int j) const { return values_[0][std::size_t(j)]; }
    double newValue(int j) const { return values_[1][std::size_t(j)]; }

private:
    std::mt19937 random_;
    std::array<std::vector<double>, 2> sums_;
    std::array<std::vector<double>, 2> values_;
    int passes_ = 0;
};

} // namespace

class ChartPictureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pictureOfRun_data();
    void pictureOfRun();
    void newLineDrawnOverOld();
    void linesStayInsidePlotArea();
    void repaintsOncePerEventTurn();
    void nextPassLeavesNoTraceOfLastOne();
    void repaintedArea_data();
    void repaintedArea();
    void shownPictureAfterEveryPass_data();
    void shownPictureAfterEveryPass();
    void exposedArea_data();
    void exposedArea();
    void crispAtDoublePixelRatio();
    void answersEachChangeWithWhatItTouches();
    void hiddenReferenceLinesChangeNothing();
    void referenceLineIsDashed();
};

void ChartPictureTest::pictureOfRun_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("deck of 2") << 2;
    QTest::newRow("deck of 10") << 10;
    QTest::newRow("deck of 52") << 52;
}

// Old line rising (y = x), new line falling (y = N - 1 - x).
void ChartPictureTest::pictureOfRun()
{
    QFETCH(int, n);
    WindowChart w;
    w.run(
        n, [](int j) { return j; }, [n](int j) { return n - 1 - j; });
    QCOMPARE(w.chart.leftAxisMaximum(), double(n));
    QCOMPARE(w.chart.bottomAxisMaximum(), double(n - 1));
    QCOMPARE(w.oldLine->Count(), n);
    QCOMPARE(w.newLine->XValue(n - 1), double(n - 1));

    const QImage image = w.picture();
    const QRect plot = w.chart.plotArea();
    const QRgb face = w.chart.palette().color(QPalette::Button).rgb();
    QCOMPARE(image.size(), QSize(568, 377));

    // Background in the button-face colour with a raised bevel: light left, dark right.
    QCOMPARE(image.pixel(3, 200), face);
    QVERIFY(qGray(image.pixel(0, 200)) > qGray(image.pixel(567, 200)));

    // Title: blue, above the plot area, centred.
    const ColourScan title = scan(image, isTitleBlue);
    QVERIFY2(title.count > 50, qPrintable(QString::number(title.count)));
    QVERIFY(title.bounds.bottom() < plot.top());
    QVERIFY(qAbs(title.bounds.center().x() - 284) <= 6);

    // Legend: a white box below the plot area with a black frame and a 3-pixel shadow.
    // Inside the bevel, whose light edge may be white too.
    const QRect below(2, plot.bottom() + 1, 564, 377 - plot.bottom() - 3);
    const QRect box = scan(
                          image, [](QRgb p) { return p == White; }, below)
                          .bounds;
    QVERIFY(!box.isEmpty());
    QVERIFY(box.top() > plot.bottom() + 10); // below the bottom axis labels
    QVERIFY(qAbs(box.center().x() - 284) <= 6);
    const int cx = box.center().x();
    const int cy = box.center().y();
    QCOMPARE(image.pixel(box.left() - 1, cy), Black);
    QCOMPARE(image.pixel(box.right() + 1, cy), Black);
    QCOMPARE(image.pixel(cx, box.top() - 1), Black);
    QCOMPARE(image.pixel(cx, box.bottom() + 1), Black);
    QCOMPARE(image.pixel(cx, box.bottom() + 4), Black);
    QCOMPARE(image.pixel(box.right() + 4, cy), Black);
    QCOMPARE(image.pixel(box.left(), box.bottom() + 4), face); // the shadow is offset
    // Both entries, old then new, each a stroke in its line's colour and black text.
    const QRect legend = box.adjusted(-1, -1, 1, 1);
    const ColourScan oldStroke = scan(
        image, [](QRgb p) { return p == Red; }, box);
    const ColourScan newStroke = scan(
        image, [](QRgb p) { return p == Green; }, box);
    QVERIFY(oldStroke.count >= 10);
    QVERIFY(newStroke.count >= 10);
    QVERIFY(oldStroke.bounds.right() < newStroke.bounds.left());
    QVERIFY(scan(
                image, [](QRgb p) { return qGray(p) < 60; }, box)
                .count
            > 50);

    // Plot area framed in black, not filled.
    QCOMPARE(image.pixel(plot.center().x(), plot.top()), Black);
    QCOMPARE(image.pixel(plot.right(), qRound(w.pixelAt(0, n / 4.0).y())), Black);
    QCOMPARE(image.pixel(plot.right() - 2, plot.top() + 2), face);
    QVERIFY(scan(
                image, [](QRgb p) { return p == qRgb(128, 128, 128); }, plot)
                .count
            > 20);
    // Axis labels left of and below the plot area.
    QVERIFY(scan(
                image, [](QRgb p) { return qGray(p) < 60; },
                QRect(0, plot.top() - 6, plot.left() - 5, plot.height() + 12))
                .count
            > 20);
    QVERIFY(scan(
                image, [](QRgb p) { return qGray(p) < 60; },
                QRect(plot.left() - 10, plot.bottom() + 5, plot.width() + 20,
                      box.top() - plot.bottom() - 8))
                .count
            > 5);

    // Both lines, in their colours, where the values put them, and only in the plot area.
    const ColourScan red = scan(image, [](QRgb p) { return p == Red; }, {}, {plot, legend});
    const ColourScan green = scan(image, [](QRgb p) { return p == Green; }, {}, {plot, legend});
    QCOMPARE(red.outside, 0);
    QCOMPARE(green.outside, 0);
    for (double x : {(n - 1) / 4.0, 3 * (n - 1) / 4.0}) {
        QVERIFY2(hasColourNear(image, w.pixelAt(x, x), Red), qPrintable(QString::number(x)));
        QVERIFY2(hasColourNear(image, w.pixelAt(x, n - 1 - x), Green),
                 qPrintable(QString::number(x)));
    }
}

void ChartPictureTest::newLineDrawnOverOld()
{
    WindowChart w;
    w.run(
        10, [](int j) { return j % 3 + 2; }, [](int j) { return j % 3 + 2; });
    const QImage image = w.picture();
    const QRect plot = w.chart.plotArea();
    QCOMPARE(scan(
                 image, [](QRgb p) { return p == Red; }, plot)
                 .count,
             0);
    QVERIFY(scan(
                image, [](QRgb p) { return p == Green; }, plot)
                .count
            > 100);
}

void ChartPictureTest::linesStayInsidePlotArea()
{
    WindowChart w;
    w.run(
        10, [](int j) { return j % 2 ? 1e6 : -1e6; }, [](int j) { return j * 3.0 - 5; });
    const QImage image = w.picture();
    const QRect plot = w.chart.plotArea();
    const QRect legendBand(0, plot.bottom() + 20, 568, 377 - plot.bottom() - 20);
    const ColourScan red = scan(image, [](QRgb p) { return p == Red; }, {}, {plot, legendBand});
    const ColourScan green = scan(image, [](QRgb p) { return p == Green; }, {}, {plot, legendBand});
    QVERIFY(red.count
                - scan(
                      image, [](QRgb p) { return p == Red; }, legendBand)
                      .count
            > 100);
    QCOMPARE(red.outside, 0);
    QCOMPARE(green.outside, 0);
}

void ChartPictureTest::repaintsOncePerEventTurn()
{
    WindowChart w;
    w.chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
    QCoreApplication::processEvents();
    PaintCounter counter;
    w.chart.installEventFilter(&counter);

    w.chart.setLeftAxisMaximum(52); // unchanged: no redraw
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    w.run(
        52, [](int j) { return j; }, [](int j) { return 51 - j; });
    QCOMPARE(counter.paints, 0); // clearing and appending paint nothing themselves
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);

    w.pass(
        52, [](int j) { return j / 2.0; }, [](int j) { return j / 3.0; });
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 2);
    QVERIFY(hasColourNear(w.picture(), w.pixelAt(20, 10), Red));
}

// The picture after two passes is the one a fresh chart draws for the second alone.
void ChartPictureTest::nextPassLeavesNoTraceOfLastOne()
{
    WindowChart twice;
    twice.run(
        52, [](int j) { return j % 7 * 8.0; }, [](int j) { return 51 - j; });
    twice.picture();
    twice.pass(
        52, [](int j) { return 20 + j % 3; }, [](int j) { return 30 - j % 4; });
    WindowChart once;
    once.run(
        52, [](int j) { return 20 + j % 3; }, [](int j) { return 30 - j % 4; });
    QVERIFY(twice.picture() == once.picture());
}

void ChartPictureTest::repaintedArea_data()
{
    QTest::addColumn<int>("firstN");
    QTest::addColumn<bool>("setMaximum"); // as a Start does
    QTest::addColumn<int>("secondN");
    QTest::addColumn<bool>("flat"); // lines as a long run has them, near the mean
    QTest::addColumn<QString>("expected");
    QTest::newRow("same deck: where the lines were and go")
        << 10 << false << 10 << false << "lines";
    QTest::newRow("same deck, flat lines: a thin band") << 10 << false << 10 << true << "lines";
    QTest::newRow("Start with another deck: whole chart") << 10 << true << 20 << false << "whole";
    QTest::newRow("same maximum, longer lines: whole chart")
        << 10 << false << 20 << false << "whole";
    QTest::newRow("same maximum, shorter lines: the lines, then the rest")
        << 20 << false << 10 << false << "lines, then whole";
}

// Only the lines change in a pass, so the window repaints only the pixels under the old
// lines and under the new ones; whatever moves the axes repaints the whole chart.
void ChartPictureTest::repaintedArea()
{
    QFETCH(int, firstN);
    QFETCH(bool, setMaximum);
    QFETCH(int, secondN);
    QFETCH(bool, flat);
    QFETCH(QString, expected);
    const auto firstOld = [flat](int j) { return flat ? 4.0 : j % 5; };
    const auto firstNew = [flat](int j) { return flat ? 4.5 : j % 7; };
    const auto secondOld = [flat](int j) { return flat ? 4.25 : j % 3 + 1; };
    const auto secondNew = [flat](int j) { return flat ? 4.75 : j % 4 + 2; };
    WindowChart w;
    w.chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
    w.run(firstN, firstOld, firstNew);
    QCoreApplication::processEvents();
    const QRect plot = w.chart.plotArea();
    const QImage before = w.shownPicture();
    QVERIFY(!before.isNull());
    PaintCounter counter;
    w.chart.installEventFilter(&counter);

    if (setMaximum)
        w.chart.setLeftAxisMaximum(secondN);
    w.pass(secondN, secondOld, secondNew);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
    const QRegion asked = counter.regions[0];
    if (expected == "whole") {
        QCOMPARE(counter.areas[0], w.chart.rect());
    } else {
        QVERIFY(!asked.contains(QPoint(plot.center().x(), plot.top() - 5))); // the title
        QVERIFY(!asked.contains(QPoint(plot.center().x(), plot.bottom() + 5))); // the labels
    }
    if (expected == "lines") {
        // It covers every pixel that changed and both passes' lines, and nothing much else.
        const qreal dpr = w.chart.devicePixelRatioF();
        const QImage after = w.shownPicture();
        const QRect plotPixels(plot.topLeft() * dpr, plot.size() * dpr);
        const auto lineColour = [plotPixels](const QImage& image, QPoint p) {
            const QRgb c = image.pixel(p);
            return plotPixels.contains(p) && (c == Red || c == Green);
        };
        QCOMPARE(outsideRegion(after, dpr, asked,
                               [&](QPoint p) { return before.pixel(p) != after.pixel(p); }),
                 0);
        QCOMPARE(outsideRegion(before, dpr, asked, [&](QPoint p) { return lineColour(before, p); }),
                 0);
        QCOMPARE(outsideRegion(after, dpr, asked, [&](QPoint p) { return lineColour(after, p); }),
                 0);
        QVERIFY(scan(before, [](QRgb p) { return p == Green; }).count > 100);
        QVERIFY(scan(after, [](QRgb p) { return p == Red; }).count > 100);
        const int plotArea = plot.width() * plot.height();
        if (flat)
            QVERIFY2(areaOf(asked) * 10 < plotArea,
                     qPrintable(QString("%1 of %2").arg(areaOf(asked)).arg(plotArea)));
        else
            QVERIFY(areaOf(asked) < plotArea);
    }
    if (expected == "lines, then whole") {
        QVERIFY(!counter.areas[0].contains(w.chart.rect()));
        // Asked for from inside the first paint, so it comes an event turn or two later.
        QTRY_COMPARE(counter.paints, 2);
        QCOMPARE(counter.areas[1], w.chart.rect());
    } else {
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
    }
    // What the window shows equals a picture drawn afresh.
    WindowChart fresh;
    fresh.run(secondN, secondOld, secondNew);
    if (!setMaximum)
        fresh.chart.setLeftAxisMaximum(firstN);
    QCOMPARE(w.shownPicture(), fresh.picture());
}

void ChartPictureTest::shownPictureAfterEveryPass_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("plotShown");
    QTest::addColumn<QString>("exact");
    for (const QSize size : {QSize(568, 377), QSize(150, 120), QSize(1024, 768)})
        for (const int n : {2, 3, 10, 52})
            QTest::addRow("%dx%d, deck of %d", size.width(), size.height(), n)
                << size << n << true << "none";
    QTest::newRow("40x30, no plot area") << QSize(40, 30) << 52 << false << "none";
    // The exact lines as the window feeds them: with the reset option on the same every
    // pass (handed over once), with it off moving towards the mean pass by pass; shown
    // from the start, or switched off and on again during the run.
    for (const QSize size : {QSize(568, 377), QSize(150, 120)})
        for (const int n : {3, 52})
            for (const char* exact : {"reset on", "reset off", "switched"})
                QTest::addRow("%dx%d, deck of %d, exact lines, %s", size.width(), size.height(), n,
                              exact)
                    << size << n << true << exact;
}

// Pass after pass of a run, what the window shows (only the asked pixels repainted) is
// exactly the picture a chart draws afresh for the same points.
void ChartPictureTest::shownPictureAfterEveryPass()
{
    QFETCH(QSize, size);
    QFETCH(int, n);
    QFETCH(bool, plotShown);
    QFETCH(QString, exact);
    WindowChart w;
    w.chart.resize(size);
    w.chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
    QCOMPARE(w.chart.plotArea().height() > 10, plotShown);
    RunAverages averages(n, unsigned(n * 7919 + size.width()));
    const auto oldY = [&](int j) { return averages.oldValue(j); };
    const auto newY = [&](int j) { return averages.newValue(j); };
    // The naive shuffle's exact averages lean away from the mean; after k passes with
    // the reset option off they are a 1/k share of that lean.
    const double mean = (n - 1) / 2.0;
    int passes = 1;
    const auto oldExactY = [&](int j) {
        const double lean = (j % 7 - 3) * 0.6 + (j == n - 1 ? -4.0 : 0.0);
        return mean + (exact == "reset on" ? lean : lean / passes);
    };
    const auto newExactY = [&](int) { return mean; };
    const bool withExact = exact != "none";
    bool exactShown = withExact;
    averages.next();
    if (withExact) {
        w.addExactLines();
        w.showExact(true);
        w.exactPass(n, oldExactY, newExactY);
    }
    w.run(n, oldY, newY);
    for (int pass = 1; pass <= 300; ++pass) {
        QCoreApplication::processEvents();
        const QImage shown = w.shownPicture();
        WindowChart fresh;
        fresh.chart.resize(size);
        if (withExact) {
            fresh.addExactLines();
            fresh.showExact(exactShown);
            fresh.exactPass(n, oldExactY, newExactY);
        }
        fresh.run(n, oldY, newY);
        const QImage expected = fresh.picture();
        QCOMPARE(shown.size(), expected.size());
        if (shown != expected) {
            QPoint first;
            for (int y = 0; y < shown.height() && first.isNull(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) != expected.pixel(x, y)) {
                        first = {x, y};
                        break;
                    }
            QFAIL(qPrintable(QString("pass %1: first wrong device pixel at %2, %3")
                                 .arg(pass)
                                 .arg(first.x())
                                 .arg(first.y())));
        }
        averages.next();
        passes = pass + 1;
        if (exact == "switched" && (pass == 120 || pass == 140)) {
            exactShown = pass == 140;
            w.showExact(exactShown);
        }
        if (exact == "reset off" || exact == "switched")
            w.exactPass(n, oldExactY, newExactY);
        w.pass(n, oldY, newY);
    }
}

namespace {

// What may happen to a shown chart between two exposes, done to a fresh chart alike.
void change(WindowChart& w, const QString& what)
{
    if (what == "resize") {
        w.chart.resize(420, 300);
    } else if (what == "palette") {
        QPalette palette = w.chart.palette();
        palette.setColor(QPalette::Button, QColor(200, 220, 240));
        w.chart.setPalette(palette);
    } else if (what == "font") {
        QFont font = w.chart.font();
        font.setPointSize(11);
        w.chart.setFont(font);
    } else if (what == "locale") {
        // Labels with decimals first, so that the new separator shows.
        w.chart.setLeftAxisFixedRange(0, 2.5);
        QCoreApplication::processEvents();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QEvent event(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&w.chart, &event);
    } else if (what == "exact lines") {
        w.addExactLines();
        w.showExact(true);
        w.exactPass(
            10, [](int j) { return 2.0 + j % 3 * 0.25; }, [](int j) { return 0.2 + j * 0.1; });
    }
}

struct DefaultLocaleKept {
    ~DefaultLocaleKept() { QLocale::setDefault(kept); }
    QLocale kept;
};

const QRgb Scribble = qRgb(255, 0, 255);

} // namespace

void ChartPictureTest::exposedArea_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("changed");
    QTest::newRow("title") << "title"
                           << "nothing";
    QTest::newRow("legend and bottom labels") << "below"
                                              << "nothing";
    QTest::newRow("astride the plot area's left edge") << "left edge"
                                                       << "nothing";
    QTest::newRow("astride its top right corner") << "top right"
                                                  << "nothing";
    QTest::newRow("title after a resize") << "title"
                                          << "resize";
    QTest::newRow("left edge after a resize") << "left edge"
                                              << "resize";
    QTest::newRow("whole chart after a palette change") << "whole"
                                                        << "palette";
    QTest::newRow("left edge after a font change") << "left edge"
                                                   << "font";
    QTest::newRow("left labels after a locale change") << "left edge"
                                                       << "locale";
    QTest::newRow("legend with the exact lines") << "below"
                                                 << "exact lines";
    QTest::newRow("left edge with the exact lines") << "left edge"
                                                    << "exact lines";
    QTest::newRow("whole chart with the exact lines") << "whole"
                                                      << "exact lines";
}

// The window system asks for part of the chart again, as when something uncovers it:
// exactly the asked pixels come back, as a chart drawn afresh has them, wherever they
// lie against the plot area.
void ChartPictureTest::exposedArea()
{
    QFETCH(QString, area);
    QFETCH(QString, changed);
    const DefaultLocaleKept locale;
    const auto oldY = [](int j) { return j % 5 * 0.5; };
    const auto newY = [](int j) { return 2.5 - j % 4 * 0.5; };
    WindowChart w;
    w.chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.chart));
    w.run(10, oldY, newY);
    QCoreApplication::processEvents();
    change(w, changed);
    QCoreApplication::processEvents();

    // Whatever the window held before, so that any pixel not painted again shows.
    auto* store = dynamic_cast<QImage*>(w.chart.backingStore()->paintDevice());
    QVERIFY(store != nullptr);
    store->fill(Scribble);
    const QRect plot = w.chart.plotArea();
    const QRect whole = w.chart.rect();
    QRect asked = whole;
    if (area == "title")
        asked = QRect(0, 0, whole.width(), plot.top() - 2);
    else if (area == "below")
        asked = QRect(0, plot.bottom() + 2, whole.width(), whole.height() - plot.bottom() - 2);
    else if (area == "left edge")
        asked = QRect(0, plot.top() + 20, plot.left() + 15, 60);
    else if (area == "top right")
        asked = QRect(plot.right() - 10, plot.top() - 10, 20, 20);
    w.chart.repaint(asked);

    WindowChart fresh;
    fresh.run(10, oldY, newY);
    change(fresh, changed);
    const QImage expected = fresh.picture();
    const QImage shown = w.shownPicture();
    QCOMPARE(shown.size(), expected.size());
    const qreal dpr = w.chart.devicePixelRatioF();
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool inside = asked.contains(QPoint(int(x / dpr), int(y / dpr)));
            if (shown.pixel(x, y) != (inside ? expected.pixel(x, y) : Scribble) && wrong++ == 0)
                first = {x, y};
        }
    QVERIFY2(wrong == 0,
             qPrintable(QString("%1 wrong device pixels, the first at %2, %3")
                            .arg(wrong)
                            .arg(first.x())
                            .arg(first.y())));
}

// Run with QT_SCALE_FACTOR=2: the picture is drawn at the screen's own resolution, not
// drawn at one pixel per point and scaled up.
void ChartPictureTest::crispAtDoublePixelRatio()
{
    WindowChart w;
    if (w.chart.devicePixelRatioF() != 2.0)
        QSKIP("needs a device pixel ratio of 2");
    w.run(
        10, [](int j) { return j; }, [](int j) { return 9 - j; });
    const QPixmap pixmap = w.chart.grab();
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(1136, 754));

    // Scaled-up drawing would make every 2 x 2 block of the title one colour.
    const int titleBottom = w.chart.plotArea().top() * 2;
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < titleBottom; y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p
                || image.pixel(x + 1, y + 1) != p)
                ++mixedBlocks;
        }
    QVERIFY2(mixedBlocks > 20, qPrintable(QString::number(mixedBlocks)));
    QVERIFY(scan(image, [](QRgb p) { return p == Red; }).count > 200);
}

// The picture by itself, fed as the widget feeds it: each change answers with the pixels
// it touches and asks nothing twice; a paint starts the asking afresh and answers with
// what it found changed beyond what it was asked to paint; what it paints equals a
// picture drawn afresh.
void ChartPictureTest::answersEachChangeWithWhatItTouches()
{
    ChartModel model;
    model.setLeftFixedRange({0.0, 10.0});
    const QStringList title{QStringLiteral("Title")};
    ChartPicture picture(model, title, QFont());
    SeriesData& line = model.addSeries("line", 0xffff0000u);
    const auto add = [&](double y) {
        line.append(y, {}, LineColorMarker);
        return picture.pointAdded(0, line.points().back().x, y);
    };
    const auto clear = [&] {
        line.clear();
        return picture.lineCleared(0);
    };
    const auto nothing = [](const ChartPicture::Repaint& repaint) {
        return !repaint.whole && repaint.area.isEmpty();
    };
    const QSize size(400, 300);
    const QRect whole(QPoint(0, 0), size);
    QImage shown(size, QImage::Format_RGB32);
    const auto paint = [&](const QRegion& region) {
        QPainter painter(&shown);
        return picture.paint(painter, region, size, 1.0, QPalette());
    };
    const auto drawnAfresh = [&] {
        ChartPicture fresh(model, title, QFont());
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        fresh.paint(painter, whole, size, 1.0, QPalette());
        return image;
    };

    // Never painted: everything, asked for once.
    QVERIFY(picture.everythingChanged().whole);
    QVERIFY(nothing(picture.everythingChanged()));
    for (int j = 0; j < 10; ++j)
        QVERIFY(nothing(add(4 + j % 3)));
    QVERIFY(paint(whole).isEmpty());

    // A pass over the same axes: where the old lines are, at the first change; then only
    // where the new ones reach beyond.
    const ChartPicture::Repaint first = clear();
    QVERIFY(!first.whole);
    QVERIFY(!first.area.isEmpty());
    QVERIFY(whole.contains(first.area) && first.area != whole);
    QVERIFY(nothing(clear()));
    QRect asked = first.area;
    for (int j = 0; j < 10; ++j) {
        const ChartPicture::Repaint repaint = add(j == 6 ? 9.0 : 4 + j % 3);
        if (j != 6) {
            QVERIFY2(nothing(repaint), qPrintable(QString::number(j)));
            continue;
        }
        QVERIFY(!repaint.whole);
        QVERIFY(repaint.area.contains(asked) && repaint.area.top() < asked.top());
        asked = repaint.area;
    }
    QVERIFY(paint(asked).isEmpty());
    QCOMPARE(shown, drawnAfresh());

    // Fewer points: the bottom axis shrinks, which the paint finds out and answers with
    // the rest of the chart; until then nothing more is asked.
    asked = clear().area;
    for (int j = 0; j < 5; ++j)
        add(4 + j % 3);
    QCOMPARE(paint(asked), QRegion(whole));
    QVERIFY(nothing(picture.everythingChanged()));
    QVERIFY(paint(whole).isEmpty());
    QCOMPARE(shown, drawnAfresh());

    // A point past the end of the bottom axis moves it: everything.
    QVERIFY(add(5).whole);
    QVERIFY(nothing(add(6)));
    QVERIFY(paint(whole).isEmpty());
    QCOMPARE(shown, drawnAfresh());
}

// Reference lines the window keeps filled but hidden leave the chart as it was without
// them: its pixels, its axes, what a reader hears and what the pointer's readout says,
// even when they are longer than the measured lines.
void ChartPictureTest::hiddenReferenceLinesChangeNothing()
{
    const auto oldY = [](int j) { return 3.0 + j % 4; };
    const auto newY = [](int j) { return 4.5 - j % 3; };
    WindowChart plain;
    plain.run(10, oldY, newY);
    WindowChart hidden;
    hidden.addExactLines();
    hidden.exactPass(20, newY, oldY);
    hidden.run(10, oldY, newY);
    QCOMPARE(hidden.picture(), plain.picture());
    QCOMPARE(hidden.chart.bottomAxisMaximum(), plain.chart.bottomAxisMaximum());
    QCOMPARE(hidden.chart.describeContent(), plain.chart.describeContent());
    const QPoint at = plain.pixelAt(4, 5).toPoint();
    QCOMPARE(hidden.chart.readoutText(at), plain.chart.readoutText(at));

    // Shown, they are drawn and named, and still leave the axes alone.
    hidden.showExact(true);
    QVERIFY(hidden.picture() != plain.picture());
    QCOMPARE(hidden.chart.bottomAxisMaximum(), plain.chart.bottomAxisMaximum());
    QVERIFY(hidden.chart.describeContent().contains("Old Shuffle, exact: 0: 4.500"));
    QVERIFY(hidden.chart.readoutText(at).contains("New Shuffle, exact"));
    hidden.showExact(false);
    QCOMPARE(hidden.picture(), plain.picture());
}

// A reference line is dashed in its own colour, dashes and gaps DashLength pixels long
// (device pixels times the ratio), and so is its legend's stroke.
void ChartPictureTest::referenceLineIsDashed()
{
    const QRgb Blue = qRgb(0, 0, 255);
    WindowChart w;
    w.run(
        10, [](int) { return 1.0; }, [](int) { return 2.0; });
    TLineSeries* reference = w.chart.addReferenceSeries("Reference", QColor(Blue));
    for (int j = 0; j < 10; ++j)
        reference->Add(6.0);
    reference->SetShown(true);
    const QImage picture = w.picture();
    const qreal dpr = picture.devicePixelRatio();
    const int dash = qRound(chart_metrics::DashLength * dpr);
    // The runs of blue and not blue along a device row, from the first blue pixel.
    const auto runsAlong = [&](int y, int from, int to) {
        std::vector<int> runs;
        bool lit = false;
        for (int x = from; x <= to; ++x) {
            const bool blue = picture.pixel(x, y) == Blue;
            if (runs.empty() && !blue)
                continue;
            if (runs.empty() || blue != lit)
                runs.push_back(0);
            lit = blue;
            ++runs.back();
        }
        return runs;
    };
    const QPointF start = w.pixelAt(0, 6.0);
    const QRect plot = w.chart.plotArea();
    const std::vector<int> line = runsAlong(int(start.y() * dpr), int((plot.left() + 1) * dpr),
                                            int(plot.right() * dpr) - 1);
    QVERIFY2(line.size() > 20, qPrintable(QString::number(line.size())));
    // The first dash starts at the plot area's edge, the last may be cut short by its end.
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
        QCOMPARE(line[i], dash);

    const ColourScan legend = scan(
        picture, [&](QRgb c) { return c == Blue; },
        QRect(0, int((plot.bottom() + 2) * dpr), picture.width(),
              picture.height() - int((plot.bottom() + 2) * dpr)));
    QVERIFY(legend.count > 0);
    const std::vector<int> stroke = runsAlong(legend.bounds.top(), legend.bounds.left(),
                                              legend.bounds.right());
    QCOMPARE(int(stroke.size()), 3); // 16 pixels: dash, gap, dash and a last gap
    for (const int run : stroke)
        QCOMPARE(run, dash);
}

QTEST_MAIN(ChartPictureTest)
#include "ChartPictureTest.moc"
