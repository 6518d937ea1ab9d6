// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "RunResults.h"

#include <iosfwd>
#include <string>

// The chart's values as CSV (RFC 4180: CRLF after every record, the header included;
// UTF-8, '.' decimals whatever the locale):
//   position,old_average,new_average,expected_mean
//   0,25.37,24.91,25.5
// one row per deck position from 0, each value in the shortest form that reads back as
// the same double. Before the first pass there is the header alone. Decks read from
// another program have one column of averages: position,tested_average,expected_mean.
void WriteCsv(std::string& out, const RunResults& results);
void WriteCsv(std::ostream& out, const RunResults& results);
