// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "MatrixFigures.h"

#include <QRect>
#include <QSize>

#include <array>
#include <optional>
#include <string>

class QFont;
class QPainter;

// What the cells show: the observed share, its exact expectation (both as a ratio to the
// fair share), or the observed minus the exact in standard errors.
enum class MatrixShown { Observed, Exact, StandardScore };

// One cell of one panel: 0 the old shuffle's, 1 the new one's.
struct MatrixCell {
    int panel = 0;
    std::int32_t position = 0;
    std::int32_t card = 0;
};

// Where the two panels, their labels and the colour bar lie in a picture of `size`
// (logical pixels). Every cell is a square of a whole number of pixels, so that at any
// whole device pixel ratio each cell's edges fall on device pixels. A deck size of 0 (no
// run yet) places no panel.
class MatrixLayout {
public:
    MatrixLayout(QSize size, const QFont& font, std::int32_t deckSize);

    std::int32_t deckSize() const { return n_; }
    int cellSize() const { return cell_; }
    QRect cells(int panel) const { return cells_[static_cast<std::size_t>(panel)]; }
    QRect colourBar() const { return bar_; }
    QSize size() const { return size_; }

    // The cell under `at`, if any.
    std::optional<MatrixCell> cellAt(QPoint at) const;

private:
    QSize size_;
    std::int32_t n_;
    int cell_ = 0;
    std::array<QRect, 2> cells_;
    QRect bar_;
};

// The position on the heat scale, -1 … 1, of one cell's figure as `shown`. Before any
// pass the observed share and the standard score sit at the centre.
double ScalePositionOf(const MatrixFigures& figures, std::size_t cell, MatrixShown shown);

// Paints the whole picture: both panels with their titles and axes, and the colour bar
// with its labels, whose numbers carry `decimalSeparator`.
void PaintMatrix(QPainter& painter, const MatrixLayout& layout, const QFont& font,
                 const std::array<const MatrixFigures*, 2>& figures, MatrixShown shown,
                 const std::string& decimalSeparator);
