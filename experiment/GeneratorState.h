// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where the program's generator stands: its four state words and, when the last 64-bit
// output has served only one 32-bit draw, the half still unused. From it the generator
// goes on exactly as it would have, so it is what a run records to be repeated.
struct GeneratorState {
    std::array<std::uint64_t, 4> words{};
    std::optional<std::uint32_t> spare;

    friend bool operator==(const GeneratorState&, const GeneratorState&) = default;
};

// As text: the four words as 16 lower-case hexadecimal digits each, most significant
// first, then the spare's 8 digits when there is one; 64 or 72 digits in all.
std::string FormatGeneratorState(const GeneratorState& state);

// The text FormatGeneratorState makes, upper-case digits allowed; nothing else is read.
// No value for any other text, or for four zero words, from which the generator would
// only ever yield zero.
std::optional<GeneratorState> ParseGeneratorState(std::string_view text);
