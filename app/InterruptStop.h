// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <atomic>

// Ctrl+C during a batch run: the first sets the flag this returns, which the run reads
// once a pass, so it stops after the shuffle under way and its results are still
// written; the second ends the program at once, as Ctrl+C ordinarily does.
// With `interruptReads`, a read that is waiting for input returns (EINTR) at the first
// Ctrl+C instead of waiting on: a stream of decks may be idle when it comes.
const std::atomic<bool>& StopOnInterrupt(bool interruptReads = false);
