// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "Deck.h"

#include "RandomSource.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

std::int32_t DeckSize = 50;

namespace {

// Runs `shuffle(deck, source)` with the program's random source. The program's own
// generator goes by its concrete type, as a local copy written back at the end, so
// that its draws inline and its state stays in registers instead of going through
// memory at every draw; a source put in its place for a test goes through the interface.
template <class Shuffle> void withRandomSource(Tdeck& deck, Shuffle shuffle)
{
    if (Xoshiro256Source* generator = ProgramGenerator()) {
        Xoshiro256Source local = *generator;
        shuffle(deck, local);
        *generator = local;
    } else {
        shuffle(deck, Random());
    }
}

} // namespace

void OldShuffle(Tdeck& deck)
{
    // The draw range is the program-wide deck size, not the length of the deck handed
    // in. The two always agree during a run; a mismatch is a programming error that
    // would index outside the deck, so it stops the program in every build type.
    if (DeckSize < 0 || static_cast<std::size_t>(DeckSize) != deck.size()) [[unlikely]] {
        std::fprintf(stderr, "OldShuffle: DeckSize %d differs from the deck's length %zu\n",
                     static_cast<int>(DeckSize), deck.size());
        std::abort();
    }
    withRandomSource(deck, [](Tdeck& cards, auto& random) {
        for (auto i = static_cast<std::ptrdiff_t>(cards.size()) - 1; i >= 0; --i) {
            const std::int32_t r = random.draw(DeckSize);
            std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(r)]);
        }
    });
}

void NewShuffle(Tdeck& deck)
{
    withRandomSource(deck, [](Tdeck& cards, auto& random) {
        for (auto i = static_cast<std::ptrdiff_t>(cards.size()) - 1; i >= 1; --i) {
            const std::int32_t r = random.draw(static_cast<std::int32_t>(i + 1));
            std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(r)]);
        }
    });
}
