// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

// The one-line progress bar of a long batch run, e.g.
//   [#########...................]  31%  1503227 shuffles/s  0:21 left
// `done` of `total` passes after `elapsedSeconds`; the rate and the time left are left
// out until there is a pass to reckon them from.
std::string ProgressLine(std::int32_t done, std::int32_t total, double elapsedSeconds);
