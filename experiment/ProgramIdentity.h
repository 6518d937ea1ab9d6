// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// The name the program is installed and started as, and its version (the project's).
inline constexpr std::string_view ProgramName = "card-shuffling-experiment";
std::string_view ProgramVersion();
