// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

// Builds the menu once, with items in the order they are added, and before each opening only
// refreshes whether the undo item is enabled.
ChartMenu::ChartMenu(QWidget* chart)
    : menu_(new QMenu(chart))
    , copyImage_(menu_->addAction(QMenu::tr("&Copy Image")))
    , saveImage_(menu_->addAction(QMenu::tr("&Save Image\u2026")))
    , copyValues_(menu_->addAction(QMenu::tr("Copy &Values")))
    , saveValues_(menu_->addAction(QMenu::tr("Save V&alues\u2026")))
    , undoZoom_(nullptr)
    , showExactExpectation_(nullptr)
{
    // The last two actions are made here rather than in the initialiser list so that the separator
    // falls between them and the copy and save items.
    menu_->addSeparator();
    undoZoom_ = menu_->addAction(QMenu::tr("&Undo Zoom"));
    showExactExpectation_ = menu_->addAction(QMenu::tr("Show &Exact Expectation"));
    showExactExpectation_->setCheckable(true);
    saveImage_->setShortcut(QKeySequence::Save);
    saveValues_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    for (QAction* save : {saveImage_, saveValues_}) {
        save->setShortcutContext(Qt::WindowShortcut);
        chart->addAction(save);
    }
}

void ChartMenu::popup(QPoint globalAt, bool zoomed)
{
    undoZoom_->setEnabled(zoomed);
    menu_->popup(globalAt);
}
