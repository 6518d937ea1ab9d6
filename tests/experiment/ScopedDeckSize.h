// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Deck.h"

#include <cstdint>

// Puts the program's DeckSize back when the scope ends, however it ends: a failed
// assertion returns early, and a deck size left behind would change every later test.
class ScopedDeckSize {
public:
    ScopedDeckSize() = default;
    explicit ScopedDeckSize(std::int32_t n) { DeckSize = n; }
    ~ScopedDeckSize() { DeckSize = saved_; }

    ScopedDeckSize(const ScopedDeckSize&) = delete;
    ScopedDeckSize& operator=(const ScopedDeckSize&) = delete;

private:
    std::int32_t saved_ = DeckSize;
};
