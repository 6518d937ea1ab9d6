// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a spin field's text should convert to, worked out afresh from the field's rules for
// the fuzzer to check ParseSpinText against; it shares no code with it.
std::optional<std::int32_t> ExpectedSpinValue(std::u16string_view text);
