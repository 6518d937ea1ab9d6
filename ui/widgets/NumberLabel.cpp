// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "NumberLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

NumberLabel::NumberLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    layout_.setFont(font(), this);
    layout_.setText(text);
}

void NumberLabel::setText(const QString& text)
{
    if (text == this->text())
        return;
    const qreal widthBefore = layout_.width();
    // QLabel keeps the text, what a screen reader reads and the notice that it changed.
    QLabel::setText(text);
    layout_.setText(text);
    if (layout_.width() != widthBefore)
        adjustSize();
}

bool NumberLabel::drawsAsLabel() const
{
    return isEnabled() && textFormat() != Qt::RichText && !Qt::mightBeRichText(text())
        && !wordWrap() && !text().contains(QLatin1Char('\n'))
        && (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft && margin() == 0
        && indent() <= 0 && frameWidth() == 0 && !hasSelectedText()
        && layoutDirection() == Qt::LeftToRight && !text().isRightToLeft();
}

void NumberLabel::paintEvent(QPaintEvent* event)
{
    layout_.setText(text()); // set through a QLabel pointer
    if (!drawsAsLabel()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // Placed as QLabel places one line: at the left, centred or at the top or bottom.
    const QRect area = contentsRect();
    const qreal spare = area.height() - QFontMetricsF(font()).height();
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += spare / 2;
    else if (alignment() & Qt::AlignBottom)
        top += spare;
    layout_.draw(painter, QPointF(area.left(), top));
}

void NumberLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layout_.setFont(font(), this);
}
