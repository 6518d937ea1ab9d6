// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Converts a spin field's text to a 32-bit signed integer, or nothing when the text is no
// number. Accepted: optional leading blanks (U+0020), an optional "+" or "-", then either
// ASCII decimal digits or a hexadecimal number after a "$", "x" or "0x" prefix (letters in
// either case), and nothing after the digits. The sign may stand before a hexadecimal
// prefix ("-$10" is -16); the signed result must lie in the 32-bit range, so "$7FFFFFFF"
// and "-$80000000" convert and "$80000000" does not. Needs no toolkit.
std::optional<std::int32_t> ParseSpinText(std::u16string_view text);
