// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "BatchExperiment.h"
#include "Deck.h"

#include <functional>

// Every pass of the batch run that `settings` describes, as its two decks stand after the
// pass: the same draws as RunBatch makes, in the same order, from the program's
// generator at `settings.start`. For writing a run's shuffles out as lines of cards, to
// test them as another program's. Sets DeckSize, as a run does.
void ForEachBatchPass(const BatchSettings& settings,
                      const std::function<void(const Tdeck& oldDeck, const Tdeck& newDeck)>& pass);
