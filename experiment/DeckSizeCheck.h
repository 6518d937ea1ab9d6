// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// Throws std::out_of_range, in the words a run uses for the deck size field, unless n is
// from MinDeckSize to MaxDeckSize.
void CheckDeckSize(std::int32_t n);
