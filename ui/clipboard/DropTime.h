// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The X time of the latest drop from another program. XDND asks a drop's target to request
// the data with the time of the drop message; a source may hand the data of several drops
// and tell them apart by it.

#include <cstdint>
#include <optional>

// Starts watching the program's X events for drop messages; once is enough, again is free.
// Called when a drag from another program enters a control, before its drop can come.
void WatchDropTimes();

// The time of the drop message that the drop being handled came with, taken once: none
// when no drop message came since the last one was taken, as for a drop that the program
// made itself (a test's, say), whose data is at hand.
std::optional<std::uint32_t> TakeDropTime();
