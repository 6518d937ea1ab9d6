// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Many seeded shuffles of ten cards, counted as a run counts them, against the exact
// tables: they must agree as chance allows, and show the naive shuffle's pattern.
#include "Deck.h"
#include "ExactShuffle.h"
#include "PositionCounts.h"
#include "RandomSource.h"
#include "ScopedDeckSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

constexpr std::int32_t n = 10;
constexpr std::int32_t shuffles = 1'000'000;

struct Agreement {
    double largestZ = 0; // the largest |observed - expected| in standard errors
    double chiSquare = 0; // Σ (observed - expected)² / expected over the N² cells
};

// Each cell's count is binomial over the shuffles, so its standard error is
// sqrt(k P (1 - P)), and the chi-square sum has the mean Σ (1 - P) = N² - N.
Agreement compare(const PositionCounts& observed, const PositionProbabilities& exact)
{
    Agreement agreement;
    const double k = observed.passes();
    for (std::int32_t i = 0; i < n; ++i)
        for (std::int32_t v = 0; v < n; ++v) {
            const double p = exact.at(i, v);
            const double difference = observed.count(i, v) - k * p;
            agreement.largestZ = std::max(agreement.largestZ,
                                          std::abs(difference) / std::sqrt(k * p * (1 - p)));
            agreement.chiSquare += difference * difference / (k * p);
        }
    return agreement;
}

PositionCounts countShuffles(void (*shuffle)(Tdeck&), std::uint64_t seed)
{
    Xoshiro256Source generator(seed);
    ScopedRandomSource scoped(generator);
    PositionCounts counts;
    counts.start(n);
    Tdeck deck(n);
    for (std::int32_t pass = 0; pass < shuffles; ++pass) {
        std::iota(deck.begin(), deck.end(), 0);
        shuffle(deck);
        counts.add(deck);
    }
    return counts;
}

class ObservedAgainstExactTest : public ::testing::Test {
private:
    ScopedDeckSize deckSize_{n};
};

// Seeded, so it cannot flake. A correct table leaves every |z| below 5 and the chi-square
// sum near its mean of 90 (were the cells independent, its spread would be about 13); a
// table that missed the bias by a tenth of it would put some cell about 9 standard
// errors off.
TEST_F(ObservedAgainstExactTest, AMillionShufflesSitWithinChanceOfTheExactTables)
{
    struct Method {
        const char* name;
        void (*shuffle)(Tdeck&);
        PositionProbabilities exact;
        std::uint64_t seed;
    };
    for (const Method& method : {Method{"old", OldShuffle, ExactOldShuffle(n), 20240611},
                                 Method{"new", NewShuffle, ExactNewShuffle(n), 20240612}}) {
        const PositionCounts observed = countShuffles(method.shuffle, method.seed);
        const Agreement agreement = compare(observed, method.exact);
        std::printf("%s shuffle, N = %d, %d shuffles: largest |z| %.2f, chi-square %.1f "
                    "(mean %d)\n",
                    method.name, n, shuffles, agreement.largestZ, agreement.chiSquare, n * n - n);
        EXPECT_LT(agreement.largestZ, 5.0) << method.name;
        EXPECT_LT(agreement.chiSquare, 90 + 6 * 13.4) << method.name;
        EXPECT_GT(agreement.chiSquare, 90 - 6 * 13.4) << method.name;
    }
}

// The naive shuffle's pattern, in the counts themselves: card v one place after its own
// 1.2 to 1.3 times as often as 1/N (1.18 in the middle), at its own place 0.86 to 0.94
// times; the bounds leave five standard errors (0.015) beyond the exact extremes.
TEST_F(ObservedAgainstExactTest, TheNaiveShufflesCountsShowItsPattern)
{
    const PositionCounts observed = countShuffles(OldShuffle, 77);
    const PositionCounts fair = countShuffles(NewShuffle, 78);
    for (std::int32_t v = 0; v + 1 < n; ++v) {
        const double nextPlace = observed.frequency(v + 1, v) * n;
        EXPECT_GT(nextPlace, 1.165) << "card " << v;
        EXPECT_LT(nextPlace, 1.305) << "card " << v;
        EXPECT_NEAR(fair.frequency(v + 1, v) * n, 1.0, 0.015) << "card " << v;
    }
    for (std::int32_t v = 1; v + 1 < n; ++v) {
        const double ownPlace = observed.frequency(v, v) * n;
        EXPECT_GT(ownPlace, 0.84) << "card " << v;
        EXPECT_LT(ownPlace, 0.96) << "card " << v;
        EXPECT_NEAR(fair.frequency(v, v) * n, 1.0, 0.015) << "card " << v;
    }
}

} // namespace
