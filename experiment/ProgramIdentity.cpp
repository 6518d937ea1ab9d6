// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ProgramIdentity.h"

std::string_view ProgramVersion()
{
    return CARDSHUFFLE_VERSION;
}
