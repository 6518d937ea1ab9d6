// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "GeneratorState.h"

#include <algorithm>
#include <charconv>

namespace {

// Converts a generator's state to fixed-width hexadecimal text and back. No separators are needed,
// because each word's place follows from its index and the total length alone says whether a spare
// is present. Formatting and parsing share the three width constants, so a change to one keeps
// both sides in step. Parsing fills a local state and hands it out only after every check has
// passed.
constexpr std::size_t WordDigits = 16;
constexpr std::size_t SpareDigits = 8;
constexpr std::size_t WordsDigits = 4 * WordDigits;

void appendHex(std::string& text, std::uint64_t value, std::size_t digits)
{
    constexpr char hexDigits[] = "0123456789abcdef";
    // Testing k before decrementing it lets the unsigned counter stop after digit 0; 0x1a over 8
    // digits gives "0000001a".
    for (std::size_t k = digits; k-- > 0;)
        text.push_back(hexDigits[(value >> (4 * k)) & 0xFU]);
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Exactly `digits` hexadecimal digits; from_chars alone would also take a sign or a
// shorter number.
template <class Unsigned> bool readHex(std::string_view digits, Unsigned& value)
{
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return false;
    // At most 16 digits reach a 64-bit value and 8 a 32-bit one, so the number cannot overflow.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              16);
    return error == std::errc() && end == digits.data() + digits.size();
}

} // namespace

std::string FormatGeneratorState(const GeneratorState& state)
{
    std::string text;
    text.reserve(WordsDigits + SpareDigits);
    for (const std::uint64_t word : state.words)
        appendHex(text, word, WordDigits);
    // A spare of zero is still written, as "00000000", and so stays distinct from no spare.
    if (state.spare)
        appendHex(text, *state.spare, SpareDigits);
    return text;
}

std::optional<GeneratorState> ParseGeneratorState(std::string_view text)
{
    if (text.size() != WordsDigits && text.size() != WordsDigits + SpareDigits)
        return std::nullopt;
    GeneratorState state;
    for (std::size_t k = 0; k < state.words.size(); ++k)
        if (!readHex(text.substr(k * WordDigits, WordDigits), state.words[k]))
            return std::nullopt;
    if (std::all_of(state.words.begin(), state.words.end(), [](std::uint64_t w) { return w == 0; }))
        return std::nullopt;
    if (text.size() > WordsDigits) {
        std::uint32_t spare = 0;
        if (!readHex(text.substr(WordsDigits), spare))
            return std::nullopt;
        state.spare = spare;
    }
    return state;
}
