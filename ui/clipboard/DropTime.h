#pragma once

// The X time of the latest drop from another program. XDND asks a drop's target to request
// the data with the time of the drop message; a source may hand the data of several drops
// and tell them apart by it.

#include <cstdint>

// Starts watching the program's X events for drop messages; once is enough, again is free.
// Called when a drag from another program enters a control, before its drop can come.
void WatchDropTimes();

// The time of the latest drop message, or 0 (the server's current time) before any.
std::uint32_t LatestDropTime();
