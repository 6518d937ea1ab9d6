// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SpinKeys.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// Qt's line edit inserts no text for Ctrl or Ctrl+Shift combinations, so they are commands.
bool IsCommandChord(Qt::KeyboardModifiers modifiers)
{
    // Ctrl with a keypad key counts as plain Ctrl. Ctrl+Alt, which AltGr can arrive as, does not
    // match, so the characters it types are still checked.
    modifiers &= ~Qt::KeypadModifier;
    return modifiers == Qt::ControlModifier
        || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
}

bool IsAcceptedCharacter(QChar c, QChar decimalPoint)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == decimalPoint;
}

} // namespace

QChar LocaleDecimalPoint(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

bool IsRefusedSpinKey(const QKeyEvent& event, QChar decimalPoint)
{
    // Tested first, because the text of these keys is a control character, which would pass below.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return true;

    const QString text = event.text();
    // Empty text gives false here, so cursor and modifier keys pass.
    const bool typesCharacters = !IsCommandChord(event.modifiers())
        && std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() != QChar::Other_Control; });
    if (!typesCharacters)
        return false;
    // One bad character refuses the whole press: "1a" is refused although "1" alone passes.
    return !std::all_of(text.cbegin(), text.cend(),
                        [decimalPoint](QChar c) { return IsAcceptedCharacter(c, decimalPoint); });
}
