// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>

// The progress bar on standard error, only when that is a terminal and the run will take
// more than about a second: the first estimate is made a fifth of a second in.
class TerminalProgress {
public:
    explicit TerminalProgress(std::int32_t total);
    ~TerminalProgress() { finish(); }
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void update(std::int32_t done);
    // Clears the bar, if one is shown.
    void finish();

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Undecided, Shown, Off };

    std::int32_t total_;
    State state_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point drawn_{};
};
