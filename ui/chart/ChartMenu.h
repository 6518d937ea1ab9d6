// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

class QAction;
class QMenu;
class QWidget;

// The chart's context menu: Copy Image, Save Image…, Copy Values, Save Values…, Undo
// Zoom and Show Exact Expectation. The chart triggers only Undo Zoom itself; what the
// other four copy and save is the window's, which connects their triggered() signals, as
// it does Show Exact Expectation's toggled(): the lines it shows are the window's to fill.
// That item is checkable, unchecked at first, and the menu keeps no other record of it. The window
// may add items and sections of its own below the chart's, through menu().
//
// Save Image… and Save Values… carry window-wide shortcuts (the desktop's Save and Save
// As keys, which no control of the window takes): the actions are added to the chart as
// well, so their shortcuts work wherever the focus is in the chart's window.
class ChartMenu {
public:
    // The menu and its actions are children of `chart`.
    explicit ChartMenu(QWidget* chart);

    ChartMenu(const ChartMenu&) = delete;
    ChartMenu& operator=(const ChartMenu&) = delete;

    QMenu* menu() const { return menu_; }
    QAction* copyImage() const { return copyImage_; }
    QAction* saveImage() const { return saveImage_; }
    QAction* copyValues() const { return copyValues_; }
    QAction* saveValues() const { return saveValues_; }
    QAction* undoZoom() const { return undoZoom_; }
    QAction* showExactExpectation() const { return showExactExpectation_; }

    // Opens the menu at `globalAt` and returns at once: a run goes on under it.
    void popup(QPoint globalAt, bool zoomed);

private:
    QMenu* menu_;
    QAction* copyImage_;
    QAction* saveImage_;
    QAction* copyValues_;
    QAction* saveValues_;
    QAction* undoZoom_;
    QAction* showExactExpectation_;
};
