#pragma once

#include <atomic>

// Ctrl+C during a batch run: the first sets the flag this returns, which the run reads
// once a pass, so it stops after the shuffle under way and its results are still
// written; the second ends the program at once, as Ctrl+C ordinarily does.
const std::atomic<bool>& StopOnInterrupt();
