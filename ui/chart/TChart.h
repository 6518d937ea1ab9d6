// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The results chart: a line chart widget painted with QPainter.
//
//   TChart          the widget: setters store and ask for a repaint, paintEvent hands over
//                   to the picture, mouse drags zoom and pan
//   TLineSeries     one line of the chart, as the window feeds it: a measured line, or a
//                   dashed reference line that is shown only when asked
//   ChartPicture    the chart as painted: the layout, a kept picture of the plot area and
//                   where the lines lie; it alone knows what is out of date and answers
//                   each change with the pixels to repaint
//   ChartModel      the lines and axes, free of Qt, on SeriesData (one line) and ChartAxis
//   MouseDrag       its zoom and pan rules, on PlotGeometry (plot area and value mapping)
//   ChartMenu, RightClick   the context menu, and which right clicks open it (those that
//                   do not drag)
//   ChartImages.cpp the chart as a bitmap and as SVG, for the window to copy and save
//   AxisTicks, AxisLabelFormat   where an axis's labels go, and their texts
//   ChartLayout, ChartTexts, ChartBackground   place, measure and paint everything but
//                   the lines
//   LineProjection, LineRaster   the lines in plot pixels, clipped; drawn into the picture
//   LineBand, PictureArea        where a line can put ink; where the picture lies, on
//                   whole device pixels
//   PointerReadout, LiveToolTip  the values under the pointer, shown as a tooltip
//   ChartAccessible, ChartDescription   the chart as a screen reader finds it
//
// Repainting: a pass clears and refills the lines, and the window repaints once, in its
// next event turn. Each cleared line and each added point is told to the picture, which
// answers with a rectangle around where the lines were when last painted and where they
// are now, whenever that has grown (a few times a pass), and the widget hands it to
// update(); no other widget's events are watched. Anything else (axes, title, legend,
// font, palette, locale) asks for the whole chart. A paint copies the asked pixels of the
// plot area from the picture and paints those around it straight; should the axes turn
// out to have moved after all, it answers with the rest, which follows in a second paint.

#include "ChartLayout.h"
#include "ChartMenu.h"
#include "ChartModel.h"
#include "ChartPicture.h"
#include "LiveToolTip.h"
#include "MouseDrag.h"
#include "RightClick.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QShortcut;

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// A point added with this colour is drawn in its line's own colour.
constexpr QRgb clTeeColor = 0x80000000;
static_assert(clTeeColor == LineColorMarker);

class TChart;

class TLineSeries {
public:
    TLineSeries(const TLineSeries&) = delete;
    TLineSeries& operator=(const TLineSeries&) = delete;

    // Removes every point.
    void Clear();
    // Adds a point at x = Count() and returns its index. Paints nothing: the chart is
    // redrawn once, when events next run.
    int Add(double y, const QString& label = {}, QRgb color = clTeeColor);

    int Count() const;
    // These throw std::out_of_range for an index outside 0..Count()-1.
    double XValue(int index) const;
    double YValue(int index) const;
    QString Label(int index) const;
    QRgb PointColor(int index) const; // as given to Add, clTeeColor included

    QString Title() const;
    QColor SeriesColor() const;

    // A line from addReferenceSeries starts hidden: neither drawn, nor in the legend, nor
    // described, nor under the pointer's readout, its points kept all the same. Lines from
    // addSeries are always shown.
    void SetShown(bool shown);
    bool Shown() const;

private:
    friend class TChart;
    TLineSeries(TChart& chart, SeriesData& data, std::size_t index)
        : chart_(chart)
        , data_(data)
        , index_(index)
    {
    }
    const ChartPoint& point(int index) const;

    TChart& chart_;
    SeriesData& data_;
    std::size_t index_; // among the chart's lines
};

class TChart : public QWidget {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    void setTitleText(const QStringList& lines);
    QStringList titleText() const { return title_; }
    // The title's lines as one line: each without its outer blanks, joined by a blank.
    QString titleLine() const;
    // Every line's values as text (describeSeries, with the locale's decimal separator),
    // built afresh at each call.
    QString describeContent() const;

    // How long a screen reader may wait to hear that the values changed: at most one
    // notice in this time, however many passes it holds.
    static constexpr std::chrono::milliseconds AccessibleNoticeInterval{200};

    // The line is owned by the chart and lives as long as it. Lines are drawn and listed
    // in the legend in the order they were added.
    TLineSeries* addSeries(const QString& title, QColor color);
    // A line of what theory expects, drawn dashed in `color`, hidden until shown
    // (TLineSeries::SetShown), and outside the bottom axis's range: shown or not, the
    // axes and the other lines stay as they are.
    TLineSeries* addReferenceSeries(const QString& title, QColor color);

    // Fixes the left axis at minimum..maximum, without checking the order, as a stored
    // setting is loaded.
    void setLeftAxisFixedRange(double minimum, double maximum);
    // Throws AxisRangeError ("Axis Maximum Value must be >= Minimum"), changing nothing,
    // when maximum is below the left axis's current minimum. Redraws only on a change.
    void setLeftAxisMaximum(double maximum);

    double leftAxisMinimum() const { return model_.leftRange().minimum; }
    double leftAxisMaximum() const { return model_.leftRange().maximum; }
    // Smallest..largest x over every line (0..0 without points), or the zoomed range.
    double bottomAxisMinimum() const { return model_.bottomRange().minimum; }
    double bottomAxisMaximum() const { return model_.bottomRange().maximum; }

    // What a left drag up or to the left does.
    void undoZoom();
    bool isZoomed() const { return model_.zoomed(); }
    // The plot area as the axes now stand, frame included, in widget pixels.
    QRect plotArea() const;

    // A value that the readout under the pointer names after the lines' values.
    void setReadoutReference(const QString& name, double value);
    // What the tooltip over the plot area tells at `at` (widget pixels): the position
    // nearest to it and the lines' values there; empty where it shows none.
    QString readoutText(QPoint at) const;

    // The context menu, opened by a right click that does not drag, by the Menu key and
    // Shift+F10 while the pointer is over the chart, and by a screen reader's "show menu"
    // action. The window connects its copy and save actions and may add its own items.
    const ChartMenu& contextMenu() const { return menu_; }
    // Opens the menu at `at` (widget pixels) and returns at once.
    void showContextMenu(QPoint at);

    // The chart as it shows now, in device pixels of its screen (ChartImages.cpp).
    QImage image();
    // The chart as SVG: the same layout in widget pixels, its lines as paths and its
    // texts as text.
    QByteArray svg();

    QSize sizeHint() const override { return {568, 377}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class TLineSeries;

    // Asks Qt to repaint what the picture answered to a change.
    void askRepaint(const ChartPicture::Repaint& repaint);
    TLineSeries* addLine(const QString& title, QColor color, LineKind kind);
    void lineCleared(std::size_t line);
    void pointAdded(std::size_t line, double x, double y);
    void contentChanged();
    void sendAccessibleNotice();
    void applyDrag(DragEffect effect);
    const ChartLayout& layout() const { return picture_.layout(size()); }

    ChartModel model_;
    MouseDrag drag_{model_};
    RightClick rightClick_;
    std::vector<std::unique_ptr<TLineSeries>> lines_;
    QStringList title_;
    ChartPicture picture_{model_, title_, font()};

    QString readoutReferenceName_;
    std::optional<double> readoutReference_;
    // The readout as a tooltip, following the lines while the pointer rests.
    LiveToolTip readout_;

    ChartMenu menu_{this};
    // The Menu key and Shift+F10, taken from the focused control only while the pointer
    // is over the chart.
    std::vector<QShortcut*> menuKeys_;

    // Runs while a changed description waits to be announced to a reader, if any.
    QTimer accessibleNotice_;
    bool accessibleNoticePending_ = false;
};
