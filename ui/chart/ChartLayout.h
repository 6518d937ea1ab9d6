// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartAxis.h"
#include "PlotGeometry.h"

#include <QColor>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class ChartTexts;
class SeriesData;

struct ChartText {
    QString text;
    QRect rect; // exactly the text's advance wide and one line high
};

struct AxisMark {
    int pixel = 0; // x of a bottom-axis mark, y of a left-axis mark
    ChartText label;
};

struct LegendEntry {
    QColor color;
    bool dashed = false; // a reference line's entry
    QLine stroke;
    ChartText title;
};

// Where everything of the chart's picture goes, in widget pixels.
struct ChartLayout {
    QRect bounds;
    std::vector<ChartText> titleLines;
    QRect legendBox;
    std::vector<LegendEntry> legendEntries;
    PlotRect plot;
    std::vector<AxisMark> leftMarks;
    std::vector<AxisMark> bottomMarks;

    QRect plotRect() const
    {
        return QRect(QPoint(plot.left, plot.top), QPoint(plot.right, plot.bottom));
    }
};

struct ChartLayoutInput {
    QSize size;
    ChartTexts* texts = nullptr; // measures every text
    QStringList title;
    const std::deque<SeriesData>* series = nullptr;
    AxisRange left;
    AxisRange bottom;
    QString groupSeparator = QStringLiteral(",");
    QString decimalSeparator = QStringLiteral(".");
};

// The title centred at the top, the legend (of the lines shown) centred at the bottom, the plot
// area between them, left of it the left axis labels and below it the bottom axis labels.
ChartLayout layoutChart(const ChartLayoutInput& input);

// Lengths the layout and the painting share, in pixels.
namespace chart_metrics {
inline constexpr int Margin = 8;
inline constexpr int TickLength = 4;
inline constexpr int LabelGap = 2;
inline constexpr int LegendShadow = 3;
// A dashed line's dashes and the gaps between them.
inline constexpr int DashLength = 4;
} // namespace chart_metrics
