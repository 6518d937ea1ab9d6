// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "GeneratorState.h"
#include "RandomSource.h"
#include "RunResults.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

// One run with no window, as the window's Start would make it with these settings.
struct BatchSettings {
    std::int32_t deckSize = 50; // MinDeckSize to MaxDeckSize
    std::int32_t shuffles = 500; // 1 to LargestShuffleCount(deckSize)
    bool resetEachShuffle = true;
    GeneratorState start = SeededState(0); // where the program's generator starts
    std::optional<std::uint64_t> seed; // the seed `start` came from, if it came from one
};

// Runs the real RunExperiment through a BatchView, from `settings.start` (unless a test's
// source stands in for the program's generator). Setting `stopRequested` ends the run
// after the pass under way, and the results say it was stopped. `progress` hears the
// count of passes every BatchView::ProgressInterval passes.
RunResults RunBatch(const BatchSettings& settings, const std::atomic<bool>& stopRequested,
                    const std::function<void(std::int32_t passes)>& progress = {});
