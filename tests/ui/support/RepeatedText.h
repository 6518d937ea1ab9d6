// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// `piece` again and again, cut to exactly `length` characters: the long texts of the
// paste and layout tests.
inline QString repeated(const QString& piece, qsizetype length)
{
    return piece.repeated(length / piece.size() + 1).left(length);
}
