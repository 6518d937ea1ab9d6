// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "RunResults.h"

#include <optional>
#include <string>

// The command line that repeats what a run reached, value for value: a batch run of its
// deck size, of the shuffles it made, with its reset option, from where the generator
// stood at its start, e.g.
//   card-shuffling-experiment --batch --deck-size 52 --shuffles 1000 --generator-state 6e78…
// None when the run made no pass or its generator's state is not known.
std::optional<std::string> RepeatCommand(const RunResults& results);
