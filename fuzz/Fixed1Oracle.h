// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Extended.h"

#include <cstddef>
#include <string>
#include <string_view>

// What FormatFixed1 should write, worked out afresh from "%<width>.1f"'s rules for the
// fuzzer to check it against; it shares no code with it. The separator's length in
// characters comes from the caller, so that no character counting is shared either.
//
// The value is read from its bits as the x87 unit reads an operand: an encoding the unit
// refuses (an exponent with the leading significand bit clear, or a pseudo-infinity) is
// not a number, and a denormal with that bit set keeps its value.
std::string ExpectedFixed1(Extended value, int width, std::string_view separator,
                           std::size_t separatorCharacters);
