#include "ChartBackground.h"

#include "ChartLayout.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

using namespace chart_metrics;

namespace {

const QColor kTitleColor(0, 0, 255);
const QColor kGridColor(128, 128, 128);

void drawText(QPainter& painter, const ChartText& text, Qt::Alignment alignment) {
    painter.drawText(text.rect, alignment | Qt::TextSingleLine | Qt::TextDontClip, text.text);
}

void paintLegend(QPainter& painter, const ChartLayout& layout) {
    const QRect box = layout.legendBox;
    painter.fillRect(box.translated(kLegendShadow, kLegendShadow), Qt::black);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    for (const LegendEntry& entry : layout.legendEntries) {
        painter.setPen(entry.color);
        painter.drawLine(entry.stroke);
        painter.setPen(Qt::black);
        drawText(painter, entry.title, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void paintAxes(QPainter& painter, const ChartLayout& layout) {
    const PlotRect& plot = layout.plot;
    QPen grid(kGridColor, 1, Qt::DotLine);
    // Grid lines on the frame's own edges would break up its solid line.
    painter.setPen(grid);
    for (const AxisMark& mark : layout.leftMarks)
        if (mark.pixel > plot.top && mark.pixel < plot.bottom)
            painter.drawLine(plot.left + 1, mark.pixel, plot.right - 1, mark.pixel);
    for (const AxisMark& mark : layout.bottomMarks)
        if (mark.pixel > plot.left && mark.pixel < plot.right)
            painter.drawLine(mark.pixel, plot.top + 1, mark.pixel, plot.bottom - 1);

    painter.setPen(Qt::black);
    for (const AxisMark& mark : layout.leftMarks) {
        painter.drawLine(plot.left - kTickLength, mark.pixel, plot.left - 1, mark.pixel);
        drawText(painter, mark.label, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const AxisMark& mark : layout.bottomMarks) {
        painter.drawLine(mark.pixel, plot.bottom + 1, mark.pixel, plot.bottom + kTickLength);
        drawText(painter, mark.label, Qt::AlignHCenter | Qt::AlignTop);
    }
}

}  // namespace

void paintChartBackground(QPainter& painter, const ChartLayout& layout, const QPalette& palette) {
    painter.setFont(layout.font);
    painter.fillRect(layout.bounds, palette.color(QPalette::Button));
    qDrawShadePanel(&painter, layout.bounds, palette, false, 1);

    painter.setPen(kTitleColor);
    for (const ChartText& line : layout.titleLines)
        drawText(painter, line, Qt::AlignLeft | Qt::AlignVCenter);

    paintLegend(painter, layout);

    if (!layout.plot.isEmpty()) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);  // the background shows inside the plot area
        painter.drawRect(layout.plotRect().adjusted(0, 0, -1, -1));
    }
    paintAxes(painter, layout);
}
