// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TChart.h"

#include "ChartAccessible.h"
#include "ChartBackground.h"
#include "ChartDescription.h"
#include "PointerReadout.h"

#include <QAccessible>
#include <QAction>
#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <stdexcept>
#include <string>

// ---- TLineSeries

void TLineSeries::Clear()
{
    // The data is emptied before the chart is told, so the picture answers for the line as it now
    // stands.
    data_.clear();
    chart_.lineCleared(index_);
}

int TLineSeries::Add(double y, const QString& label, QRgb color)
{
    const int index = data_.append(y, label.isEmpty() ? std::string{} : label.toStdString(), color);
    // This refers into the line's vector, so it holds only until the next append or clear.
    const ChartPoint& added = data_.points().back();
    chart_.pointAdded(index_, added.x, added.y);
    return index;
}

int TLineSeries::Count() const
{
    return data_.count();
}

const ChartPoint& TLineSeries::point(int index) const
{
    // The range is checked while the index is still signed: -1 cast to size_t would become a huge
    // number, and operator[] checks nothing. The four accessors below rely on this check.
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
    // fromRgb ignores the alpha byte, so the result is opaque.
    return QColor::fromRgb(data_.color());
}

void TLineSeries::SetShown(bool shown)
{
    if (!data_.isReference() || shown == data_.shown())
        return;
    data_.setShown(shown);
    chart_.askRepaint(chart_.picture_.everythingChanged()); // the legend changes too
    // Called directly, as hiding a line changes the description too, while lineCleared and
    // pointAdded announce only lines that are shown.
    chart_.contentChanged();
}

bool TLineSeries::Shown() const
{
    return data_.shown();
}

// ---- TChart

TChart::TChart(QWidget* parent)
    : QWidget(parent)
    , readout_(
          this, [this](QPoint at) { return readoutText(at); },
          [this](QPoint) { return plotArea(); })
{
    // The chart takes no keyboard focus, which is why its menu keys below are shortcuts of the
    // whole window and not key events.
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted, from the picture or straight, so Qt need not clear the
    // widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif); // the nearest sans where Arial is missing
    font.setPointSize(8);
    // Qt reports the new font through changeEvent, which passes it on to picture_; that member was
    // built earlier, with the font the widget had then.
    setFont(font);

    ChartAccessible::install();
    accessibleNotice_.setSingleShot(true);
    accessibleNotice_.setInterval(AccessibleNoticeInterval);
    connect(&accessibleNotice_, &QTimer::timeout, this, &TChart::sendAccessibleNotice);

    connect(menu_.undoZoom(), &QAction::triggered, this, &TChart::undoZoom);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        // The chart is the parent and deletes the shortcut; menuKeys_ only points to it. It starts
        // disabled, until enterEvent finds the pointer over the chart.
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setEnabled(false);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // Where the pointer is, as a right click there would; the chart's middle
            // should the pointer have gone since.
            const QPoint pointer = mapFromGlobal(QCursor::pos());
            showContextMenu(rect().contains(pointer) ? pointer : rect().center());
        });
        menuKeys_.push_back(shortcut);
    }
}

TChart::~TChart() = default;

void TChart::setTitleText(const QStringList& lines)
{
    title_ = lines;
    askRepaint(picture_.everythingChanged());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString TChart::titleLine() const
{
    QStringList parts;
    // Lines that are blank after trimming are left out, so they add no double blank: " Old ", ""
    // and "New" give "Old New".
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
    // Later changes return above without restarting the timer, so a steady stream cannot put the
    // notice off: changes at 0, 50 and 150 ms share the one due at 200 ms.
    accessibleNotice_.start();
}

void TChart::sendAccessibleNotice()
{
    // Reset even when no reader is active; otherwise contentChanged would return early from then
    // on and no later notice would go out.
    accessibleNoticePending_ = false;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

TLineSeries* TChart::addSeries(const QString& title, QColor color)
{
    return addLine(title, color, LineKind::Measured);
}

TLineSeries* TChart::addReferenceSeries(const QString& title, QColor color)
{
    return addLine(title, color, LineKind::Reference);
}

TLineSeries* TChart::addLine(const QString& title, QColor color, LineKind kind)
{
    // The TLineSeries keeps a reference to this data, so the model must not move its lines when
    // more are added.
    SeriesData& data = model_.addSeries(title.toStdString(), color.rgb(), kind);
    // The size before the push is the new line's index, 0 for the first. It must match the line's
    // place in model_.series(), which lineCleared and pointAdded look up by it, so both lists have
    // to grow together here. The constructor is private, hence new instead of make_unique.
    lines_.push_back(std::unique_ptr<TLineSeries>(new TLineSeries(*this, data, lines_.size())));
    askRepaint(picture_.everythingChanged()); // the legend gains an entry
    return lines_.back().get();
}

void TChart::setLeftAxisFixedRange(double minimum, double maximum)
{
    model_.setLeftFixedRange({minimum, maximum});
    askRepaint(picture_.everythingChanged());
}

void TChart::setLeftAxisMaximum(double maximum)
{
    // If the model throws, the exception leaves before any repaint is asked for.
    if (model_.setLeftMaximum(maximum))
        askRepaint(picture_.everythingChanged());
}

void TChart::undoZoom()
{
    if (model_.undoZoom())
        askRepaint(picture_.everythingChanged());
}

void TChart::showContextMenu(QPoint at)
{
    menu_.popup(mapToGlobal(at), isZoomed());
}

QRect TChart::plotArea() const
{
    return layout().plotRect();
}

void TChart::setReadoutReference(const QString& name, double value)
{
    // Kept as given, converted only for a readout: the window sets it after every pass.
    readoutReferenceName_ = name;
    // This optional, not the name, decides whether the reference is listed, so an empty name does
    // not hide it.
    readoutReference_ = value;
    readout_.changed();
}

QString TChart::readoutText(QPoint at) const
{
    // Built from the current layout and ranges at each call, so the same pixel gives the right
    // position after a zoom, a pan or a resize.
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

void TChart::askRepaint(const ChartPicture::Repaint& repaint)
{
    // Told even when there is nothing to repaint, since a new point can change the values under
    // the pointer without asking for any pixels. The update() calls only schedule, and Qt merges
    // them into one paint event.
    readout_.changed();
    if (repaint.whole)
        update();
    else if (!repaint.area.isEmpty())
        update(repaint.area);
}

void TChart::lineCleared(std::size_t line)
{
    askRepaint(picture_.lineCleared(line));
    // The picture hears of hidden lines as well, but a hidden line is not in the description, so a
    // reader is told nothing.
    if (model_.series()[line].shown())
        contentChanged();
}

void TChart::pointAdded(std::size_t line, double x, double y)
{
    askRepaint(picture_.pointAdded(line, x, y));
    if (model_.series()[line].shown())
        contentChanged();
}

void TChart::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion rest = picture_.paint(painter, event->region(), size(), devicePixelRatioF(),
                                        palette());
    // Within a paint event update() schedules another one, so this does not recurse.
    if (!rest.isEmpty())
        update(rest);
    // The band goes on top of the finished picture and is not kept in it, so moving it leaves the
    // picture valid.
    if (const auto band = drag_.zoomRectangle()) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        const QRect outline = QRect(QPoint(band->start.x, band->start.y),
                                    QPoint(band->end.x, band->end.y))
                                  .normalized();
        // QRect counts both corner pixels, and drawRect with a one pixel pen covers one more
        // column and row than the size. Corners at x 10 and 20 give width 11, which would ink 10
        // to 21; one less ends at 20.
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    }
}

void TChart::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        // The font is handed over because the picture keeps its own; the palette goes along with
        // each paint, so there it is enough to mark everything as changed.
        askRepaint(picture_.setFont(font()));
        break;
    case QEvent::LocaleChange:
    case QEvent::PaletteChange:
        askRepaint(picture_.everythingChanged());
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
    // Positions come as fractions and are rounded to the nearest pixel: 10.6 becomes 11.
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
        // A plain update() without askRepaint: only the band moved, so neither the picture nor the
        // readout is out of date.
        update();
        break;
    case DragEffect::Axes:
        askRepaint(picture_.everythingChanged());
        break;
    }
}

void TChart::mousePressEvent(QMouseEvent* event)
{
    // A right press goes to both objects: drag_ follows it as a drag, while rightClick_ judges
    // whether it remained a click.
    if (event->button() == Qt::RightButton)
        rightClick_.press(pixelAt(event));
    applyDrag(drag_.press(dragButton(event->button()), pixelAt(event), layout().plot));
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    // Passed on whatever button is held; without a right press under way RightClick ignores it.
    rightClick_.move(pixelAt(event));
    applyDrag(drag_.move(pixelAt(event), layout().plot));
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag ends before the menu opens, so the menu is given the zoom state that the drag left.
    // Releasing another button does not end the right press, as the button is tested first.
    applyDrag(drag_.release(dragButton(event->button()), pixelAt(event), layout().plot));
    if (event->button() == Qt::RightButton && rightClick_.release(pixelAt(event)))
        showContextMenu(event->position().toPoint());
}

void TChart::enterEvent(QEnterEvent* event)
{
    // With several charts in one window only the one under the pointer has its keys enabled, as Qt
    // would otherwise find the shortcuts ambiguous and open no menu.
    for (QShortcut* keys : menuKeys_)
        keys->setEnabled(true);
    QWidget::enterEvent(event);
}

void TChart::leaveEvent(QEvent* event)
{
    // Disabled again, so that the keys reach the focused control.
    for (QShortcut* keys : menuKeys_)
        keys->setEnabled(false);
    QWidget::leaveEvent(event);
}
