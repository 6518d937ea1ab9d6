// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Deck.h"
#include "GeneratorState.h"
#include "PositionTally.h"

#include <cstdint>
#include <optional>
#include <string>

class ExperimentView;

// The four arrays a run works on and its tally of where the cards landed, owned by the
// window for its whole life, and where the program's generator stood at the run's start,
// which repeats the run (none while a test's source stands in for it).
struct ExperimentArrays {
    Tdeck NewDeck;
    Tdeck OldDeck;
    Tdeck NewSums;
    Tdeck OldSums;
    std::optional<GeneratorState> generatorAtStart;
    // Where every pass left each card, for the position × card matrix.
    PositionTally Tally;
};

// One whole experiment, from the Start click to its end: prepares the arrays, then
// makes passes until the shuffle target is reached or the stop flag is set. Returns
// when the run has ended. An AxisRangeError from setting the chart's maximum ends it
// during the preparation and reaches the caller. `decimalSeparator` goes into every
// number with a fraction.
void RunExperiment(ExperimentView& view, ExperimentArrays& arrays,
                   const std::string& decimalSeparator);

// Whether one more pass keeps the count and every per-position sum within 32 bits. The
// shuffle target can read far above the field's limit while the user types, so the run
// ends before a pass that would overflow.
bool NextPassFits(std::int32_t shuffleCount, std::int32_t deckSize);

// The most passes a run of a `deckSize`-card deck can make: NextPassFits holds for every
// count below it. deckSize from MinDeckSize to MaxDeckSize.
std::int32_t LargestShuffleCount(std::int32_t deckSize);
