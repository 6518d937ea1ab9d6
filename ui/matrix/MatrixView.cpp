// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixView.h"

#include <QMouseEvent>
#include <QPainter>

// Shows the figures of two shuffles as a picture and reports the cell under the pointer. It stores
// pointers to the figures, so they must outlive their use here, and figuresUpdated() is to be
// called after their contents change. Layout is computed afresh from size, font and deck size, so
// painting and hit testing agree.
MatrixView::MatrixView(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MatrixView::setFigures(const MatrixFigures* oldFigures, const MatrixFigures* newFigures)
{
    old_ = oldFigures;
    new_ = newFigures;
    deckSize_ = deckSize();
    update();
    Q_EMIT tablesReset();
}

// Every update repaints, but tablesReset is sent just when the deck size differs from the
// remembered one, which spares readers a rebuilt table after each pass.
void MatrixView::figuresUpdated()
{
    update();
    if (const std::int32_t n = deckSize(); n != deckSize_) {
        deckSize_ = n;
        Q_EMIT tablesReset();
    }
}

void MatrixView::setShown(MatrixShown shown)
{
    shown_ = shown;
    update();
}

void MatrixView::setDecimalSeparator(const std::string& separator)
{
    separator_ = separator;
    update();
}

std::int32_t MatrixView::deckSize() const
{
    return old_ && new_ ? old_->deckSize : 0;
}

MatrixLayout MatrixView::layout() const
{
    return {size(), font(), deckSize()};
}

void MatrixView::paintPicture(QPainter& painter) const
{
    PaintMatrix(painter, layout(), font(), {old_, new_}, shown_, separator_);
}

void MatrixView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPicture(painter);
}

void MatrixView::mouseMoveEvent(QMouseEvent* event)
{
    if (pointed_)
        pointed_(layout().cellAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void MatrixView::leaveEvent(QEvent* event)
{
    if (pointed_)
        pointed_(std::nullopt);
    QWidget::leaveEvent(event);
}
