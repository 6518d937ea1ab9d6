// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The shortest text that reads back as the same double ("0.1", "24.5", "1e-05"), with a
// point whatever the locale: std::to_chars.
std::string RoundTripText(double value);
