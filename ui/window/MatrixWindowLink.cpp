// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TForm1.h"

#include "ChartMenu.h"
#include "DecimalSeparator.h"
#include "MatrixWindow.h"
#include "ResultsExport.h"
#include "TChart.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

void TForm1::AddMatrixMenuItem()
{
    QMenu* menu = Chart1->contextMenu().menu();
    menu->addSeparator();
    matrixAction_ = menu->addAction(QMenu::tr("&Position \u00d7 Card\u2026"));
    // Window-wide, as the save keys are: no control of the window takes Ctrl+M.
    matrixAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    matrixAction_->setShortcutContext(Qt::WindowShortcut);
    Chart1->addAction(matrixAction_);
    connect(matrixAction_, &QAction::triggered, this, &TForm1::OpenMatrixWindow);
}

void TForm1::OpenMatrixWindow()
{
    if (!matrix_) {
        matrix_ = new MatrixWindow(arrays_.Tally, this);
        connect(matrix_->copyImage(), &QAction::triggered, exports_,
                [this] { exports_->copyMatrixImage(*matrix_); });
        connect(matrix_->saveImage(), &QAction::triggered, exports_,
                [this] { exports_->saveMatrixImage(*matrix_); });
        connect(matrix_->copyValues(), &QAction::triggered, exports_,
                [this] { exports_->copyMatrixValues(*matrix_); });
        connect(matrix_->saveValues(), &QAction::triggered, exports_,
                [this] { exports_->saveMatrixValues(*matrix_); });
        // Opened during a run, it follows the rest of it.
        if (running_)
            matrix_->runStarted(DecimalSeparator());
    }
    matrix_->open();
}
