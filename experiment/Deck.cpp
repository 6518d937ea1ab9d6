#include "Deck.h"

#include "RandomSource.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

std::int32_t DeckSize = 50;

namespace {

// The loops are written once for any source. The program's own generator is passed
// by its concrete type, as a local copy written back at the end, so that its draws
// inline and its state stays in registers instead of going through memory every draw.
template <class Source>
void oldShuffleWith(Tdeck& deck, Source& random)
{
    for (auto i = static_cast<std::ptrdiff_t>(deck.size()) - 1; i >= 0; --i) {
        const std::int32_t r = random.draw(DeckSize);
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(r)]);
    }
}

template <class Source>
void newShuffleWith(Tdeck& deck, Source& random)
{
    for (auto i = static_cast<std::ptrdiff_t>(deck.size()) - 1; i >= 1; --i) {
        const std::int32_t r = random.draw(static_cast<std::int32_t>(i + 1));
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(r)]);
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
    if (Xoshiro256Source* generator = ProgramGenerator()) {
        Xoshiro256Source local = *generator;
        oldShuffleWith(deck, local);
        *generator = local;
    } else {
        oldShuffleWith(deck, Random());
    }
}

void NewShuffle(Tdeck& deck)
{
    if (Xoshiro256Source* generator = ProgramGenerator()) {
        Xoshiro256Source local = *generator;
        newShuffleWith(deck, local);
        *generator = local;
    } else {
        newShuffleWith(deck, Random());
    }
}
