// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "BatchView.h"

#include <utility>

// Holds a batch run's settings and turns the run's processEvents calls into occasional progress
// reports by counting down.
BatchView::BatchView(std::int32_t deckSize, std::int32_t shuffles, bool reset,
                     const std::atomic<bool>& stopRequested,
                     std::function<void(std::int32_t passes)> progress)
    : deckSize_(deckSize)
    , shuffles_(shuffles)
    , reset_(reset)
    , stopRequested_(stopRequested)
    , progress_(std::move(progress))
{
}

void BatchView::processEvents()
{
    if (--untilProgress_ > 0)
        return;
    // Rearmed even when no callback was given, so the countdown keeps its rhythm either way.
    untilProgress_ = ProgressInterval;
    if (progress_)
        progress_(lastPass_.passes);
}
