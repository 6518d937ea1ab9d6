// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ProgressLine.h"

#include <gtest/gtest.h>

namespace {

// Compares ProgressLine with whole expected lines, from a run not yet begun to one whose time left
// hits the cap.
TEST(ProgressLineTest, ShowsTheShareTheRateAndTheTimeLeft)
{
    struct Case {
        std::int32_t done, total;
        double seconds;
        const char* line;
    };
    // The bar has 28 cells, and cells and percent round down: 999 of 1000 fills 27 and shows 99%.
    // Time left rounds up: 41,107,522 shuffles at 1,250,000 a second take 32.9 s, shown as 0:33.
    // With nothing done there is no rate to show.
    const Case cases[] = {
        {0, 1000, 0.0, "[............................]   0%"},
        {0, 1000, 0.5, "[............................]   0%"},
        {250, 1000, 0.5, "[#######.....................]  25%  500 shuffles/s  0:02 left"},
        {999, 1000, 9.99, "[###########################.]  99%  100 shuffles/s  0:01 left"},
        {1000, 1000, 2.0, "[############################] 100%  500 shuffles/s  0:00 left"},
        // An hour and more; the rate of a long run of a big deck.
        {1'000'000, 42'107'522, 0.8,
         "[............................]   2%  1250000 shuffles/s  0:33 left"},
        {1000, 42'107'522, 1.0,
         "[............................]   0%  1000 shuffles/s  11:41:47 left"},
        {1, 42'107'522, 0.25,
         "[............................]   0%  4 shuffles/s  "
         "99:59:59 left"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressLine(c.done, c.total, c.seconds), c.line)
            << c.done << " of " << c.total << " in " << c.seconds << " s";
}

} // namespace
