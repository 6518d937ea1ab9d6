// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The context menu of a text control, as Qt's own, except that it does not read the
// clipboard to decide whether Paste is offered: that read can hold the window for many
// seconds (ClipboardText.h). Paste is offered unless it is known to bring nothing.

#include <functional>

class QMenu;
class QWidget;

struct EditMenuState {
    bool readOnly = false;
    bool canUndo = false;
    bool canRedo = false;
    bool hasSelection = false;
    bool hasText = false;
};

struct EditMenuActions {
    std::function<void()> undo, redo, cut, copy, paste, remove, selectAll;
};

// Deletes itself once closed.
QMenu* CreateEditMenu(QWidget* parent, const EditMenuState& state, const EditMenuActions& actions);
