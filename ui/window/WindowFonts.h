// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The window's font: "MS Sans Serif" where the system has it, otherwise the nearest
// sans fonts it has, 11 pixels high.
QFont WindowFont();

// The credit line's font: the same families, 13 pixels high, underlined.
QFont CreditLineFont();
