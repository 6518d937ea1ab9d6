// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// What main() does with its arguments before anything else: --help, --version, --batch and
// bad arguments are answered here with a QCoreApplication at most, so they need no display
// and load no platform plugin, and the exit status is returned. For the window nothing is
// returned, once a --seed or --generator-state has fixed where the random source starts.
std::optional<int> RunCommandLine(int& argc, char** argv);
