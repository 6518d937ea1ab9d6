// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Fuzzes the spin field's text conversion against ExpectedSpinValue.
//
// The input is read as UTF-8 so that seeds stay readable, but leniently: a surrogate
// written in three bytes becomes that lone unit and a byte that starts no sequence is
// taken as U+0000 to U+00FF, so every UTF-16 text can be reached.

#include "SpinText.h"
#include "SpinTextOracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::u16string DecodeLeniently(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t lead = data[i];
        const std::size_t length = lead >= 0xF0 && lead <= 0xF7 ? 4
            : lead >= 0xE0 && lead <= 0xEF                      ? 3
            : lead >= 0xC0 && lead <= 0xDF                      ? 2
                                                                : 1;
        bool whole = length > 1 && i + length <= size;
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (data[i + k] & 0xC0U) == 0x80U;
        if (!whole) {
            text.push_back(static_cast<char16_t>(lead));
            ++i;
            continue;
        }
        std::uint32_t point = lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length; ++k)
            point = (point << 6U) | (data[i + k] & 0x3FU);
        if (point > 0xFFFF) {
            point = (point - 0x10000) & 0xFFFFFU;
            text.push_back(static_cast<char16_t>(0xD800U + (point >> 10U)));
            text.push_back(static_cast<char16_t>(0xDC00U + (point & 0x3FFU)));
        } else {
            text.push_back(static_cast<char16_t>(point));
        }
        i += length;
    }
    return text;
}

void PrintResult(const char* who, std::optional<std::int32_t> value)
{
    if (value)
        std::fprintf(stderr, "%s: %ld\n", who, static_cast<long>(*value));
    else
        std::fprintf(stderr, "%s: no value\n", who);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = DecodeLeniently(data, size);
    const std::optional<std::int32_t> actual = ParseSpinText(text);
    const std::optional<std::int32_t> expected = ExpectedSpinValue(text);
    if (actual != expected) {
        std::fprintf(stderr, "ParseSpinText mismatch on the UTF-16 units:");
        for (const char16_t unit : text)
            std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
        std::fprintf(stderr, "\n");
        PrintResult("ParseSpinText", actual);
        PrintResult("expected     ", expected);
        std::abort();
    }
    return 0;
}
