// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ExactTheory.h"
#include "PositionTally.h"

#include <string>

// Both methods' position × card tables as CSV, one line per method, position and card:
// the passes that ended with the card there, the run's passes, the exact one-pass chance
// from the ordered deck and the exact expected share over the run's passes. Numbers are
// in the shortest form that reads back the same, with '.' whatever the locale. Throws
// std::invalid_argument when `theory` is for another deck size than `tally`.
void WriteMatrixCsv(std::string& out, const PositionTally& tally, const ExactTheory& theory);
