// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PermutationReader.h"

#include <algorithm>
#include <cstring>
#include <string>

// A reader over text held in memory, handed over at most `blockLimit` bytes a read, so
// that lines and line ends fall across the reader's refills.
inline PermutationReader ReaderOver(const std::string& text, std::size_t blockLimit = 1 << 20)
{
    return PermutationReader([text, blockLimit, at = std::size_t{0}](
                                 std::span<char> into) mutable -> std::optional<std::size_t> {
        const std::size_t n = std::min({into.size(), blockLimit, text.size() - at});
        std::memcpy(into.data(), text.data() + at, n);
        at += n;
        return n;
    });
}
