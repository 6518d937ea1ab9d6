// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ShuffleDepths.h"

#include <algorithm>

// Keeps a histogram of pass depths, which add fills and passesAt reads.
void ShuffleDepths::start()
{
    passes_ = 0;
    depth_ = 0;
    passesAt_.fill(0);
}

void ShuffleDepths::add(bool fromOrderedDeck)
{
    // From depth 0 the first pass lands on 1 whatever the flag says.
    depth_ = fromOrderedDeck ? 1 : std::min(depth_ + 1, Deepest);
    ++passesAt_[static_cast<std::size_t>(depth_)];
    ++passes_;
}

std::int32_t ShuffleDepths::passesAt(std::int32_t depth) const
{
    return depth < 1 || depth > Deepest ? 0 : passesAt_[static_cast<std::size_t>(depth)];
}
