// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TerminalProgress.h"

#include "ProgressLine.h"

#include <cstdio>
#include <unistd.h>

namespace {
constexpr std::chrono::milliseconds EstimateAfter{200};
constexpr std::chrono::milliseconds ShowAbove{1000};
constexpr std::chrono::milliseconds RedrawEvery{100};
} // namespace

TerminalProgress::TerminalProgress(std::int32_t total)
    : total_(total)
    , state_(isatty(STDERR_FILENO) == 1 ? State::Undecided : State::Off)
{
}

void TerminalProgress::update(std::int32_t done)
{
    // With nothing done yet there is no rate to project from, and done is the divisor below.
    if (state_ == State::Off || done <= 0)
        return;
    const Clock::time_point now = Clock::now();
    const auto elapsed = now - start_;
    if (state_ == State::Undecided) {
        if (elapsed < EstimateAfter)
            return;
        // Projects the whole run's time from the share done: 250 of 1000 after 200 ms gives 800 ms
        // and the bar stays off, 100 of 1000 gives 2000 ms and it shows. The choice is made once.
        const auto expected = elapsed * (static_cast<double>(total_) / done);
        state_ = expected > ShowAbove ? State::Shown : State::Off;
        if (state_ == State::Off)
            return;
    }
    // Holds redraws to about ten a second, however often update() is called.
    if (now - drawn_ < RedrawEvery)
        return;
    drawn_ = now;
    const std::string line = ProgressLine(done, total_,
                                          std::chrono::duration<double>(elapsed).count());
    // At the line's start, and the rest of the old line cleared.
    std::fprintf(stderr, "\r%s\033[K", line.c_str());
    std::fflush(stderr);
}

void TerminalProgress::finish()
{
    if (state_ != State::Shown)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    // Makes the destructor's later call do nothing and keeps a late update() from drawing the bar
    // again.
    state_ = State::Off;
}
