// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Fuzzes the reader of shuffled decks, and the tested shuffle's counting, against
// ExpectedPermutations. The first byte sets how many bytes each refill hands over (1 to
// 255, or all that fit for 0), so that lines fall across refills everywhere.

#include "PermutationsOracle.h"
#include "TestedShuffleRun.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Gives the same bytes to the reader, through RunTestedShuffle, and to the model, then compares
// what they make of them. Errors come first, by presence, kind and line; without one, the decks,
// the deck size and the counts follow. The first difference ends in mismatch, which prints both
// values and aborts, so that the fuzzer records the input.
[[noreturn]] void mismatch(const char* what, long long got, long long expected)
{
    std::fprintf(stderr, "permutations_fuzzer: %s: reader %lld, model %lld\n", what, got, expected);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // A block of 0 would never hand over a byte, so that value is free to mean the largest one.
    const std::size_t block = data[0] == 0 ? PermutationReader::BlockSize : data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    std::size_t at = 0;
    PermutationReader reader([&](std::span<char> into) -> std::optional<std::size_t> {
        // With a block of 3 and 7 bytes of input, roomy refills give 3, 3 and 1 bytes, then 0 from
        // there on.
        const std::size_t n = std::min({into.size(), block, input.size() - at});
        std::memcpy(into.data(), input.data() + at, n);
        at += n;
        return n;
    });
    const std::atomic<bool> neverStop{false};
    const TestedShuffleOutcome outcome = RunTestedShuffle(reader, "-", neverStop);
    const ExpectedDecks expected = ExpectedPermutations(input);

    if (outcome.error.has_value() != expected.error.has_value())
        mismatch("an error", outcome.error.has_value(), expected.error.has_value());
    // Both sides have an error here, so *expected.error holds a value.
    if (outcome.error) {
        if (outcome.error->kind != *expected.error)
            mismatch("the error's kind", static_cast<int>(outcome.error->kind),
                     static_cast<int>(*expected.error));
        if (outcome.error->line != expected.errorLine)
            mismatch("the error's line", outcome.error->line, expected.errorLine);
        // The model has no wording to compare, so only the length is held to 1 to 200; the 1
        // printed as the model's value is just the lower bound.
        if (outcome.error->message.empty() || outcome.error->message.size() > 200)
            mismatch("the message's length", static_cast<long long>(outcome.error->message.size()),
                     1);
        return 0;
    }
    const PositionCounts& counts = outcome.results.tested->counts;
    if (outcome.results.shufflesDone != expected.decks)
        mismatch("decks", outcome.results.shufflesDone, expected.decks);
    // This must come before the loop, which takes its bounds from one side and its index from the
    // other.
    if (counts.deckSize() != expected.deckSize)
        mismatch("deck size", counts.deckSize(), expected.deckSize);
    for (std::int32_t position = 0; position < counts.deckSize(); ++position)
        for (std::int32_t card = 0; card < counts.deckSize(); ++card) {
            // One row per position: with 3 cards, position 1 and card 2 are at 1 * 3 + 2 = 5.
            const std::int64_t model
                = expected.counts[static_cast<std::size_t>(position * expected.deckSize + card)];
            if (counts.count(position, card) != model)
                mismatch("a count", counts.count(position, card), model);
        }
    return 0;
}
