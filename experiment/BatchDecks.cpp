// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "BatchDecks.h"

#include "RandomSource.h"

#include <numeric>

// Replays a run's shuffles without its statistics, handing both decks to the callback after each
// pass.
void ForEachBatchPass(const BatchSettings& settings,
                      const std::function<void(const Tdeck& oldDeck, const Tdeck& newDeck)>& pass)
{
    // With no program generator there is nothing to restore, and settings.start has no effect.
    if (Xoshiro256Source* generator = ProgramGenerator())
        generator->restore(settings.start);
    DeckSize = settings.deckSize;
    Tdeck oldDeck(static_cast<std::size_t>(settings.deckSize));
    Tdeck newDeck(oldDeck.size());
    std::iota(oldDeck.begin(), oldDeck.end(), 0);
    std::iota(newDeck.begin(), newDeck.end(), 0);
    for (std::int32_t done = 0; done < settings.shuffles; ++done) {
        // Without the reset, each pass shuffles on from the order the previous one left.
        if (settings.resetEachShuffle) {
            std::iota(oldDeck.begin(), oldDeck.end(), 0);
            std::iota(newDeck.begin(), newDeck.end(), 0);
        }
        // The run's order: the old shuffle draws first.
        OldShuffle(oldDeck);
        NewShuffle(newDeck);
        // These are the working decks, changed again by the next pass: a callback must copy what
        // it keeps.
        pass(oldDeck, newDeck);
    }
}
