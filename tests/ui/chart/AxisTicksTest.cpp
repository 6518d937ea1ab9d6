// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "AxisTicks.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

// Checks which tick values AxisTicks::choose picks for a range drawn over a length in pixels with
// a least spacing between ticks. The table covers ordinary axes, where the ticks are multiples of
// a round step inside the range. The edge tests cover collapsed, tiny, unusable and very dense
// axes, where the result may be one tick, none, or a capped number.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct TicksCase {
    const char* name;
    AxisRange range;
    double pixels;
    double spacing;
    // The step, the number of ticks and the first and last of them are the expected result; the
    // fields above are the input.
    double step;
    int count;
    double first;
    double last;
};

void PrintTo(const TicksCase& c, std::ostream* os)
{
    *os << c.name;
}

class AxisTicksTest : public ::testing::TestWithParam<TicksCase> {};

TEST_P(AxisTicksTest, MultiplesOfNiceStepInsideRange)
{
    const TicksCase& c = GetParam();
    const AxisTicks ticks = AxisTicks::choose(c.range, c.pixels, c.spacing);
    // Stops here on a wrong count, because front() and back() below need at least one tick.
    ASSERT_EQ(static_cast<int>(ticks.values().size()), c.count);
    EXPECT_DOUBLE_EQ(ticks.step(), c.step);
    EXPECT_DOUBLE_EQ(ticks.values().front(), c.first);
    EXPECT_DOUBLE_EQ(ticks.values().back(), c.last);
    for (std::size_t i = 1; i < ticks.values().size(); ++i) {
        // The tolerance scales with the step, as differences of multiples of 0.05 are not exact in
        // binary.
        EXPECT_NEAR(ticks.values()[i] - ticks.values()[i - 1], c.step, c.step * 1e-9);
        // Neighbouring labels keep the spacing asked for.
        EXPECT_GE(c.step * c.pixels / (c.range.maximum - c.range.minimum), c.spacing);
    }
}

// For 0..52 over 280 pixels, a step of 2 gives 10.8 pixels, under the 15 asked for, while 5 gives
// 26.9, so the ticks are 0 to 50. LargeRange meets the limit exactly: 5e7 * 300 / 1e9 = 15.
// TallAxisStillWholeNumbers has room for a step of 0.2 but keeps 1.
INSTANTIATE_TEST_SUITE_P(
    Ranges, AxisTicksTest,
    ::testing::Values(TicksCase{"DeckOf52Vertical", {0, 52}, 280, 15, 5, 11, 0, 50},
                      TicksCase{"DeckOf52Horizontal", {0, 51}, 520, 24, 5, 11, 0, 50},
                      TicksCase{"TallAxisStillWholeNumbers", {0, 2}, 280, 15, 1, 3, 0, 2},
                      TicksCase{"DeckOfTwoHorizontal", {0, 1}, 500, 20, 1, 2, 0, 1},
                      TicksCase{"ZoomedBelowOneUnit", {0.2, 0.7}, 300, 15, 0.05, 11, 0.2, 0.7},
                      TicksCase{"ZoomedOffGrid", {10.3, 27.9}, 100, 15, 5, 3, 15, 25},
                      TicksCase{"AcrossZero", {-7, 7}, 300, 15, 1, 15, -7, 7},
                      TicksCase{"LargeRange", {0, 1e9}, 300, 15, 5e7, 21, 0, 1e9},
                      TicksCase{"FewPixels", {0, 52}, 20, 15, 50, 2, 0, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AxisTicksEdges, CollapsedRangeHasOneTickAtItsValue)
{
    const AxisTicks ticks = AxisTicks::choose({0, 0}, 300, 15);
    ASSERT_EQ(ticks.values().size(), 1u);
    EXPECT_EQ(ticks.values()[0], 0.0);
}

TEST(AxisTicksEdges, TinySpanStepsByThousandths)
{
    // The span is only 1e-7, yet the step goes no finer than 0.001, so at most one multiple can
    // fall inside.
    const AxisTicks ticks = AxisTicks::choose({3.0, 3.0000001}, 300, 15);
    EXPECT_DOUBLE_EQ(ticks.step(), 0.001);
    EXPECT_LE(ticks.values().size(), 1u);
}

TEST(AxisTicksEdges, NothingForUnusableAxes)
{
    // The ends -1e308 and 1e308 are finite, but their difference overflows to infinity, so
    // checking the ends alone would not be enough.
    for (const auto& [range, pixels] :
         {std::pair{AxisRange{0, Inf}, 300.0}, std::pair{AxisRange{NaN, 5}, 300.0},
          std::pair{AxisRange{-1e308, 1e308}, 300.0}, std::pair{AxisRange{5, 1}, 300.0},
          std::pair{AxisRange{0, 52}, 0.0}, std::pair{AxisRange{0, 52}, -10.0}}) {
        EXPECT_TRUE(AxisTicks::choose(range, pixels, 15).values().empty())
            << range.minimum << ".." << range.maximum << " over " << pixels;
    }
}

TEST(AxisTicksEdges, CountStaysBoundedWithoutSpacing)
{
    // A spacing of 0 sets no limit by itself, which leaves MaximumCount to bound the result.
    const AxisTicks ticks = AxisTicks::choose({0, 1e6}, 1e9, 0);
    EXPECT_LE(ticks.values().size(), static_cast<std::size_t>(AxisTicks::MaximumCount));
}

} // namespace
