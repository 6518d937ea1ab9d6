// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What the chart's tests share: the chart as the window creates and feeds it, and ways to
// look at its pixels.

#include "TChart.h"

#include <QBackingStore>
#include <QImage>
#include <QtTest>

#include <functional>

// The chart as the window creates it.
struct WindowChart {
    WindowChart()
    {
        chart.resize(568, 377);
        chart.setTitleText({"Average Shuffled Card Value ", "(By position in deck)"});
        chart.setLeftAxisFixedRange(0, 52);
        oldLine = chart.addSeries("Old Shuffle", QColor(255, 0, 0));
        newLine = chart.addSeries("New Shuffle", QColor(0, 128, 0));
    }

    // What a run does at Start and in one pass.
    void run(int n, const std::function<double(int)>& oldY, const std::function<double(int)>& newY)
    {
        chart.setLeftAxisMaximum(n);
        pass(n, oldY, newY);
    }
    void pass(int n, const std::function<double(int)>& oldY, const std::function<double(int)>& newY)
    {
        oldLine->Clear();
        newLine->Clear();
        for (int j = 0; j < n; ++j) {
            oldLine->Add(oldY(j));
            newLine->Add(newY(j));
        }
    }

    // The window's dashed lines of the exact expectation, hidden until shown.
    void addExactLines()
    {
        oldExact = chart.addReferenceSeries("Old Shuffle, exact", QColor(255, 0, 0));
        newExact = chart.addReferenceSeries("New Shuffle, exact", QColor(0, 128, 0));
    }
    void showExact(bool shown)
    {
        oldExact->SetShown(shown);
        newExact->SetShown(shown);
    }
    void exactPass(int n, const std::function<double(int)>& oldY,
                   const std::function<double(int)>& newY)
    {
        oldExact->Clear();
        newExact->Clear();
        for (int j = 0; j < n; ++j) {
            oldExact->Add(oldY(j));
            newExact->Add(newY(j));
        }
    }

    // The picture drawn afresh from the points, as grab() has the chart paint it anew.
    QImage picture() { return chart.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // What the shown chart's window holds now, in device pixels: its backing store, which
    // takes only the pixels the chart was asked to repaint.
    QImage shownPicture() const
    {
        const QImage* store = dynamic_cast<const QImage*>(chart.backingStore()->paintDevice());
        if (store == nullptr)
            return {};
        const QSize pixels = chart.size() * chart.devicePixelRatioF();
        QImage shown
            = store->copy(QRect(QPoint(0, 0), pixels)).convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(chart.devicePixelRatioF());
        return shown;
    }

    // The plot area's linear mapping, as the axes now stand.
    QPointF pixelAt(double x, double y) const
    {
        const QRect plot = chart.plotArea();
        const double bottomSpan = chart.bottomAxisMaximum() - chart.bottomAxisMinimum();
        const double leftSpan = chart.leftAxisMaximum() - chart.leftAxisMinimum();
        return {plot.left()
                    + (x - chart.bottomAxisMinimum()) * (plot.right() - plot.left()) / bottomSpan,
                plot.bottom()
                    - (y - chart.leftAxisMinimum()) * (plot.bottom() - plot.top()) / leftSpan};
    }
    QPointF valueAt(QPoint pixel) const
    {
        const QRect plot = chart.plotArea();
        return {chart.bottomAxisMinimum()
                    + (pixel.x() - plot.left())
                        * (chart.bottomAxisMaximum() - chart.bottomAxisMinimum())
                        / (plot.right() - plot.left()),
                chart.leftAxisMinimum()
                    + (plot.bottom() - pixel.y())
                        * (chart.leftAxisMaximum() - chart.leftAxisMinimum())
                        / (plot.bottom() - plot.top())};
    }

    void drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QTest::mousePress(&chart, button, {}, from);
        QTest::mouseMove(&chart, (from + to) / 2);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, button, {}, to);
    }

    TChart chart;
    TLineSeries* oldLine = nullptr;
    TLineSeries* newLine = nullptr;
    TLineSeries* oldExact = nullptr;
    TLineSeries* newExact = nullptr;
};

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// The pixels of one colour, and where they lie.
struct ColourScan {
    int count = 0;
    QRect bounds;
    int outside = 0; // how many lie outside every allowed rectangle
};

inline ColourScan scan(const QImage& image, const std::function<bool(QRgb)>& match,
                       QRect region = {}, const QList<QRect>& allowed = {})
{
    ColourScan result;
    if (region.isNull())
        region = image.rect();
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            if (!match(image.pixel(x, y)))
                continue;
            ++result.count;
            result.bounds |= QRect(x, y, 1, 1);
            bool inside = allowed.isEmpty();
            for (const QRect& r : allowed)
                inside = inside || r.contains(x, y);
            if (!inside)
                ++result.outside;
        }
    return result;
}

inline bool hasColourNear(const QImage& image, QPointF at, QRgb colour)
{
    const QPoint centre = at.toPoint();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixel(centre + QPoint(dx, dy)) == colour)
                return true;
    return false;
}
