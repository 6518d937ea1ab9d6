// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "RunResults.h"

#include <string>
#include <string_view>

// The CSV's rows as tab-separated text for the clipboard's text/plain, with
// `decimalSeparator` in place of the point, so that a paste into a spreadsheet lands in
// cells as numbers of the user's locale. Lines end in LF.
void WriteTabSeparated(std::string& out, const RunResults& results,
                       std::string_view decimalSeparator);
