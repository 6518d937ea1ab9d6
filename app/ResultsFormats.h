// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandLine.h"
#include "RunResults.h"

#include <string>

// The results in the format --format asks for; the text with the window's decimal
// separator.
std::string FormattedResults(const RunResults& results, ResultsFormat format);

// The status of a program that Ctrl+C (SIGINT) ended, as a shell reports it.
inline constexpr int StoppedStatus = 128 + 2;
