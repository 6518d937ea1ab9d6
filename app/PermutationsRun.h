// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandLine.h"

// --batch --permutations: another program's decks read to their end (or Ctrl+C), their
// figures written in the format asked. Returns the exit status: 0; 2 when the input holds
// a line that is not a deck, or no deck at all; 1 when the input cannot be read or the
// output cannot be written; 130 when Ctrl+C stopped the reading (what was read is written).
int RunPermutationsRequest(const CommandLineRequest& request);
