// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

// A chart axis refused a range, e.g. a maximum below its minimum. The text is the one
// shown to the user (the window adds a full stop).
class AxisRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
