// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "MatrixPicture.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

// The two heat maps and the colour bar as one widget. It owns no figures: the matrix
// window sets what to paint and asks for a repaint; the view tells the window which
// cell the pointer is over.
class MatrixView : public QWidget {
    Q_OBJECT
public:
    using Pointed = std::function<void(std::optional<MatrixCell>)>;

    explicit MatrixView(QWidget* parent = nullptr);

    // Both must live as long as they are shown; the same deck size.
    void setFigures(const MatrixFigures* oldFigures, const MatrixFigures* newFigures);
    // The figures set have changed in place: repaints, and where their deck size is
    // another than before, emits tablesReset.
    void figuresUpdated();
    void setShown(MatrixShown shown);
    void setDecimalSeparator(const std::string& separator);
    void onPointed(Pointed pointed) { pointed_ = std::move(pointed); }

    MatrixShown shown() const { return shown_; }
    const std::string& decimalSeparator() const { return separator_; }
    const MatrixFigures* figures(int panel) const { return panel == 0 ? old_ : new_; }
    // The figures' deck size; 0 before any.
    std::int32_t deckSize() const;
    MatrixLayout layout() const;

    // Paints the picture at the view's size onto any device (screen, image, SVG).
    void paintPicture(QPainter& painter) const;

    QSize sizeHint() const override { return {900, 470}; }
    QSize minimumSizeHint() const override { return {300, 160}; }

Q_SIGNALS:
    // Other figures, or another deck size: the cells a screen reader was given are gone.
    void tablesReset();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const MatrixFigures* old_ = nullptr;
    const MatrixFigures* new_ = nullptr;
    std::int32_t deckSize_ = 0; // the figures' as last set or updated
    MatrixShown shown_ = MatrixShown::Observed;
    std::string separator_ = ".";
    Pointed pointed_;
};
