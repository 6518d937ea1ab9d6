// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExactTheory.h"

#include "ExactShuffle.h"

ExactTheory::ExactTheory(std::int32_t n)
    : Old(ExactOldShuffle(n))
    , New(ExactNewShuffle(n))
{
}
