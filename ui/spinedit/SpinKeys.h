// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>
#include <QLocale>

class QKeyEvent;

// The locale's decimal separator as one character: the first of its decimal point, or
// a point when the locale gives none. The field accepts it, and the window writes it
// into the run's numbers.
QChar LocaleDecimalPoint(const QLocale& locale = QLocale());

// Whether a numeric field refuses this key press. A key that types characters passes only
// when every character is an ASCII digit, "+", "-" or the given decimal separator; Enter
// and Return are always refused; keys that type nothing or only control characters
// (Backspace, Delete, cursor movement, Ctrl shortcuts) pass.
bool IsRefusedSpinKey(const QKeyEvent& event, QChar decimalPoint);
