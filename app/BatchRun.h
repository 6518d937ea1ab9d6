// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandLine.h"

// A --batch run to its end: Ctrl+C handled, the progress bar, the results written in the
// format asked. Returns the exit status: 0, 1 when the output could not be written, 130
// when Ctrl+C stopped the run (what it reached is written all the same).
int RunBatchRequest(const CommandLineRequest& request);
