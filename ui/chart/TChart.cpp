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

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// How far, in the chart's pixels, a drawn line can reach beyond its points' coordinates
// (the pen's width, the rounding of coordinates), with room to spare.
constexpr int kLineReach = 2;

} // namespace

// ---- TLineSeries

void TLineSeries::Clear()
{
    data_.clear();
    chart_.markForRedraw(TChart::Redraw::Lines);
    chart_.contentChanged();
}

int TLineSeries::Add(double y, const QString& label, QRgb color)
{
    const int index = data_.append(y, label.isEmpty() ? std::string{} : label.toStdString(), color);
    chart_.pointAdded(data_.points().back().x);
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
    // Every pixel comes from the picture, so Qt need not clear the widget first.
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
    // Lines stay inside the plot area of the layout they are drawn in. Should the axes
    // move after all (the automatic bottom axis following fewer points), paintEvent
    // finds it out and asks for the rest.
    const bool laidOut = !layoutStale_ && layoutGeneration_ != 0;
    if (what == Redraw::Lines && laidOut) {
        if (!linesUpdateRequested_) {
            linesUpdateRequested_ = true;
            update(layout_.plotRect().adjusted(-kLineReach, -kLineReach, kLineReach, kLineReach));
        }
        return;
    }
    fullUpdateRequested_ = true;
    update();
}

void TChart::pointAdded(double x)
{
    contentChanged();
    // A line reaching past the bottom axis's end moves that axis and its labels.
    const bool axisGrows = model_.bottomAxis().followsMaximum() && x > layoutKey_.bottom.maximum;
    markForRedraw(axisGrows ? Redraw::Everything : Redraw::Lines);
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

bool TChart::renderPicture(qreal dpr)
{
    const ChartLayout& current = layout();
    const QSize pixels = size() * dpr;
    pictureStale_ = false;
    if (pixels.isEmpty()) {
        picture_ = QImage();
        return false;
    }
    const bool newBackground = backgroundStale_ || backgroundGeneration_ != layoutGeneration_
        || picture_.size() != pixels || picture_.devicePixelRatio() != dpr;
    if (newBackground) {
        if (picture_.size() != pixels)
            picture_ = QImage(pixels, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(dpr);
        QPainter painter(&picture_);
        paintChartBackground(painter, current, palette(), texts_);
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
    // One of the chart's pixels wide, in device pixels.
    const int thickness = std::max(1, qRound(dpr));
    for (const SeriesData& line : model_.series()) {
        projection_.project(line, mapping);
        const std::vector<PlotPoint>& points = projection_.points();
        for (const LineRun& run : projection_.runs()) {
            polyline_.clear();
            for (std::size_t i = run.begin; i < run.end; ++i)
                polyline_.push_back({points[i].x * dpr, points[i].y * dpr});
            drawPolyline(buffer, polyline_, 0xff000000u | run.color, thickness, underLines_);
        }
    }
}

void TChart::paintEvent(QPaintEvent* event)
{
    linesUpdateRequested_ = fullUpdateRequested_ = false;
    const QRect area = event->rect();
    const qreal dpr = devicePixelRatioF();
    if (pictureStale_ || picture_.devicePixelRatio() != dpr || picture_.size() != size() * dpr) {
        // The axes moved although only the lines were expected to: the rest of the new
        // picture must still reach the window.
        if (renderPicture(dpr) && !area.contains(rect())) {
            fullUpdateRequested_ = true;
            update();
        }
    }

    QPainter painter(this);
    painter.drawImage(QRectF(area), picture_,
                      QRectF(area.topLeft() * dpr, QSizeF(area.size()) * dpr));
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
