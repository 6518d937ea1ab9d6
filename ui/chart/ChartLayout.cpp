// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartLayout.h"

#include "AxisLabelFormat.h"
#include "AxisTicks.h"
#include "ChartTexts.h"
#include "SeriesData.h"

#include <algorithm>
#include <cmath>

using namespace chart_metrics;

namespace {

// Space at either side of the entries; half of it goes above the text and half below.
constexpr int LegendPadding = 6;
constexpr int LegendStroke = 16;
constexpr int LegendStrokeGap = 4;
constexpr int LegendEntryGap = 12;
constexpr int LegendGap = 8; // between the bottom axis labels and the legend
constexpr int BottomLabelGap = 10; // at least this much space between bottom labels

// Converts the separators once for a whole layout instead of for each label. It refers to the
// input's ChartTexts, which must not be null and must outlive it.
class LabelMaker {
public:
    explicit LabelMaker(const ChartLayoutInput& input)
        : texts_(*input.texts)
        , group_(input.groupSeparator.toStdString())
        , decimal_(input.decimalSeparator.toStdString())
    {
    }

    QString text(double value) const
    {
        return QString::fromStdString(formatAxisLabel(value, group_, decimal_));
    }
    int width(const QString& text) const { return texts_.width(text); }
    int height() const { return texts_.lineHeight(); }

private:
    ChartTexts& texts_;
    std::string group_;
    std::string decimal_;
};

// A text wider than the chart gets a negative left edge, so it sticks out about equally at both
// sides.
ChartText centredLine(const QString& text, int width, int top, const LabelMaker& labels)
{
    const int advance = labels.width(text);
    return {text, QRect((width - advance) / 2, top, advance, labels.height())};
}

// Relies on the top and bottom of the plot area only, because its left edge is worked out from
// these labels afterwards.
std::vector<AxisMark> leftMarks(const ChartLayoutInput& input, const PlotRect& plot,
                                const LabelMaker& labels)
{
    std::vector<AxisMark> marks;
    const PlotMapping mapping(plot, input.bottom, input.left);
    // Leaves two pixels between labels. With labels 13 high, a range of 0 to 51 on 300 pixels
    // needs a step of at least 51 * 15 / 300 = 2.55, which becomes 5 and gives labels from 0 to
    // 50.
    const AxisTicks ticks = AxisTicks::choose(input.left, plot.bottom - plot.top,
                                              labels.height() + 2);
    for (double value : ticks.values()) {
        const int y = static_cast<int>(std::lround(mapping.pixelY(value)));
        const QString text = labels.text(value);
        const int w = labels.width(text);
        // Placed across once the widest label has set the plot area's left edge.
        marks.push_back({y, {text, QRect(0, y - labels.height() / 2, w, labels.height())}});
    }
    return marks;
}

// The step depends on labelWidth, yet the labels' real widths are known only once the step is
// chosen, so the caller compares them and may call again.
std::vector<AxisMark> bottomMarks(const ChartLayoutInput& input, const PlotRect& plot,
                                  const LabelMaker& labels, int labelWidth)
{
    const PlotMapping mapping(plot, input.bottom, input.left);
    const AxisTicks ticks = AxisTicks::choose(input.bottom, plot.right - plot.left,
                                              labelWidth + BottomLabelGap);
    std::vector<AxisMark> marks;
    for (double value : ticks.values()) {
        const int x = static_cast<int>(std::lround(mapping.pixelX(value)));
        const QString text = labels.text(value);
        const int w = labels.width(text);
        marks.push_back(
            {x, {text, QRect(x - w / 2, plot.bottom + TickLength + LabelGap, w, labels.height())}});
    }
    return marks;
}

// Gives 0 without marks, so the plot area then keeps only the margin, gap and tick at its left.
int widestLabel(const std::vector<AxisMark>& marks)
{
    int widest = 0;
    for (const AxisMark& mark : marks)
        widest = std::max(widest, mark.label.rect.width());
    return widest;
}

} // namespace

// Works inwards: the title from the top, the legend from the bottom, then the plot area between
// them. The steps build on each other, since the left labels need the plot's height, its left edge
// needs those labels, and the bottom marks need both side edges.
ChartLayout layoutChart(const ChartLayoutInput& input)
{
    const LabelMaker labels(input);
    const int width = input.size.width();
    const int height = input.size.height();
    const int lineHeight = labels.height();

    ChartLayout layout;
    layout.bounds = QRect(QPoint(0, 0), input.size);

    int y = Margin;
    for (const QString& line : input.title) {
        layout.titleLines.push_back(centredLine(line, width, y, labels));
        y += lineHeight;
    }
    const int titleBottom = y;

    // The legend: one entry per line, side by side, in a box centred at the bottom.
    int legendWidth = 2 * LegendPadding;
    if (input.series) {
        for (const SeriesData& line : *input.series) {
            if (!line.shown())
                continue;
            // More than the padding means an entry is already counted, so gaps fall only between
            // entries. Titles 60 and 64 pixels wide give 12 + 80 + 12 + 84 = 188.
            if (legendWidth > 2 * LegendPadding)
                legendWidth += LegendEntryGap;
            legendWidth += LegendStroke + LegendStrokeGap
                + labels.width(QString::fromStdString(line.title()));
        }
    }
    // Taken from the font alone, so showing or hiding a line does not move the plot area's bottom
    // edge.
    const int legendHeight = lineHeight + LegendPadding;
    // A legend too wide for the chart starts at the margin and runs out at the right, which keeps
    // its first entries in view.
    layout.legendBox = QRect(std::max(Margin, (width - legendWidth) / 2),
                             height - Margin - LegendShadow - legendHeight, legendWidth,
                             legendHeight);
    if (input.series) {
        // This pass must skip the same lines and add the same widths and gaps as the sum above, or
        // the entries would not fit the box.
        int x = layout.legendBox.left() + LegendPadding;
        const int textTop = layout.legendBox.top() + LegendPadding / 2;
        const int strokeY = textTop + lineHeight / 2;
        for (const SeriesData& line : *input.series) {
            if (!line.shown())
                continue;
            const QString title = QString::fromStdString(line.title());
            LegendEntry entry;
            entry.color = QColor::fromRgb(line.color());
            entry.dashed = line.isReference();
            // Both ends are painted, hence the - 1: from x = 20 the stroke covers 20 to 35, which
            // is 16 pixels.
            entry.stroke = QLine(x, strokeY, x + LegendStroke - 1, strokeY);
            x += LegendStroke + LegendStrokeGap;
            entry.title = {title, QRect(x, textTop, labels.width(title), lineHeight)};
            x += entry.title.rect.width() + LegendEntryGap;
            layout.legendEntries.push_back(entry);
        }
    }

    // The plot area: its vertical extent first, which sets the left labels and so its
    // left edge; the right edge leaves room for half the last bottom label.
    PlotRect& plot = layout.plot;
    // The topmost left label can reach half a line above the plot area and must stay clear of the
    // title.
    plot.top = titleBottom + std::max(Margin, lineHeight / 2 + LabelGap);
    // In a very low chart this can end up above plot.top; AxisTicks then gets a negative length
    // and returns no ticks.
    plot.bottom = layout.legendBox.top() - LegendGap - lineHeight - LabelGap - TickLength;
    layout.leftMarks = leftMarks(input, plot, labels);
    plot.left = Margin + widestLabel(layout.leftMarks) + LabelGap + TickLength;
    // Aligns the labels at the right, leaving LabelGap free pixels before the tick marks.
    for (AxisMark& mark : layout.leftMarks)
        mark.label.rect.moveRight(plot.left - TickLength - LabelGap - 1);

    // The ticks are not chosen yet, so the labels of the range's ends serve as the first estimate
    // of the width.
    const int endLabelWidth = std::max(labels.width(labels.text(input.bottom.minimum)),
                                       labels.width(labels.text(input.bottom.maximum)));
    plot.right = width - 1 - Margin - endLabelWidth / 2;
    layout.bottomMarks = bottomMarks(input, plot, labels, endLabelWidth);
    // Labels between the ends can be wider (more decimals); space them by the widest.
    if (const int widest = widestLabel(layout.bottomMarks); widest > endLabelWidth)
        layout.bottomMarks = bottomMarks(input, plot, labels, widest);
    return layout;
}
