// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixWindow.h"

#include "MatrixView.h"

#include <QBuffer>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>

// Renders the view's picture off screen, as pixels or as SVG, through the same painting call, so
// both follow the view's current size and content.
QImage MatrixWindow::image() const
{
    const double ratio = view_->devicePixelRatioF();
    // A view 400 wide at ratio 2 gets 800 pixels, while the painter still works in the view's
    // coordinates.
    QImage image(view_->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    view_->paintPicture(painter);
    return image;
}

QByteArray MatrixWindow::svg() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(view_->size());
    generator.setViewBox(QRect(QPoint(0, 0), view_->size()));
    generator.setTitle(windowTitle());
    QPainter painter(&generator);
    view_->paintPicture(painter);
    // The SVG is completed when painting ends, so this must come before the bytes are returned.
    painter.end();
    return bytes;
}
