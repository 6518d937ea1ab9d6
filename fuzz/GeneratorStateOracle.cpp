// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "GeneratorStateOracle.h"

namespace {

// Turns the hexadecimal text of a generator state into its words, one digit at a time. A digit's
// value is its index in either of two tables, and -1 makes the caller refuse the text. Length is
// checked before anything else, so a digit's place alone tells where it belongs.
int digitValue(char c)
{
    const std::string_view lower = "0123456789abcdef";
    const std::string_view upper = "0123456789ABCDEF";
    for (int k = 0; k < 16; ++k)
        if (c == lower[static_cast<std::size_t>(k)] || c == upper[static_cast<std::size_t>(k)])
            return k;
    return -1;
}

} // namespace

std::optional<GeneratorState> ExpectedGeneratorState(std::string_view text)
{
    if (text.size() != 64 && text.size() != 72)
        return std::nullopt;
    GeneratorState state;
    std::uint64_t spare = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit < 0)
            return std::nullopt;
        // Digits 0 to 15 build words[0], 16 to 31 words[1] and so on; those from 64 build the
        // spare.
        std::uint64_t& value = i < 64 ? state.words[i / 16] : spare;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    if ((state.words[0] | state.words[1] | state.words[2] | state.words[3]) == 0)
        return std::nullopt;
    if (text.size() == 72)
        state.spare = static_cast<std::uint32_t>(spare);
    return state;
}
