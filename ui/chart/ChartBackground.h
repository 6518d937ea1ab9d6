// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

class ChartTexts;
class QPainter;
class QPalette;
struct ChartLayout;

// How much of the plot area's inside to paint.
enum class PlotInside {
    Painted,
    Left, // for a painter clipped to outside the plot area: its grid lines are skipped
};

// Paints everything of the picture but the lines, in this order: the button-face
// background with a raised bevel, the title, the legend, the plot area's frame, and the
// axes with their tick marks, labels and grid lines.
void paintChartBackground(QPainter& painter, const ChartLayout& layout, const QPalette& palette,
                          ChartTexts& texts, PlotInside inside = PlotInside::Painted);

// The plot area's grid lines, for a picture to be scaled (SVG): dotted strokes on every
// other pixel, as the pixel strips that paintChartBackground copies have them, rather
// than images of those strips. Paint after paintChartBackground with PlotInside::Left.
void paintChartGridStrokes(QPainter& painter, const ChartLayout& layout);
