// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PermutationReader.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What a stream of decks should read as, worked out from the rules on the whole input at
// once (split into lines, then at commas, then at blanks), with no buffer, no refills and
// none of the reader's code: either the counts of every card at every position, or the
// first error's kind and line.
struct ExpectedDecks {
    std::int32_t deckSize = 0;
    std::int64_t decks = 0;
    std::vector<std::int64_t> counts; // counts[position * deckSize + card]
    std::optional<PermutationError::Kind> error;
    std::int64_t errorLine = 0;
};

ExpectedDecks ExpectedPermutations(std::string_view input);
