// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

// One method's position × card matrices as a run's exports hold them, each N × N and
// position-major (cells[position * N + card]).
struct MethodMatrices {
    std::int32_t deckSize = 0;
    // Passes that ended with the card at the position.
    std::vector<std::int32_t> counts;
    // The exact chance that one pass from the ordered deck leaves the card there.
    std::vector<double> exactProbabilities;
    // The exact expected average card value at each position over the run's passes, at
    // the depths they were made at: N long.
    std::vector<double> exactAverages;
};
