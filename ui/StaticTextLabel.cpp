/*
 * Draws a label's text from a cached layout and leaves the painting to QLabel when the text or the
 * settings need more than that. setText(), a font change and a paint that finds another text each
 * renew the layout through prepare().
 */
#include "StaticTextLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

StaticTextLabel::StaticTextLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // QStaticText would otherwise guess the format and could take the text for markup.
    layout_.setTextFormat(Qt::PlainText);
    prepare();
}

void StaticTextLabel::setText(const QString& text)
{
    if (text == this->text())
        return;
    // Read before prepare() replaces the old layout.
    const qreal widthBefore = layout_.size().width();
    // QLabel keeps the text, what a screen reader reads and the notice that it changed.
    QLabel::setText(text);
    prepare();
    if (layout_.size().width() != widthBefore)
        adjustSize();
}

void StaticTextLabel::prepare()
{
    layout_.setText(text());
    layout_.prepare(QTransform(), font());
}

bool StaticTextLabel::drawsAsLabel() const
{
    // A negative indent, QLabel's default, adds no space when the frame has no width.
    return isEnabled() && textFormat() != Qt::RichText && !Qt::mightBeRichText(text())
        && !wordWrap() && !text().contains(QLatin1Char('\n'))
        && (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft && margin() == 0
        && indent() <= 0 && frameWidth() == 0 && !hasSelectedText()
        && layoutDirection() == Qt::LeftToRight;
}

void StaticTextLabel::paintEvent(QPaintEvent* event)
{
    if (layout_.text() != text())
        prepare();
    if (!drawsAsLabel()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // Placed as QLabel places one line: at the left, centred or at the top or bottom.
    const QRect area = contentsRect();
    // With an area 20 high and a font 14 high, 6 is spare: centred text moves down 3, bottom text
    // 6.
    const qreal spare = area.height() - QFontMetricsF(font()).height();
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += spare / 2;
    else if (alignment() & Qt::AlignBottom)
        top += spare;
    painter.drawStaticText(QPointF(area.left(), top), layout_);
}

void StaticTextLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        prepare();
}
