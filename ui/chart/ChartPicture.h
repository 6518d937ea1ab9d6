// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartAxis.h"
#include "ChartLayout.h"
#include "ChartTexts.h"
#include "LineBand.h"
#include "LineProjection.h"
#include "LineRaster.h"
#include "PictureArea.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStringList>

#include <cstddef>
#include <vector>

class ChartModel;
class QFont;
class QPainter;
class QPalette;

// The chart as it is painted, and what it takes to repaint little of it: the layout, a
// kept picture of the plot area with the lines drawn in, and where the lines lie. It
// alone decides what is out of date and which pixels a change touches; the widget tells
// it what changed, hands what it answers to update(), and has it paint.
//
// The picture holds the plot area and as far around it as a line's pen reaches (area_),
// copied to the window on every repaint: the background (everything but the lines) with
// the lines drawn over it. The pixels under the lines are kept, so that the next lines
// start from the bare background again without drawing it anew. The rest of the chart
// changes only with the layout and is painted straight to the window when asked for.
//
// While only the lines change (a pass clearing and refilling them), what is to be
// repainted is where the lines were when last painted and where they are now: one
// rectangle, which widens as points come in. A change answers with it only when it has
// grown past what was asked before (a few times a pass, mostly at the first change
// after a paint), so nothing needs to know when the window is about to repaint: it
// repaints once, in its next event turn, whatever was asked before.
class ChartPicture {
public:
    // What the widget is to ask Qt to repaint after a change.
    struct Repaint {
        QRect area; // widget pixels; nothing when empty
        bool whole = false; // all of the widget
    };

    // Draws the lines and axes of `model` under `title` as they are at each call; both
    // must outlive the picture. Texts are in `font` until setFont().
    ChartPicture(const ChartModel& model, const QStringList& title, const QFont& font);

    // ---- What changed. Each answer asks only what has not been asked since the last paint.

    // The axes, the title, the legend, the look, the locale: everything is repainted.
    Repaint everythingChanged();
    Repaint setFont(const QFont& font);
    // Only the lines: the line at `line` (in the order added to the model) lost its points.
    // A line not shown asks for nothing; showing or hiding one changes everything.
    Repaint lineCleared(std::size_t line);
    // ... or gained the point (x, y). A point past the end of an automatic bottom axis
    // moves that axis: everything is repainted.
    Repaint pointAdded(std::size_t line, double x, double y);

    // ---- Painting

    // Paints `region` (widget pixels) of a widget of `size` at `dpr` device pixels per
    // pixel, bringing the picture up to date first. Returns what is yet to be repainted:
    // what changed beyond `region` while the picture was brought up to date (the axes
    // moved, or the region was asked for something else). Every paint, the widget's own
    // and a grab alike, starts the asking afresh.
    QRegion paint(QPainter& painter, const QRegion& region, QSize size, qreal dpr,
                  const QPalette& palette);

    // The whole chart for a picture to be scaled (SVG), in widget pixels: the same layout,
    // its lines as strokes through their points and its texts as text. Leaves the kept
    // picture and what is asked for alone.
    void paintScalable(QPainter& painter, QSize size, const QPalette& palette);

    // Where everything goes in a widget of `size`, as the axes now stand.
    const ChartLayout& layout(QSize size) const;

private:
    struct LayoutKey {
        QSize size;
        AxisRange left;
        AxisRange bottom;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    // Made when first asked for after a change, by const queries too (the plot area under
    // the mouse, between paints).
    struct LaidOut {
        ChartLayout layout;
        LayoutKey key;
        unsigned generation = 0; // counts the layouts made
        bool stale = true;
    };

    Repaint linesChanged(const LineBand& changed);
    Repaint askForLines(const LineBand& changed);
    LineBand& band(std::size_t line)
    {
        if (line >= bands_.size())
            bands_.resize(line + 1);
        return bands_[line];
    }
    // Whether the picture and the lines' extents are those of the current layout.
    bool linesLaidOut() const;
    // The widget pixels a band's lines can cover in the picture as last drawn.
    QRect bandArea(const LineBand& band) const;
    // Brings the picture up to date; returns whether the background was drawn afresh.
    bool render(QSize size, qreal dpr, const QPalette& palette);
    void paintLines(qreal dpr);
    PixelBuffer pixels();

    const ChartModel& model_;
    const QStringList& title_;
    mutable ChartTexts texts_; // measures and keeps every text; the layout draws through it
    mutable LaidOut laidOut_;

    QImage image_;
    PictureArea area_;
    QRect rect_; // area_ in widget pixels
    QSize drawnSize_; // the widget size and device pixel ratio the picture is drawn for
    qreal drawnRatio_ = 0.0;
    // The layout the picture (its background and the lines' extents) is made for.
    unsigned generation_ = 0;
    bool linesStale_ = true;
    std::vector<SavedPixel> underLines_;
    LineProjection projection_;
    std::vector<PlotPoint> polyline_; // one run of a line, in device pixels

    // Where each line's points fall in the plot area as laid out in generation_, kept as
    // points come in (a few comparisons a point) and taken afresh when the layout changes.
    std::vector<LineBand> bands_;
    // Where the lines in the picture lie: all bands as drawn, and their widget pixels.
    LineBand drawnBand_;
    QRect drawnLines_;
    // Since the last paint: the drawn lines' band widened by every changed line's, and
    // the widget pixels asked for.
    LineBand askedBand_;
    QRect askedLines_;
    bool linesAsked_ = false;
    bool wholeAsked_ = false;
};
