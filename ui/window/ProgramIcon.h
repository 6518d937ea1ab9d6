// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The window's icon, in the sizes a title bar and a task bar draw it, up to 64 pixels,
// from the program's own resources (bitmaps, so that no image plugin is needed to show it).
QIcon ProgramIcon();
