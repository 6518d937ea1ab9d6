// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "InterruptStop.h"

#include <csignal>

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set in a signal handler");

void onInterrupt(int)
{
    interrupted.store(true, std::memory_order_relaxed);
}

} // namespace

const std::atomic<bool>& StopOnInterrupt(bool interruptReads)
{
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // Back to the default after the first: the second Ctrl+C ends the program.
    action.sa_flags = interruptReads ? SA_RESETHAND : SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    return interrupted;
}
