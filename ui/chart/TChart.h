#pragma once

// The results chart: a line chart widget painted with QPainter.
//
//   TChart        the widget: keeps the picture, repaints it once per event turn,
//                 turns mouse drags into zoom and pan
//   TLineSeries   one line of the chart, as the window feeds it
//   ChartModel    the lines and axes, free of Qt (ChartModel.h); MouseDrag its zoom and
//                 pan rules; LineProjection the lines in pixels, clipped; PointerReadout
//                 the values under the pointer, shown as a tooltip
//   ChartLayout, ChartBackground, ChartTexts   place and paint everything but the lines
//   ChartAccessible, ChartDescription   the chart as a screen reader finds it

#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartTexts.h"
#include "LineBand.h"
#include "LineProjection.h"
#include "LineRaster.h"
#include "LiveToolTip.h"
#include "MouseDrag.h"
#include "PictureArea.h"
#include "PointerReadout.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

// A point added with this colour is drawn in its line's own colour.
constexpr QRgb clTeeColor = 0x80000000;
static_assert(clTeeColor == kLineColorMarker);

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

private:
    friend class TChart;
    TLineSeries(TChart& chart, SeriesData& data)
        : chart_(chart)
        , data_(data)
    {
    }
    const ChartPoint& point(int index) const;

    TChart& chart_;
    SeriesData& data_;
    // Where the line's points fall, as the chart's picture is laid out.
    LineBand band_;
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

    QSize sizeHint() const override { return {568, 377}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TLineSeries;

    struct LayoutKey {
        QSize size;
        AxisRange left;
        AxisRange bottom;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };

    enum class Redraw {
        Lines, // only the lines changed: only where they were and where they go
        Everything, // axes, title, legend, look or size may have changed
    };
    // Records that the picture is out of date and asks for one repaint, however often
    // it is called before that repaint.
    void markForRedraw(Redraw what = Redraw::Everything);
    void pointAdded(TLineSeries& line, double x, double y);
    bool linesLaidOut() const { return !layoutStale_ && layoutGeneration_ != 0; }
    // The widget pixels a band's lines can cover in the picture at `dpr`.
    QRect bandArea(const LineBand& band, qreal dpr) const;
    QRect linesArea(qreal dpr) const;
    // Asks for the new lines' area once points are in: see eventFilter.
    void askForLinesWhenRepainting();
    void contentChanged();
    void sendAccessibleNotice();
    void applyDrag(DragEffect effect);
    const ChartLayout& layout() const;
    // Brings the picture up to date; returns whether the background was drawn afresh.
    bool renderPicture(qreal dpr);
    // Where the picture goes for the current layout at `dpr`.
    PictureArea pictureAreaFor(const ChartLayout& layout, qreal dpr) const;
    bool pictureFits(qreal dpr) const;
    void paintLines(qreal dpr);
    PixelBuffer pictureBuffer();

    ChartModel model_;
    MouseDrag drag_{model_};
    std::vector<std::unique_ptr<TLineSeries>> lines_;
    QStringList title_;

    // Measures and keeps every text; the layout and the background draw through it.
    mutable ChartTexts texts_;
    // The layout follows the axis ranges and the size; mouse events need it between paints.
    mutable ChartLayout layout_;
    mutable LayoutKey layoutKey_;
    mutable bool layoutStale_ = true;
    mutable unsigned layoutGeneration_ = 0;

    // The picture of the plot area and as far around it as a line's pen reaches
    // (pictureArea_), copied to the window on every repaint: the background (everything
    // but the lines, as laid out in backgroundGeneration_) with the lines drawn over it.
    // The pixels under the lines are kept in underLines_, so that the next lines start
    // from the bare background again without drawing it anew. The rest of the chart never
    // changes between axis changes and is painted straight to the window when asked for:
    // a picture of it would only take memory.
    QImage picture_;
    PictureArea pictureArea_;
    QRect pictureRect_; // pictureArea_ in widget pixels
    QSize pictureWidgetSize_; // the widget size and device pixel ratio it was drawn for
    qreal pictureRatio_ = 0.0;
    std::vector<SavedPixel> underLines_;
    QRect drawnLines_; // where the lines in the picture lie, in widget pixels
    QRect askedLines_; // asked for at the first change after the last repaint
    unsigned backgroundGeneration_ = 0;
    bool backgroundStale_ = true;
    bool pictureStale_ = true;
    bool linesUpdateRequested_ = false;
    bool fullUpdateRequested_ = false;
    // The window, watched for its next repaint while the new lines' area is still to be
    // asked for.
    QPointer<QObject> repaintWatched_;

    QString readoutReferenceName_;
    std::optional<double> readoutReference_;
    // The readout as a tooltip, following the lines while the pointer rests.
    LiveToolTip readout_;

    LineProjection projection_;
    std::vector<PlotPoint> polyline_; // one run of a line, in device pixels

    // Runs while a changed description waits to be announced to a reader, if any.
    QTimer accessibleNotice_;
    bool accessibleNoticePending_ = false;
};
