#include "TChart.h"

#include "ChartAccessible.h"
#include "ChartBackground.h"
#include "ChartDescription.h"

#include <QAccessible>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <stdexcept>
#include <string>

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

} // namespace

// ---- TLineSeries

void TLineSeries::Clear()
{
    data_.clear();
    band_.clear();
    chart_.markForRedraw(TChart::Redraw::Lines);
    chart_.contentChanged();
}

int TLineSeries::Add(double y, const QString& label, QRgb color)
{
    const int index = data_.append(y, label.isEmpty() ? std::string{} : label.toStdString(), color);
    const ChartPoint& added = data_.points().back();
    chart_.pointAdded(*this, added.x, added.y);
    return index;
}

int TLineSeries::Count() const
{
    return data_.count();
}

const ChartPoint& TLineSeries::point(int index) const
{
    if (index < 0 || index >= data_.count())
        throw std::out_of_range("point index " + std::to_string(index) + " out of range");
    return data_.points()[static_cast<std::size_t>(index)];
}

double TLineSeries::XValue(int index) const
{
    return point(index).x;
}
double TLineSeries::YValue(int index) const
{
    return point(index).y;
}
QString TLineSeries::Label(int index) const
{
    return QString::fromStdString(point(index).label);
}
QRgb TLineSeries::PointColor(int index) const
{
    return point(index).color;
}
QString TLineSeries::Title() const
{
    return QString::fromStdString(data_.title());
}
QColor TLineSeries::SeriesColor() const
{
    return QColor::fromRgb(data_.color());
}

// ---- TChart

TChart::TChart(QWidget* parent)
    : QWidget(parent)
    , texts_(font())
    , readout_(
          this, [this](QPoint at) { return readoutText(at); },
          [this](QPoint) { return plotArea(); })
{
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted, from the picture or straight, so Qt need not clear the
    // widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif); // the nearest sans where Arial is missing
    font.setPointSize(8);
    setFont(font);

    ChartAccessible::install();
    accessibleNotice_.setSingleShot(true);
    accessibleNotice_.setInterval(AccessibleNoticeInterval);
    connect(&accessibleNotice_, &QTimer::timeout, this, &TChart::sendAccessibleNotice);
}

TChart::~TChart() = default;

void TChart::setTitleText(const QStringList& lines)
{
    title_ = lines;
    layoutStale_ = true;
    markForRedraw();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString TChart::titleLine() const
{
    QStringList parts;
    for (const QString& line : title_)
        if (const QString part = line.trimmed(); !part.isEmpty())
            parts.append(part);
    return parts.join(QLatin1Char(' '));
}

QString TChart::describeContent() const
{
    return QString::fromStdString(
        describeSeries(model_.series(), QLocale().decimalPoint().toStdString()));
}

void TChart::contentChanged()
{
    // Called for every point: one flag decides. Only the notice waits; the text is built
    // when a reader asks, so what it reads is never stale.
    if (accessibleNoticePending_)
        return;
    accessibleNoticePending_ = true;
    accessibleNotice_.start();
}

void TChart::sendAccessibleNotice()
{
    accessibleNoticePending_ = false;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

TLineSeries* TChart::addSeries(const QString& title, QColor color)
{
    SeriesData& data = model_.addSeries(title.toStdString(), color.rgb());
    lines_.push_back(std::unique_ptr<TLineSeries>(new TLineSeries(*this, data)));
    layoutStale_ = true; // the legend gains an entry
    markForRedraw();
    return lines_.back().get();
}

void TChart::setLeftAxisFixedRange(double minimum, double maximum)
{
    model_.setLeftFixedRange({minimum, maximum});
    markForRedraw();
}

void TChart::setLeftAxisMaximum(double maximum)
{
    if (model_.setLeftMaximum(maximum))
        markForRedraw();
}

void TChart::undoZoom()
{
    if (model_.undoZoom())
        markForRedraw();
}

QRect TChart::plotArea() const
{
    return layout().plotRect();
}

void TChart::setReadoutReference(const QString& name, double value)
{
    // Kept as given, converted only for a readout: the window sets it after every pass.
    readoutReferenceName_ = name;
    readoutReference_ = value;
    readout_.changed();
}

QString TChart::readoutText(QPoint at) const
{
    const PlotMapping mapping(layout().plot, model_.bottomRange(), model_.leftRange());
    const auto readout = ReadoutAt(model_, mapping, {at.x(), at.y()});
    if (!readout)
        return {};
    std::optional<ReadoutValue> reference;
    if (readoutReference_)
        reference = ReadoutValue{readoutReferenceName_.toStdString(), *readoutReference_};
    return QString::fromStdString(
        ReadoutText(*readout, reference, QLocale().decimalPoint().toStdString()));
}

void TChart::markForRedraw(Redraw what)
{
    pictureStale_ = true;
    readout_.changed();
    if (fullUpdateRequested_)
        return;
    // Only the pixels under the old lines and under the new ones change, as long as the
    // axes stay. Should they move after all (the automatic bottom axis following fewer
    // points), paintEvent finds it out and asks for the rest.
    if (what == Redraw::Lines && linesLaidOut()) {
        if (!linesUpdateRequested_) {
            const QRect area = drawnLines_ | linesArea(devicePixelRatioF());
            if (area.isEmpty())
                return; // nothing drawn and nothing to draw yet: the next point asks
            linesUpdateRequested_ = true;
            askedLines_ = area;
            update(area);
            askForLinesWhenRepainting();
        }
        return;
    }
    fullUpdateRequested_ = true;
    update();
}

void TChart::pointAdded(TLineSeries& line, double x, double y)
{
    contentChanged();
    // A line reaching past the bottom axis's end moves that axis and its labels.
    if (model_.bottomAxis().followsMaximum() && x > layoutKey_.bottom.maximum) {
        markForRedraw(Redraw::Everything);
        return;
    }
    if (!fullUpdateRequested_ && linesLaidOut()) {
        // Projected as the picture is laid out: if the axes move, all is repainted anyway.
        const PlotMapping mapping(layout_.plot, layoutKey_.bottom, layoutKey_.left);
        line.band_.add({mapping.pixelX(x), mapping.pixelY(y)}, layout_.plot);
    }
    markForRedraw(Redraw::Lines);
}

QRect TChart::bandArea(const LineBand& band, qreal dpr) const
{
    if (band.isWild())
        return rect();
    const PixelBox box = band.pixels(dpr, penThickness(dpr));
    if (box.isEmpty())
        return {};
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)) & rect();
}

QRect TChart::linesArea(qreal dpr) const
{
    LineBand all;
    for (const auto& line : lines_)
        all.add(line->band_);
    return bandArea(all, dpr);
}

void TChart::askForLinesWhenRepainting()
{
    // Up to a hundred points follow in a pass, each widening the lines' area. Rather than
    // asking for every widening, the area is asked for once, when the window is about to
    // repaint: Qt sends it an update request first, and asks nothing new of the chart
    // after that.
    QWidget* const watched = window();
    if (repaintWatched_ == watched)
        return;
    if (repaintWatched_)
        repaintWatched_->removeEventFilter(this);
    repaintWatched_ = watched;
    watched->installEventFilter(this);
}

bool TChart::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && watched == repaintWatched_) {
        watched->removeEventFilter(this);
        repaintWatched_ = nullptr;
        // One rectangle around the old lines and the new: as cheap to copy as the two
        // as a region, and cheaper for the window system to take.
        update(askedLines_ | linesArea(devicePixelRatioF()));
    }
    return QWidget::eventFilter(watched, event);
}

const ChartLayout& TChart::layout() const
{
    const LayoutKey key{size(), model_.leftRange(), model_.bottomRange()};
    if (layoutStale_ || !(key == layoutKey_)) {
        const QLocale locale;
        layout_ = layoutChart({key.size, &texts_, title_, &model_.series(), key.left, key.bottom,
                               locale.groupSeparator(), locale.decimalPoint()});
        layoutKey_ = key;
        layoutStale_ = false;
        ++layoutGeneration_;
    }
    return layout_;
}

PixelBuffer TChart::pictureBuffer()
{
    return {reinterpret_cast<std::uint32_t*>(picture_.bits()), picture_.width(), picture_.height(),
            picture_.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}

PictureArea TChart::pictureAreaFor(const ChartLayout& layout, qreal dpr) const
{
    // The band of a line through the plot area's corners: as far as any line can reach.
    const PlotRect& plot = layout.plot;
    LineBand reach;
    reach.add({plot.left - 1.0, plot.top - 1.0}, plot);
    reach.add({plot.right + 1.0, plot.bottom + 1.0}, plot);
    return alignedPictureArea(reach.pixels(dpr, penThickness(dpr)), width(), height(), dpr);
}

bool TChart::pictureFits(qreal dpr) const
{
    return pictureWidgetSize_ == size() && pictureRatio_ == dpr;
}

bool TChart::renderPicture(qreal dpr)
{
    const ChartLayout& current = layout();
    pictureStale_ = false;
    const bool newBackground = backgroundStale_ || backgroundGeneration_ != layoutGeneration_
        || !pictureFits(dpr);
    if (newBackground) {
        pictureArea_ = pictureAreaFor(current, dpr);
        const QSize pixels(pictureArea_.deviceWidth(), pictureArea_.deviceHeight());
        if (pictureArea_.isEmpty())
            picture_ = QImage();
        else if (picture_.size() != pixels)
            picture_ = QImage(pixels, QImage::Format_RGB32);
        // Without a picture (no plot area, or no memory for it) everything is painted
        // straight to the window.
        pictureRect_ = picture_.isNull()
            ? QRect()
            : QRect(QPoint(pictureArea_.widget.left, pictureArea_.widget.top),
                    QPoint(pictureArea_.widget.right, pictureArea_.widget.bottom));
        if (!picture_.isNull()) {
            picture_.setDevicePixelRatio(dpr);
            QPainter painter(&picture_);
            // A shift by whole device pixels: everything lands as in a picture of the
            // whole chart.
            painter.translate(-pictureRect_.topLeft());
            paintChartBackground(painter, current, palette(), texts_);
        }
        pictureWidgetSize_ = size();
        pictureRatio_ = dpr;
        backgroundGeneration_ = layoutGeneration_;
        backgroundStale_ = false;
        underLines_.clear();
    }
    PixelBuffer buffer = pictureBuffer();
    restorePixels(buffer, underLines_);
    underLines_.clear();
    paintLines(dpr);
    return newBackground;
}

void TChart::paintLines(qreal dpr)
{
    const PlotMapping mapping(layout().plot, model_.bottomRange(), model_.leftRange());
    PixelBuffer buffer = pictureBuffer();
    const int thickness = penThickness(dpr);
    const double originX = pictureArea_.device.left;
    const double originY = pictureArea_.device.top;
    LineBand drawn;
    for (const auto& series : lines_) {
        const SeriesData& line = series->data_;
        // Taken afresh as drawn, for the axes may have moved since the points came in.
        series->band_.clear();
        for (const ChartPoint& point : line.points())
            series->band_.add({mapping.pixelX(point.x), mapping.pixelY(point.y)}, mapping.plot());
        drawn.add(series->band_);
        projection_.project(line, mapping);
        const std::vector<PlotPoint>& points = projection_.points();
        for (const LineRun& run : projection_.runs()) {
            polyline_.clear();
            for (std::size_t i = run.begin; i < run.end; ++i)
                polyline_.push_back({points[i].x * dpr - originX, points[i].y * dpr - originY});
            drawPolyline(buffer, polyline_, 0xff000000u | run.color, thickness, underLines_);
        }
    }
    drawnLines_ = bandArea(drawn, dpr);
}

void TChart::paintEvent(QPaintEvent* event)
{
    linesUpdateRequested_ = fullUpdateRequested_ = false;
    const QRegion& region = event->region();
    const qreal dpr = devicePixelRatioF();
    if (pictureStale_ || !pictureFits(dpr)) {
        const QRect oldLines = drawnLines_;
        if (renderPicture(dpr)) {
            // The axes moved although only the lines were expected to: the rest of the new
            // picture must still reach the window.
            if (!covers(region, rect())) {
                fullUpdateRequested_ = true;
                update();
            }
        } else if (const QRect changed = oldLines | drawnLines_; !covers(region, changed)) {
            // Lines drawn where nobody asked for them (the picture painted for something
            // else first): the rest follows.
            update(QRegion(changed).subtracted(region));
        }
    }

    QPainter painter(this);
    const bool allInPicture = pictureRect_.contains(region.boundingRect());
    if (!allInPicture) {
        // Title, legend, axes and frame only change with the layout, which is rare: they
        // are painted afresh rather than kept.
        painter.setClipRegion(region.subtracted(pictureRect_));
        // The picture holds the plot area's inside; without one there is none.
        paintChartBackground(painter, layout(), palette(), texts_,
                             pictureRect_.isEmpty() ? PlotInside::Painted : PlotInside::Left);
        painter.setClipping(false);
    }
    // Only the asked pixels: copying and flushing the whole plot area cost more than the
    // rest of a pass's painting.
    const QPoint origin(pictureArea_.device.left, pictureArea_.device.top);
    for (const QRect& area : allInPicture ? region : region.intersected(pictureRect_))
        painter.drawImage(QRectF(area), picture_,
                          QRectF(area.topLeft() * dpr - origin, QSizeF(area.size()) * dpr));
    if (const auto band = drag_.zoomRectangle()) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        const QRect outline = QRect(QPoint(band->start.x, band->start.y),
                                    QPoint(band->end.x, band->end.y))
                                  .normalized();
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    }
}

void TChart::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        texts_ = ChartTexts(font());
        layoutStale_ = true;
        markForRedraw();
        break;
    case QEvent::LocaleChange:
        layoutStale_ = true;
        markForRedraw();
        break;
    case QEvent::PaletteChange:
        backgroundStale_ = true;
        markForRedraw();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

namespace {

DragButton dragButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return DragButton::Left;
    case Qt::RightButton:
        return DragButton::Right;
    default:
        return DragButton::Other;
    }
}

PixelPoint pixelAt(const QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    return {at.x(), at.y()};
}

} // namespace

void TChart::applyDrag(DragEffect effect)
{
    switch (effect) {
    case DragEffect::None:
        break;
    case DragEffect::Overlay:
        update();
        break;
    case DragEffect::Axes:
        markForRedraw();
        break;
    }
}

void TChart::mousePressEvent(QMouseEvent* event)
{
    applyDrag(drag_.press(dragButton(event->button()), pixelAt(event), layout().plot));
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    applyDrag(drag_.move(pixelAt(event), layout().plot));
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    applyDrag(drag_.release(dragButton(event->button()), pixelAt(event), layout().plot));
}
