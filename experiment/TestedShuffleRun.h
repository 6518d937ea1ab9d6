// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PermutationReader.h"
#include "RunResults.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What reading a stream of decks gave: the results, with `tested` set, as far as the
// decks went; and when the stream held something that is not a deck, what and where.
struct TestedShuffleOutcome {
    RunResults results;
    std::optional<PermutationError> error;
};

// How many decks apart RunTestedShuffle reports its progress.
inline constexpr std::int64_t ProgressInterval = 4096;

// Reads every deck from `reader` and works out what a run would show of a method that
// had made them, in the same arithmetic as the run: the same decks give the same bits.
// Setting `stopRequested` ends the reading after the deck under way, and the results say
// it was stopped. `progress` hears the count of decks every ProgressInterval decks.
TestedShuffleOutcome RunTestedShuffle(PermutationReader& reader, std::string source,
                                      const std::atomic<bool>& stopRequested,
                                      const std::function<void(std::int64_t decks)>& progress = {});
