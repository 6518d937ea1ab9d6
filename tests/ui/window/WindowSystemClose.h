// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Asks the window system to close `window` the way a window manager does when its close
// box is clicked: on X11, a WM_DELETE_WINDOW message sent through the X server. Returns
// false on a platform where the window system cannot be asked.
bool RequestCloseThroughWindowSystem(QWidget& window);
