// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>

#include <string>

// The separator a run writes into its numbers: the first character of the locale's
// decimal point, as UTF-8, or "." when the locale gives none.
std::string DecimalSeparator(const QLocale& locale = QLocale());
