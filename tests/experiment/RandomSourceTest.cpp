// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RandomSource.h"
#include "ScriptedSource.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Checks the generator from its raw 64-bit stream up to the draws the program makes. Known states
// and seeds pin the stream, fixed-seed counts test the range and evenness of draw(), and the last
// tests cover the program-wide source that SeedRandom() and ScopedRandomSource change. As the
// seeds are fixed, the statistical tests give the same result on every run.
TEST(RandomSourceTest, MatchesTheXoshiro256StarStarStream)
{
    // From the state 1, 2, 3, 4 the generator's first outputs are these.
    Xoshiro256Source generator;
    generator.setState({1, 2, 3, 4});
    const std::array<std::uint64_t, 6> expected{
        0x2d00, 0x0, 0x5a007080, 0x10e0000000009d80, 0x10e0b61ce1009d80, 0x870021ce143ad00};
    for (const std::uint64_t value : expected)
        EXPECT_EQ(generator.next(), value);

    // SplitMix64 from the seed 0 gives 0xe220a8397b1dcdaf as its first word.
    Xoshiro256Source seeded(0);
    // The four words are the first SplitMix64 outputs for seed 0, so equal output shows that a
    // seed is spread over the whole state that way.
    Xoshiro256Source copy;
    copy.setState({0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL, 0x06c45d188009454fULL,
                   0xf88bb8a8724c81ecULL});
    EXPECT_EQ(seeded.next(), copy.next());
}

TEST(RandomSourceTest, DrawsStayInRange)
{
    Xoshiro256Source generator(1);
    // Range 1 can only give 0, and the last value is the largest range the parameter type can
    // hold.
    for (const std::int32_t n :
         {1, 2, 3, 7, 52, 1000, 1 << 30, std::numeric_limits<std::int32_t>::max()}) {
        for (int k = 0; k < 2000; ++k) {
            const std::int32_t r = generator.draw(n);
            ASSERT_GE(r, 0) << "n = " << n;
            ASSERT_LT(r, n) << "n = " << n;
        }
    }
}

// For n = 1.5 * 2^30, taking a 32-bit value modulo n would put three quarters of the
// draws below 2^30 instead of two thirds. Six standard errors with a fixed seed.
TEST(RandomSourceTest, LargeRangesCarryNoModuloBias)
{
    Xoshiro256Source generator(99);
    constexpr std::int32_t n = 1610612736;
    constexpr int draws = 200000;
    int below = 0;
    for (int k = 0; k < draws; ++k)
        below += generator.draw(n) < (1 << 30) ? 1 : 0;
    const double p = 2.0 / 3;
    // About 133,333 draws are expected below 2^30, give or take 1,265. Modulo bias would give
    // about 150,000, far outside that.
    EXPECT_NEAR(below, draws * p, 6 * std::sqrt(draws * p * (1 - p)));
}

TEST(RandomSourceTest, SmallRangesAreUniform)
{
    Xoshiro256Source generator(5);
    constexpr int draws = 300000;
    std::array<int, 3> counts{};
    for (int k = 0; k < draws; ++k)
        ++counts[static_cast<std::size_t>(generator.draw(3))];
    const double p = 1.0 / 3;
    // Each value is expected 100,000 times, with a tolerance of about 1,549.
    for (const int count : counts)
        EXPECT_NEAR(count, draws * p, 6 * std::sqrt(draws * p * (1 - p)));
}

TEST(RandomSourceTest, SeedingRepeatsAStreamAndScopedSourcesRestoreTheProgramOne)
{
    SeedRandom(123);
    const std::int32_t first = Random().draw(1000000);
    const std::int32_t second = Random().draw(1000000);
    SeedRandom(123);
    EXPECT_EQ(Random().draw(1000000), first);

    {
        auto zero = ScriptedSource::alwaysZero();
        ScopedRandomSource scoped(zero);
        // The scripted source answers this draw and records its range, so the program's own stream
        // does not advance.
        EXPECT_EQ(Random().draw(1000000), 0);
        EXPECT_EQ(zero.ranges.size(), 1U);
    }
    // `second` is the draw that follows `first` after seeding with 123, so the scoped draw used up
    // none of the stream.
    EXPECT_EQ(Random().draw(1000000), second) << "the program's stream goes on where it was";
}

TEST(RandomSourceDeathTest, AnEmptyRangeIsAProgrammingError)
{
    Xoshiro256Source generator;
    EXPECT_DEATH(generator.draw(0), "range 0 is empty");
}

} // namespace
