// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "RunResults.h"

#include <iosfwd>
#include <string>

// The run as JSON (UTF-8, '.' decimals whatever the locale), as docs/results.schema.json
// describes it: the program and its version, the deck size, shuffles done and asked, the
// reset option, whether the run was stopped, the expected mean, for each method its
// averages, deviation sum and significance figure, and what repeats the run. Doubles are
// in the shortest form that reads back the same; what is not known is null. Decks read
// from another program are written instead as the program, version, deck size, shuffles
// done, whether the reading was stopped, the expected mean and `tested`: the source, the
// lines read, the averages, deviation sum and its figure, the position × card counts and
// their table's test.
void WriteJson(std::string& out, const RunResults& results);
void WriteJson(std::ostream& out, const RunResults& results);
