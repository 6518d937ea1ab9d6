// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The position × card window: where each card ended, for each shuffle, beside what exact
// theory expects.
//
//   MatrixWindow      the window: the choice of what the cells show, the heat maps, the
//                     text under the pointer, the context menu; reads the run's tally
//                     at most every RepaintInterval while a run goes on
//   MatrixView        the heat maps as a widget, and which cell the pointer is over
//   MatrixPicture     their layout (whole-pixel cells) and painting, for the screen,
//                     images and SVG alike
//   HeatScale         the diverging colour scale
//   MatrixAccessible  the tables as a screen reader reads them
//   MatrixTableAccessible  each heat map as a reader's table of cells
//   MatrixImages.cpp  the window's picture as a bitmap and as SVG
//
// Every figure shown is the core's: MatrixFigures from the run's PositionTally and
// ExactTheory, which the window makes once for each deck size.

#include "ExactTheory.h"
#include "MatrixFigures.h"
#include "MatrixPicture.h"
#include "PositionTally.h"

#include <QByteArray>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class MatrixView;

class MatrixWindow : public QWidget {
    Q_OBJECT
public:
    // The most often a run's tables are read and shown: 30 times a second.
    static constexpr std::chrono::milliseconds RepaintInterval{33};

    // `tally` is the run's, owned by the caller, and outlives the window. With a parent
    // the window stays a window of its own, above it.
    explicit MatrixWindow(const PositionTally& tally, QWidget* parent = nullptr);
    ~MatrixWindow() override;

    // Shows the window with the run as it stands, or raises it when it is open.
    void open();
    // A Start has begun with the tally started afresh; `decimalSeparator` goes into the
    // window's numbers. While the window is open the run is shown every RepaintInterval.
    void runStarted(const std::string& decimalSeparator);
    // The run has ended: shown at once.
    void runEnded();

    void setShown(MatrixShown shown);
    MatrixShown shown() const;

    // The text under the pointer at `at` (the heat maps' pixels); empty off the cells.
    QString readoutText(QPoint at) const;
    QString readoutShown() const;

    const MatrixFigures& figures(int panel) const { return panel == 0 ? old_ : new_; }
    MatrixView* view() const { return view_; }
    QComboBox* shownChoice() const { return choice_; }
    QMenu* contextMenu() const { return menu_; }

    // The heat maps as they show now, in device pixels of the screen (MatrixImages.cpp),
    // and as SVG.
    QImage image() const;
    QByteArray svg() const;
    // Both methods' counts with the exact tables (WriteMatrixCsv); empty before a run.
    std::string valuesCsv() const;
    std::int32_t deckSize() const { return old_.deckSize; }
    std::int32_t passes() const { return old_.passes; }

    // The menu's actions, whose copying and saving the main window connects.
    QAction* copyImage() const { return copyImage_; }
    QAction* saveImage() const { return saveImage_; }
    QAction* copyValues() const { return copyValues_; }
    QAction* saveValues() const { return saveValues_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Reads the tally into the figures and repaints.
    void refresh();
    void showReadout(std::optional<MatrixCell> cell);

    const PositionTally& tally_;
    std::optional<ExactTheory> theory_;
    MatrixFigures old_;
    MatrixFigures new_;
    std::string separator_ = ".";
    bool running_ = false;
    std::optional<MatrixCell> pointed_;
    QTimer live_;

    QComboBox* choice_;
    MatrixView* view_;
    QLabel* readout_;
    QMenu* menu_;
    QAction* copyImage_;
    QAction* saveImage_;
    QAction* copyValues_;
    QAction* saveValues_;
};
