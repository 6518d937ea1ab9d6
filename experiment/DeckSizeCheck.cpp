// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "DeckSizeCheck.h"

#include "Deck.h"

#include <stdexcept>
#include <string>

// Accepts both limits themselves, so 2 and 52 return silently, while 1 and 53 throw with the
// rejected value and the range in the message.
void CheckDeckSize(std::int32_t n)
{
    if (n < MinDeckSize || n > MaxDeckSize)
        throw std::out_of_range("Deck size " + std::to_string(n) + " is not from "
                                + std::to_string(MinDeckSize) + " to "
                                + std::to_string(MaxDeckSize));
}
