// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PositionTally.h"

#include "DeckSizeCheck.h"

// Hands every pass to both methods' counts and to the depths together, so that the three stay in
// step.
void PositionTally::start(std::int32_t n)
{
    CheckDeckSize(n);
    Old.start(n);
    New.start(n);
    Depths.start();
}

void PositionTally::add(const Tdeck& oldDeck, const Tdeck& newDeck, bool fromOrderedDeck)
{
    Old.add(oldDeck);
    New.add(newDeck);
    Depths.add(fromOrderedDeck);
}
