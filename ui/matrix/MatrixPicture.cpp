// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixPicture.h"

#include "HeatScale.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Lays out and paints two heat maps side by side with a shared colour bar. MatrixLayout first
// turns a size, font and deck size into rectangles; PaintMatrix then draws into them, and cellAt
// uses the same rectangles to find the cell under a point. The label widths and gaps here serve
// both layout and painting, so a change to one side has to be matched in the other. Colours and
// bar ticks both get their places from HeatScale, which keeps the bar true to the cells.
constexpr int Margin = 8;
constexpr int Gap = 6; // between a label and what it names
constexpr int PanelGap = 20;
constexpr int BarWidth = 16;

const std::array<QString, 2> PanelTitles = {QStringLiteral("Old Shuffle"),
                                            QStringLiteral("New Shuffle")};

// Two digits are enough for indices up to 99, a deck of 100 cards.
int tickWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(QStringLiteral("00"));
}

int barLabelWidth(const QFontMetrics& metrics)
{
    return std::max(metrics.horizontalAdvance(QStringLiteral("0.75")),
                    metrics.horizontalAdvance(QStringLiteral("\u00f7 fair")));
}

// Every step-th position and card is labelled, so that labels stay a line apart.
std::int32_t labelStep(int cell, int lineHeight)
{
    // With cells of 4 pixels and lines of 15, steps 1 and 2 give 4 and 8, too close; 5 gives 20
    // and is taken.
    for (const std::int32_t step : {1, 2, 5, 10, 20, 25, 50})
        if (step * cell >= lineHeight)
            return step;
    return 50;
}

// Also turns the hyphen into a true minus sign, so "-4" is shown as "−4".
QString withSeparator(QString text, const std::string& separator)
{
    return text.replace(QLatin1Char('.'), QString::fromStdString(separator))
        .replace(QLatin1Char('-'), QChar(0x2212));
}

struct BarTick {
    // On the colour scale, from -1 at the bar's bottom to 1 at its top.
    double position;
    QString label;
};

std::vector<BarTick> barTicks(MatrixShown shown, const std::string& separator)
{
    std::vector<BarTick> ticks;
    if (shown == MatrixShown::StandardScore) {
        for (const double z : {-4.0, -2.0, 0.0, 2.0, 4.0})
            ticks.push_back(
                {HeatScale::ScorePosition(z), withSeparator(QString::number(z), separator)});
    } else {
        // Unevenly spaced on the log scale: 0.75 lies at about -0.415, 1.5 at about 0.585.
        for (const double ratio : {0.5, 0.75, 1.0, 1.5, 2.0})
            ticks.push_back({HeatScale::RatioPosition(ratio),
                             withSeparator(QString::number(ratio), separator)});
    }
    return ticks;
}

void paintPanel(QPainter& painter, const MatrixLayout& layout, const QFontMetrics& metrics,
                int panel, const MatrixFigures& figures, MatrixShown shown)
{
    const QRect cells = layout.cells(panel);
    const int cell = layout.cellSize();
    const std::int32_t n = layout.deckSize();
    // Rows are deck positions and columns are cards; cellAt reads points the same way.
    for (std::int32_t position = 0; position < n; ++position)
        for (std::int32_t card = 0; card < n; ++card)
            painter.fillRect(cells.left() + card * cell, cells.top() + position * cell, cell, cell,
                             QColor(HeatScale::Colour(
                                 ScalePositionOf(figures, figures.cell(position, card), shown))));
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel outside the cells, so that the frame goes around them rather than over the
    // outer ones.
    painter.drawRect(QRectF(cells).adjusted(-0.5, -0.5, 0.5, 0.5));

    painter.setPen(Qt::black);
    const int line = metrics.height();
    painter.drawText(QRect(cells.left(), cells.top() - line - Gap, cells.width(), line),
                     Qt::AlignCenter, PanelTitles[static_cast<std::size_t>(panel)]);
    const std::int32_t step = labelStep(cell, line);
    const int ticks = tickWidth(metrics);
    for (std::int32_t i = 0; i < n; i += step) {
        const QString label = QString::number(i);
        // Positions down the left side, cards along the bottom.
        painter.drawText(QRect(cells.left() - Gap - ticks - 4,
                               cells.top() + i * cell + cell / 2 - line, ticks + 4, 2 * line),
                         Qt::AlignRight | Qt::AlignVCenter, label);
        // QRect's bottom is its last row inside, hence the + 1 to get below the cells.
        painter.drawText(QRect(cells.left() + i * cell + cell / 2 - ticks,
                               cells.bottom() + 1 + Gap / 2, 2 * ticks, line),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    painter.drawText(QRect(cells.left(), cells.bottom() + 1 + Gap / 2 + line, cells.width(), line),
                     Qt::AlignCenter, QStringLiteral("Card value"));
    painter.save();
    // The offsets add up to the constructor's left allowance, so the first panel's title starts
    // exactly at Margin. After the turn, the text's width runs up the page, centred on the panel's
    // middle.
    painter.translate(cells.left() - Gap - ticks - Gap - line, cells.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-cells.height() / 2, 0, cells.height(), line), Qt::AlignCenter,
                     QStringLiteral("Deck position"));
    // Without this, whatever is painted next would be shifted and turned too.
    painter.restore();
}

void paintBar(QPainter& painter, const MatrixLayout& layout, const QFontMetrics& metrics,
              MatrixShown shown, const std::string& separator)
{
    const QRect bar = layout.colourBar();
    // Runs upwards, so that -1 is at the bottom and 1 at the top.
    QLinearGradient gradient(bar.left(), bar.bottom() + 1, bar.left(), bar.top());
    // Four intervals give t = -1, -0.5, 0, 0.5 and 1, exactly where HeatScale's five colours sit,
    // so the gradient between them matches the cells' colours.
    constexpr int stops = 4;
    for (int i = 0; i <= stops; ++i) {
        const double t = -1.0 + 2.0 * i / stops;
        gradient.setColorAt(static_cast<double>(i) / stops, QColor(HeatScale::Colour(t)));
    }
    painter.fillRect(bar, gradient);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(QRectF(bar).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setPen(Qt::black);
    const int line = metrics.height();
    painter.drawText(QRect(bar.left() - BarWidth, bar.top() - line - Gap,
                           bar.width() + 2 * BarWidth + barLabelWidth(metrics), line),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     shown == MatrixShown::StandardScore ? QStringLiteral("z")
                                                         : QStringLiteral("\u00f7 fair"));
    for (const BarTick& tick : barTicks(shown, separator)) {
        // In a bar 200 high, position 0 is 100 above the bottom edge and 0.585 is 158.5 above it.
        const double y = bar.bottom() + 1 - (tick.position + 1.0) / 2.0 * bar.height();
        painter.drawLine(QPointF(bar.right() + 1, y), QPointF(bar.right() + 4, y));
        painter.drawText(QRectF(bar.right() + 6, y - line, barLabelWidth(metrics) + 8, 2.0 * line),
                         Qt::AlignLeft | Qt::AlignVCenter, tick.label);
    }
}

} // namespace

MatrixLayout::MatrixLayout(QSize size, const QFont& font, std::int32_t deckSize)
    : size_(size)
    , n_(deckSize)
{
    // No cells are laid out for an empty deck; cellAt and PaintMatrix test the deck size before
    // using any.
    if (n_ <= 0)
        return;
    const QFontMetrics metrics(font);
    const int line = metrics.height();
    const int left = line + Gap + tickWidth(metrics) + Gap;
    const int top = Margin + line + Gap;
    const int bottom = Gap / 2 + 2 * line + Margin;
    const int barBlock = PanelGap + BarWidth + 6 + barLabelWidth(metrics) + Margin;
    // What one panel may take once both left label columns, the gap between the panels and the
    // whole bar block are set aside.
    const int width = (size.width() - 2 * Margin - 2 * left - PanelGap - barBlock) / 2;
    const int height = size.height() - top - bottom;
    // Whole pixels keep the cells equal: 400 for 52 cards gives 7, a side of 364, and the rest
    // stays blank. In a window too small for that, cells stay 1 pixel and the panels may run over
    // the edge.
    cell_ = std::max(1, std::min(width, height) / n_);
    const int side = cell_ * n_;
    int x = Margin + left;
    for (QRect& panel : cells_) {
        panel = QRect(x, top, side, side);
        x += side + PanelGap + left;
    }
    bar_ = QRect(cells_[1].right() + 1 + PanelGap, top, BarWidth, side);
}

std::optional<MatrixCell> MatrixLayout::cellAt(QPoint at) const
{
    for (int panel = 0; panel < 2 && n_ > 0; ++panel) {
        const QRect cells = cells_[static_cast<std::size_t>(panel)];
        // Being inside keeps both quotients between 0 and n_ - 1. With cells of 7 pixels, a point
        // 20 below the top is in row 2.
        if (cells.contains(at))
            return MatrixCell{panel, (at.y() - cells.top()) / cell_,
                              (at.x() - cells.left()) / cell_};
    }
    return std::nullopt;
}

double ScalePositionOf(const MatrixFigures& figures, std::size_t cell, MatrixShown shown)
{
    switch (shown) {
    case MatrixShown::Exact:
        return HeatScale::RatioPosition(figures.exact[cell] / figures.fair());
    case MatrixShown::StandardScore:
        return HeatScale::ScorePosition(figures.standardScores[cell]);
    case MatrixShown::Observed:
        break;
    }
    // Before the first pass there is no observed share to compare, so every cell takes the centre
    // colour.
    if (figures.passes == 0)
        return 0.0;
    return HeatScale::RatioPosition(figures.observed[cell] / figures.fair());
}

// The font must be the one the layout was made with, or labels miss their room. Both figures must
// be there, with at least the layout's deck size, unless that is 0.
void PaintMatrix(QPainter& painter, const MatrixLayout& layout, const QFont& font,
                 const std::array<const MatrixFigures*, 2>& figures, MatrixShown shown,
                 const std::string& decimalSeparator)
{
    // Covers the whole area first, so nothing the device held before shows through.
    painter.fillRect(QRect(QPoint(0, 0), layout.size()), Qt::white);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    if (layout.deckSize() <= 0) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(0, 0), layout.size()), Qt::AlignCenter,
                         QStringLiteral("No shuffles yet: press Start."));
        return;
    }
    for (int panel = 0; panel < 2; ++panel)
        paintPanel(painter, layout, metrics, panel, *figures[static_cast<std::size_t>(panel)],
                   shown);
    paintBar(painter, layout, metrics, shown, decimalSeparator);
}
