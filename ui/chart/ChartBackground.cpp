// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartBackground.h"

#include "ChartLayout.h"
#include "ChartTexts.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPen>

using namespace chart_metrics;

// Straight lines here are all one pixel wide and level or upright, so they are filled as
// one-pixel rectangles: QPainter's line drawing costs many times more per pixel, and the
// background is redrawn whenever an axis changes.

namespace {

const QColor TitleColor(0, 0, 255);
const QColor GridColor(128, 128, 128);

void hline(QPainter& painter, int x1, int x2, int y, const QColor& color)
{
    painter.fillRect(QRect(QPoint(x1, y), QPoint(x2, y)), color);
}

void vline(QPainter& painter, int x, int y1, int y2, const QColor& color)
{
    painter.fillRect(QRect(QPoint(x, y1), QPoint(x, y2)), color);
}

void frame(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    hline(painter, r.left(), r.right(), r.top(), topLeft);
    vline(painter, r.left(), r.top(), r.bottom(), topLeft);
    hline(painter, r.left(), r.right(), r.bottom(), bottomRight);
    vline(painter, r.right(), r.top(), r.bottom(), bottomRight);
}

// A dotted line as a strip of pixels, grey on every other one over the background colour
// that the unfilled plot area shows, copied where each grid line goes.
QImage dottedStrip(int length, bool across, const QColor& background)
{
    QImage strip(across ? QSize(length, 1) : QSize(1, length), QImage::Format_RGB32);
    strip.fill(background);
    for (int i = 1; i < length; i += 2)
        strip.setPixel(across ? QPoint(i, 0) : QPoint(0, i), GridColor.rgb());
    return strip;
}

void paintLegend(QPainter& painter, const ChartLayout& layout, ChartTexts& texts)
{
    const QRect box = layout.legendBox;
    painter.fillRect(box.translated(LegendShadow, LegendShadow), Qt::black);
    painter.fillRect(box, Qt::white);
    frame(painter, box, Qt::black, Qt::black);
    painter.setPen(Qt::black);
    for (const LegendEntry& entry : layout.legendEntries) {
        if (entry.dashed) {
            // The same dashes as the line's, from the stroke's left end.
            for (int x = entry.stroke.x1(); x <= entry.stroke.x2(); x += 2 * DashLength)
                hline(painter, x, std::min(x + DashLength - 1, entry.stroke.x2()),
                      entry.stroke.y1(), entry.color);
        } else {
            hline(painter, entry.stroke.x1(), entry.stroke.x2(), entry.stroke.y1(), entry.color);
        }
        texts.draw(painter, entry.title.rect.topLeft(), entry.title.text);
    }
}

void paintGrid(QPainter& painter, const ChartLayout& layout, const QColor& background)
{
    const PlotRect& plot = layout.plot;
    // Grid lines stop short of the frame, so that its line stays solid.
    const QImage across = dottedStrip(plot.right - plot.left - 1, true, background);
    const QImage upright = dottedStrip(plot.bottom - plot.top - 1, false, background);
    for (const AxisMark& mark : layout.leftMarks)
        if (mark.pixel > plot.top && mark.pixel < plot.bottom)
            painter.drawImage(QPoint(plot.left + 1, mark.pixel), across);
    for (const AxisMark& mark : layout.bottomMarks)
        if (mark.pixel > plot.left && mark.pixel < plot.right)
            painter.drawImage(QPoint(mark.pixel, plot.top + 1), upright);
}

void paintAxes(QPainter& painter, const ChartLayout& layout, ChartTexts& texts)
{
    const PlotRect& plot = layout.plot;
    painter.setPen(Qt::black);
    for (const AxisMark& mark : layout.leftMarks) {
        hline(painter, plot.left - TickLength, plot.left - 1, mark.pixel, Qt::black);
        texts.draw(painter, mark.label.rect.topLeft(), mark.label.text);
    }
    for (const AxisMark& mark : layout.bottomMarks) {
        vline(painter, mark.pixel, plot.bottom + 1, plot.bottom + TickLength, Qt::black);
        texts.draw(painter, mark.label.rect.topLeft(), mark.label.text);
    }
}

} // namespace

void paintChartBackground(QPainter& painter, const ChartLayout& layout, const QPalette& palette,
                          ChartTexts& texts, PlotInside inside)
{
    const QColor face = palette.color(QPalette::Button);
    painter.setFont(texts.font());
    painter.fillRect(layout.bounds, face);
    frame(painter, layout.bounds, palette.color(QPalette::Light), palette.color(QPalette::Dark));

    painter.setPen(TitleColor);
    for (const ChartText& line : layout.titleLines)
        texts.draw(painter, line.rect.topLeft(), line.text);

    paintLegend(painter, layout, texts);

    if (layout.plot.isEmpty())
        return;
    // The frame only: the background shows inside the plot area.
    frame(painter, layout.plotRect(), Qt::black, Qt::black);
    if (inside == PlotInside::Painted)
        paintGrid(painter, layout, face);
    paintAxes(painter, layout, texts);
}

void paintChartGridStrokes(QPainter& painter, const ChartLayout& layout)
{
    const PlotRect& plot = layout.plot;
    if (plot.isEmpty())
        return;
    // One pixel on, one off, starting off, as in dottedStrip; through pixel centres.
    QPen dots(GridColor, 1.0);
    dots.setCapStyle(Qt::FlatCap);
    dots.setDashPattern({1.0, 1.0});
    dots.setDashOffset(1.0);
    painter.save();
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    for (const AxisMark& mark : layout.leftMarks)
        if (mark.pixel > plot.top && mark.pixel < plot.bottom)
            painter.drawLine(QLineF(plot.left + 1, mark.pixel + 0.5, plot.right, mark.pixel + 0.5));
    for (const AxisMark& mark : layout.bottomMarks)
        if (mark.pixel > plot.left && mark.pixel < plot.right)
            painter.drawLine(QLineF(mark.pixel + 0.5, plot.top + 1, mark.pixel + 0.5, plot.bottom));
    painter.restore();
}
