#pragma once

#include <QChar>

class QKeyEvent;

// Whether a numeric field refuses this key press. A key that types characters passes only
// when every character is an ASCII digit, "+", "-" or the given decimal separator; Enter
// and Return are always refused; keys that type nothing or only control characters
// (Backspace, Delete, cursor movement, Ctrl shortcuts) pass.
bool IsRefusedSpinKey(const QKeyEvent& event, QChar decimalPoint);
