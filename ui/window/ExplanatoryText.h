// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// The explanatory text beside the chart, one entry per line. Several lines end with a
// blank that belongs to the line.
QStringList ExplanatoryText();
