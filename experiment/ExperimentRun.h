#pragma once

#include "Deck.h"
#include "PositionTally.h"

#include <cstdint>
#include <string>

class ExperimentView;

// The four arrays a run works on and its tally of where the cards landed, owned by the
// window for its whole life.
struct ExperimentArrays {
    Tdeck NewDeck;
    Tdeck OldDeck;
    Tdeck NewSums;
    Tdeck OldSums;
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
