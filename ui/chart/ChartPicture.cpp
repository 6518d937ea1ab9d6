// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartPicture.h"

#include "ChartBackground.h"
#include "ChartModel.h"

#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>

#include <algorithm>
#include <cstdint>

namespace {

// One of the chart's pixels wide, in device pixels.
int penThickness(qreal dpr)
{
    return std::max(1, qRound(dpr));
}

// Whether repainting `region` brings all of `area` over.
bool covers(const QRegion& region, const QRect& area)
{
    if (area.isEmpty())
        return true;
    if (region.rectCount() == 1)
        return region.boundingRect().contains(area);
    return QRegion(area).subtracted(region).isEmpty();
}

// Where the picture goes for `layout` in a widget of `size` at `dpr`.
PictureArea pictureAreaFor(const ChartLayout& layout, QSize size, qreal dpr)
{
    // The band of a line through the plot area's corners: as far as any line can reach.
    const PlotRect& plot = layout.plot;
    LineBand reach;
    reach.add({plot.left - 1.0, plot.top - 1.0}, plot);
    reach.add({plot.right + 1.0, plot.bottom + 1.0}, plot);
    return alignedPictureArea(reach.pixels(dpr, penThickness(dpr)), size.width(), size.height(),
                              dpr);
}

} // namespace

ChartPicture::ChartPicture(const ChartModel& model, const QStringList& title, const QFont& font)
    : model_(model)
    , title_(title)
    , texts_(font)
{
}

// ---- What changed

ChartPicture::Repaint ChartPicture::everythingChanged()
{
    laidOut_.stale = true;
    linesStale_ = true;
    if (wholeAsked_)
        return {};
    wholeAsked_ = true;
    return {{}, true};
}

ChartPicture::Repaint ChartPicture::setFont(const QFont& font)
{
    texts_ = ChartTexts(font);
    return everythingChanged();
}

ChartPicture::Repaint ChartPicture::lineCleared(std::size_t line)
{
    if (!model_.series()[line].shown())
        return {}; // drew nothing
    LineBand& cleared = band(line);
    cleared.clear();
    return linesChanged(cleared);
}

ChartPicture::Repaint ChartPicture::pointAdded(std::size_t line, double x, double y)
{
    const LaidOut& laid = laidOut_;
    const SeriesData& data = model_.series()[line];
    if (!data.shown())
        return {};
    if (!data.isReference() && model_.bottomAxis().followsMaximum() && x > laid.key.bottom.maximum)
        return everythingChanged();
    LineBand& grown = band(line);
    if (generation_ == laid.generation) {
        // Projected as the picture is laid out: should the axes move after all, the
        // extents are taken afresh.
        const PlotMapping mapping(laid.layout.plot, laid.key.bottom, laid.key.left);
        grown.add({mapping.pixelX(x), mapping.pixelY(y)}, laid.layout.plot);
    }
    return linesChanged(grown);
}

ChartPicture::Repaint ChartPicture::linesChanged(const LineBand& changed)
{
    linesStale_ = true;
    // Mostly, once a pass has begun: asked for already, as its new lines lie where its
    // old ones were.
    if (wholeAsked_ || (linesAsked_ && linesLaidOut() && askedBand_.holds(changed)))
        return {};
    return askForLines(changed);
}

ChartPicture::Repaint ChartPicture::askForLines(const LineBand& changed)
{
    // Only the pixels under the old lines and under the new ones change, as long as the
    // axes stay. Should they move after all (the automatic bottom axis following fewer
    // points), paint() finds it out and answers with the rest.
    if (!linesLaidOut())
        return everythingChanged();
    if (!linesAsked_) {
        linesAsked_ = true;
        askedBand_ = drawnBand_; // the old lines go, wherever they are
    }
    askedBand_.add(changed);
    // One rectangle around the old lines and the new: as cheap to copy as the two as a
    // region, and cheaper for the window system to take. It only ever grows, so what Qt
    // gathers of it stays one rectangle.
    const QRect area = bandArea(askedBand_);
    if (area == askedLines_)
        return {}; // grown within pixels already asked for, or nothing drawn nor to draw
    askedLines_ = area;
    return {area, false};
}

bool ChartPicture::linesLaidOut() const
{
    return !laidOut_.stale && generation_ == laidOut_.generation;
}

QRect ChartPicture::bandArea(const LineBand& band) const
{
    const QRect widget(QPoint(0, 0), drawnSize_);
    if (band.isWild())
        return widget;
    const PixelBox box = band.pixels(drawnRatio_, penThickness(drawnRatio_));
    if (box.isEmpty())
        return {};
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)) & widget;
}

// ---- Painting

const ChartLayout& ChartPicture::layout(QSize size) const
{
    LaidOut& laid = laidOut_;
    const LayoutKey key{size, model_.leftRange(), model_.bottomRange()};
    if (laid.stale || !(key == laid.key)) {
        const QLocale locale;
        laid.layout = layoutChart({key.size, &texts_, title_, &model_.series(), key.left,
                                   key.bottom, locale.groupSeparator(), locale.decimalPoint()});
        laid.key = key;
        laid.stale = false;
        ++laid.generation;
    }
    return laid.layout;
}

PixelBuffer ChartPicture::pixels()
{
    return {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
            image_.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}

bool ChartPicture::render(QSize size, qreal dpr, const QPalette& palette)
{
    const ChartLayout& current = layout(size);
    linesStale_ = false;
    const bool newBackground = generation_ != laidOut_.generation || drawnSize_ != size
        || drawnRatio_ != dpr;
    if (newBackground) {
        area_ = pictureAreaFor(current, size, dpr);
        const QSize devicePixels(area_.deviceWidth(), area_.deviceHeight());
        if (area_.isEmpty())
            image_ = QImage();
        else if (image_.size() != devicePixels)
            image_ = QImage(devicePixels, QImage::Format_RGB32);
        // Without a picture (no plot area, or no memory for it) everything is painted
        // straight to the window.
        rect_ = image_.isNull() ? QRect()
                                : QRect(QPoint(area_.widget.left, area_.widget.top),
                                        QPoint(area_.widget.right, area_.widget.bottom));
        if (!image_.isNull()) {
            image_.setDevicePixelRatio(dpr);
            QPainter painter(&image_);
            // A shift by whole device pixels: everything lands as in a picture of the
            // whole chart.
            painter.translate(-rect_.topLeft());
            paintChartBackground(painter, current, palette, texts_);
        }
        drawnSize_ = size;
        drawnRatio_ = dpr;
        underLines_.clear();
    }
    PixelBuffer buffer = pixels();
    restorePixels(buffer, underLines_);
    underLines_.clear();
    paintLines(dpr);
    generation_ = laidOut_.generation;
    return newBackground;
}

void ChartPicture::paintLines(qreal dpr)
{
    const PlotMapping mapping(laidOut_.layout.plot, model_.bottomRange(), model_.leftRange());
    // The extents kept as points came in hold for the layout they came in under.
    const bool remap = generation_ != laidOut_.generation;
    PixelBuffer buffer = pixels();
    const int thickness = penThickness(dpr);
    const double originX = area_.device.left;
    const double originY = area_.device.top;
    drawnBand_.clear();
    std::size_t index = 0;
    for (const SeriesData& line : model_.series()) {
        LineBand& extent = band(index++);
        if (!line.shown()) {
            extent.clear();
            continue;
        }
        if (remap) {
            extent.clear();
            for (const ChartPoint& point : line.points())
                extent.add({mapping.pixelX(point.x), mapping.pixelY(point.y)}, mapping.plot());
        }
        drawnBand_.add(extent);
        projection_.project(line, mapping);
        const std::vector<PlotPoint>& points = projection_.points();
        for (const LineRun& run : projection_.runs()) {
            polyline_.clear();
            for (std::size_t i = run.begin; i < run.end; ++i)
                polyline_.push_back({points[i].x * dpr - originX, points[i].y * dpr - originY});
            drawPolyline(buffer, polyline_, 0xff000000u | run.color, thickness, underLines_,
                         line.isReference() ? chart_metrics::DashLength * thickness : 0);
        }
    }
    drawnLines_ = bandArea(drawnBand_);
}

QRegion ChartPicture::paint(QPainter& painter, const QRegion& region, QSize size, qreal dpr,
                            const QPalette& palette)
{
    linesAsked_ = wholeAsked_ = false;
    askedBand_.clear();
    askedLines_ = QRect();
    QRegion rest;
    const QRect widget(QPoint(0, 0), size);
    if (linesStale_ || drawnSize_ != size || drawnRatio_ != dpr) {
        const QRect oldLines = drawnLines_;
        if (render(size, dpr, palette)) {
            // The axes moved although only the lines were expected to: the rest of the new
            // picture must still reach the window.
            if (!covers(region, widget)) {
                wholeAsked_ = true;
                rest = widget;
            }
        } else if (const QRect changed = oldLines | drawnLines_; !covers(region, changed)) {
            // Lines drawn where nobody asked for them (the picture painted for something
            // else first): the rest follows.
            rest = QRegion(changed).subtracted(region);
        }
    }

    const bool allInPicture = rect_.contains(region.boundingRect());
    if (!allInPicture) {
        // Title, legend, axes and frame only change with the layout, which is rare: they
        // are painted afresh rather than kept.
        painter.setClipRegion(region.subtracted(rect_));
        // The picture holds the plot area's inside; without one there is none.
        paintChartBackground(painter, layout(size), palette, texts_,
                             rect_.isEmpty() ? PlotInside::Painted : PlotInside::Left);
        painter.setClipping(false);
    }
    // Only the asked pixels: copying and flushing the whole plot area cost more than the
    // rest of a pass's painting.
    const QPoint origin(area_.device.left, area_.device.top);
    for (const QRect& area : allInPicture ? region : region.intersected(rect_))
        painter.drawImage(QRectF(area), image_,
                          QRectF(area.topLeft() * dpr - origin, QSizeF(area.size()) * dpr));
    return rest;
}

void ChartPicture::paintScalable(QPainter& painter, QSize size, const QPalette& palette)
{
    const ChartLayout& current = layout(size);
    paintChartBackground(painter, current, palette, texts_, PlotInside::Left);
    paintChartGridStrokes(painter, current);
    if (current.plot.isEmpty())
        return;
    const PlotMapping mapping(current.plot, model_.bottomRange(), model_.leftRange());
    LineProjection projection; // projection_ serves the kept picture's next repaint
    painter.setBrush(Qt::NoBrush);
    for (const SeriesData& line : model_.series()) {
        if (!line.shown())
            continue;
        projection.project(line, mapping);
        const std::vector<PlotPoint>& points = projection.points();
        for (const LineRun& run : projection.runs()) {
            QPainterPath path;
            // Through the centres of the pixels the screen lights for the points.
            path.moveTo(points[run.begin].x + 0.5, points[run.begin].y + 0.5);
            for (std::size_t i = run.begin + 1; i < run.end; ++i)
                path.lineTo(points[i].x + 0.5, points[i].y + 0.5);
            if (run.end - run.begin == 1) // a point alone: the pen's square, as on screen
                path.lineTo(points[run.begin].x + 0.5, points[run.begin].y + 0.5);
            QPen pen(QColor::fromRgb(run.color), 1.0);
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::MiterJoin);
            if (line.isReference()) {
                // Dashes and gaps as long as on screen (in pen widths), square-capped.
                pen.setCapStyle(Qt::FlatCap);
                pen.setDashPattern(
                    {double(chart_metrics::DashLength), double(chart_metrics::DashLength)});
            }
            painter.strokePath(path, pen);
        }
    }
}
