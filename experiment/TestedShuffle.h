// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Extended.h"
#include "PositionCounts.h"
#include "Significance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The figures of one shuffle that another program made, read as its decks: what a run
// shows of one method, and the test of its whole position × card table.
struct TestedShuffle {
    std::string source; // the file the decks came from, "-" for standard input
    std::int64_t lines = 0; // lines read, skipped ones too
    // One per deck position, the doubles a run's chart line would hold; empty before the
    // first deck.
    std::vector<double> averages;
    Extended deviationSum = 0;
    std::optional<Significance> significance; // of the deviation sum; none before a deck
    PositionCounts counts;
    // Pearson's test of the table; none while too few decks for it (CountsSignificance).
    std::optional<Significance> countsSignificance;
};
