// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// An axis label in the "#,##0.###" style: the whole part with its digits grouped in
// threes, at least one digit, and up to three decimals without trailing zeros. A value
// that rounds to zero is written without a minus sign.
std::string formatAxisLabel(double value, std::string_view groupSeparator = ",",
                            std::string_view decimalSeparator = ".");
