// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "LineProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Turns short lists of values into a projected line and checks which polylines come out. The
// helper project() appends the values at x = 0, 1, 2 and so on, then projects the line through the
// fixture's mapping. A test that needs another mapping therefore assigns it before calling
// project(). The results are runs, index ranges into one shared list of points, and runPoints()
// cuts out the points of one run for comparison.
constexpr ChartColor Red = 0xffff0000u;
constexpr ChartColor Blue = 0xff0000ffu;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Plot area 0..100 both ways showing x 0..10 and y 0..10: pixel x = 10x, pixel y = 100 - 10y.
class LineProjectionTest : public ::testing::Test {
protected:
    // Values without a matching colour get LineColorMarker, which the tests below see drawn in the
    // line's own colour. The line is not cleared, so a second call in one test would add to the
    // first.
    void project(const std::vector<double>& ys, const std::vector<ChartColor>& colors = {})
    {
        for (std::size_t i = 0; i < ys.size(); ++i)
            line.append(ys[i], {}, i < colors.size() ? colors[i] : LineColorMarker);
        projection.project(line, mapping);
    }
    std::vector<PlotPoint> runPoints(std::size_t run) const
    {
        // A run covers begin up to but not including end. Using at() makes a missing run throw
        // instead of reading past the list.
        const LineRun& r = projection.runs().at(run);
        return {projection.points().begin() + static_cast<std::ptrdiff_t>(r.begin),
                projection.points().begin() + static_cast<std::ptrdiff_t>(r.end)};
    }

    SeriesData line{"Old Shuffle", Red};
    PlotMapping mapping{PlotRect{0, 0, 100, 100}, {0, 10}, {0, 10}};
    LineProjection projection;
};

TEST_F(LineProjectionTest, LineInsideIsOnePolylineInLineColour)
{
    project({0, 5, 10});
    ASSERT_EQ(projection.runs().size(), 1u);
    EXPECT_EQ(projection.runs()[0].color, Red);
    EXPECT_EQ(runPoints(0), (std::vector<PlotPoint>{{0, 100}, {10, 50}, {20, 0}}));
}

TEST_F(LineProjectionTest, SegmentsLeavingThePlotAreaAreCut)
{
    // The value 15 maps to y = -50, so both segments cross the top edge halfway, at x = 5 and x =
    // 15. The middle point is in neither run.
    project({5, 15, 5});
    ASSERT_EQ(projection.runs().size(), 2u);
    EXPECT_EQ(runPoints(0), (std::vector<PlotPoint>{{0, 50}, {5, 0}}));
    EXPECT_EQ(runPoints(1), (std::vector<PlotPoint>{{15, 0}, {20, 50}}));
}

TEST_F(LineProjectionTest, LineWhollyOutsideDrawsNothing)
{
    project({20, 30, 15, 11});
    EXPECT_TRUE(projection.runs().empty());
}

TEST_F(LineProjectionTest, SegmentPassingThroughIsKeptBetweenEdges)
{
    // The segment goes from y = 150 to y = -50. It meets y = 100 after 50/200 of its 10 pixels, at
    // 2.5, and y = 0 after 150/200, at 7.5.
    project({-5, 15}); // from below the bottom edge to above the top edge
    ASSERT_EQ(projection.runs().size(), 1u);
    EXPECT_EQ(runPoints(0), (std::vector<PlotPoint>{{2.5, 100}, {7.5, 0}}));
}

TEST_F(LineProjectionTest, NonFiniteValueLeavesGap)
{
    // Only 3 and 4 are finite neighbours; 1 and 6 stand alone and have no segment to draw.
    project({1, NaN, 3, 4, std::numeric_limits<double>::infinity(), 6});
    ASSERT_EQ(projection.runs().size(), 1u);
    EXPECT_EQ(runPoints(0), (std::vector<PlotPoint>{{20, 70}, {30, 60}}));
}

TEST_F(LineProjectionTest, SegmentTakesColourOfPointItLeadsTo)
{
    // Point {10, 80} ends the blue run and begins the red one, so the line stays joined where its
    // colour changes.
    project({1, 2, 3, 4}, {LineColorMarker, Blue, LineColorMarker, LineColorMarker});
    ASSERT_EQ(projection.runs().size(), 2u);
    EXPECT_EQ(projection.runs()[0].color, Blue);
    EXPECT_EQ(runPoints(0), (std::vector<PlotPoint>{{0, 90}, {10, 80}}));
    EXPECT_EQ(projection.runs()[1].color, Red);
    EXPECT_EQ(runPoints(1), (std::vector<PlotPoint>{{10, 80}, {20, 70}, {30, 60}}));
}

TEST_F(LineProjectionTest, ExtremeValuesGiveOnlyFiniteCoordinatesInside)
{
    // The difference between 1e308 and -1e308 overflows a double, so clipping that subtracts the
    // two ends directly would give infinity.
    project({1e308, -1e308, 1e300, 5, -1e300});
    for (const PlotPoint& p : projection.points()) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 100);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 100);
    }
    EXPECT_FALSE(projection.runs().empty()); // the segments around y = 5 still show
}

TEST_F(LineProjectionTest, SinglePointDrawsNothing)
{
    project({5});
    EXPECT_TRUE(projection.runs().empty());
}

TEST_F(LineProjectionTest, EmptyPlotAreaDrawsNothing)
{
    // The right edge, 40, lies left of the left edge, 50.
    mapping = PlotMapping{PlotRect{50, 50, 40, 100}, {0, 10}, {0, 10}};
    project({1, 2, 3});
    EXPECT_TRUE(projection.runs().empty());
}

TEST_F(LineProjectionTest, CollapsedRangesMapToStartEdges)
{
    // Both ranges have no length, so scaling by them would divide by zero. The points land on the
    // left and bottom edges, and the run is kept though both are the same.
    mapping = PlotMapping{PlotRect{0, 0, 100, 100}, {0, 0}, {4, 4}};
    project({4, 4});
    ASSERT_EQ(projection.runs().size(), 1u);
    EXPECT_EQ(runPoints(0), (std::vector<PlotPoint>{{0, 100}, {0, 100}}));
}

} // namespace
