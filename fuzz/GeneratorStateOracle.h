// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "GeneratorState.h"

#include <optional>
#include <string_view>

// What ParseGeneratorState must make of a text, worked out from the rules alone: 64 or 72
// characters, each a hexadecimal digit of either case; four 16-digit words, most
// significant digit first, then an 8-digit spare; not all four words zero.
std::optional<GeneratorState> ExpectedGeneratorState(std::string_view text);
