// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The chart as pictures to copy and save: a bitmap of what it shows, and SVG.

#include "TChart.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

QImage TChart::image()
{
    // grab() paints the chart as a repaint of the screen would, at its device pixel
    // ratio, zoom rectangle included; what waits to be repainted on screen still is.
    return grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QByteArray TChart::svg()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size());
    generator.setViewBox(QRect(QPoint(0, 0), size()));
    // Texts as big as the screen's, measured alike, so the layout holds.
    generator.setResolution(logicalDpiY());
    generator.setTitle(titleLine());
    QPainter painter(&generator);
    picture_.paintScalable(painter, size(), palette());
    painter.end();
    return buffer.data();
}
