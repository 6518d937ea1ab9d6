// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PointerReadout.h"

#include "ChartModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// A plot area 400 x 300 pixels showing x 0..4 and y 0..5: 100 pixels a position.
class PointerReadoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SeriesData& old = model.addSeries("Old Shuffle", 0xffff0000u);
        SeriesData& fair = model.addSeries("New Shuffle", 0xff008000u);
        for (int j = 0; j < 5; ++j) {
            old.append(j + 0.25, {}, LineColorMarker);
            fair.append(4 - j, {}, LineColorMarker);
        }
        // Fixed so that the y scale does not follow the data: 300 pixels for 5 units, 60 pixels a
        // unit.
        model.setLeftFixedRange({0, 5});
    }

    PlotMapping mapping() const
    {
        // Built from the model's ranges on each call, so a test that zooms or pans gets the new
        // axes just by calling again.
        return PlotMapping(plot, model.bottomRange(), model.leftRange());
    }
    int pixelX(double x) const { return static_cast<int>(std::lround(mapping().pixelX(x))); }

    ChartModel model;
    // Left, top, right, bottom: x = 2 lies at pixel 300, and the right edge, 500, is still x = 4.
    const PlotRect plot{100, 50, 500, 350};
};

struct Place {
    const char* name;
    PixelPoint pointer;
    double position; // NaN: no readout
    // GoogleTest prints the case's name on a failure instead of the raw bytes of the struct.
    friend void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }
};

class PointerReadoutPlaces : public PointerReadoutTest,
                             public ::testing::WithParamInterface<Place> {};

TEST_P(PointerReadoutPlaces, NamesTheNearestPosition)
{
    const Place& p = GetParam();
    const auto readout = ReadoutAt(model, mapping(), p.pointer);
    // NaN is unequal even to itself, so only isnan can tell these cases apart.
    if (std::isnan(p.position)) {
        EXPECT_FALSE(readout.has_value());
        return;
    }
    // ASSERT, not EXPECT: the lines below read through the optional and must not run when it is
    // empty.
    ASSERT_TRUE(readout.has_value());
    EXPECT_EQ(readout->position, p.position);
    const double x = p.position;
    // Exact comparison is sound here, as quarters and small whole numbers have no rounding error:
    // position 3 gives 3.25 and 1.
    EXPECT_EQ(readout->lines,
              (std::vector<ReadoutValue>{{"Old Shuffle", x + 0.25}, {"New Shuffle", 4 - x}}));
}

const double none = std::nan("");

// Pixel 349 is x = 2.49 and goes to 2, pixel 351 is x = 2.51 and goes to 3. The frame's own pixels
// still count as inside, and one pixel beyond them there is no readout.
INSTANTIATE_TEST_SUITE_P(
    Places, PointerReadoutPlaces,
    ::testing::Values(Place{"OnAPoint", {300, 200}, 2}, Place{"JustLeftOfHalfway", {349, 60}, 2},
                      Place{"JustRightOfHalfway", {351, 340}, 3}, Place{"LeftFrame", {100, 200}, 0},
                      Place{"RightFrame", {500, 200}, 4}, Place{"TopFrameCounts", {200, 50}, 1},
                      Place{"BottomFrameCounts", {200, 350}, 1},
                      Place{"LeftOfThePlot", {99, 200}, none},
                      Place{"RightOfThePlot", {501, 200}, none},
                      Place{"AboveThePlot", {300, 49}, none},
                      Place{"BelowThePlot", {300, 351}, none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerReadoutTest, FollowsAZoomOrPan)
{
    model.zoom({2, 3}, {0, 5}); // one position across the whole plot area
    // The 400 pixels now span one position, so halfway is pixel 300: 299 is x = 2.4975 and 301 is
    // x = 2.5025.
    EXPECT_EQ(ReadoutAt(model, mapping(), {299, 200})->position, 2);
    EXPECT_EQ(ReadoutAt(model, mapping(), {301, 200})->position, 3);

    model.pan(-4, 0); // x from -2 to -1: no point lies there
    EXPECT_FALSE(ReadoutAt(model, mapping(), {300, 200}).has_value());
    model.pan(1.5, 0); // x from -0.5 to 0.5
    // The left edge is an exact tie between -1 and 0. It goes away from zero, to -1, where no line
    // has a point.
    EXPECT_FALSE(ReadoutAt(model, mapping(), {100, 200}).has_value()) << "-0.5 is nearer -1";
    const auto nearZero = ReadoutAt(model, mapping(), {120, 200}); // -0.45
    ASSERT_TRUE(nearZero.has_value());
    EXPECT_EQ(nearZero->position, 0);
    // Rounding -0.45 can give a negative zero, which equals 0 in the check above, so the sign
    // needs its own check. The text would otherwise read "Position -0".
    EXPECT_FALSE(std::signbit(nearZero->position));
    // The first 11 characters are the whole first line with its line break.
    EXPECT_EQ(ReadoutText(*nearZero, std::nullopt, ".").substr(0, 11), "Position 0\n");
}

TEST_F(PointerReadoutTest, ListsOnlyTheLinesWithAPointThere)
{
    ChartModel uneven;
    SeriesData& shorter = uneven.addSeries("Short", 0xff000000u);
    SeriesData& longer = uneven.addSeries("Long", 0xff000000u);
    for (int j = 0; j < 5; ++j)
        longer.append(j, {}, LineColorMarker);
    // The points are numbered from 0 in each line, so this one has positions 0 and 1 only, with
    // the values 7 and 8.
    shorter.append(7, {}, LineColorMarker);
    shorter.append(8, {}, LineColorMarker);
    // The longer line sets the bottom range to 0..4, so pixel 100 is position 0 and pixel 500 is
    // position 4.
    const PlotMapping map(plot, uneven.bottomRange(), uneven.leftRange());
    EXPECT_EQ(ReadoutAt(uneven, map, {100, 100})->lines,
              (std::vector<ReadoutValue>{{"Short", 7}, {"Long", 0}}));
    // A line without a point at the position is left out altogether, not listed with an empty
    // value.
    EXPECT_EQ(ReadoutAt(uneven, map, {500, 100})->lines, (std::vector<ReadoutValue>{{"Long", 4}}));
}

TEST_F(PointerReadoutTest, NothingWithoutPointsOrPlotArea)
{
    ChartModel empty;
    empty.addSeries("Old Shuffle", 0xffff0000u);
    EXPECT_FALSE(
        ReadoutAt(empty, PlotMapping(plot, empty.bottomRange(), empty.leftRange()), {300, 200})
            .has_value());
    // Left and right are the same pixel, so there is no width to map. The pointer at x = 100 lies
    // on both edges, so being outside is not what rules it out.
    const PlotRect collapsed{100, 50, 100, 350};
    EXPECT_FALSE(
        ReadoutAt(model, PlotMapping(collapsed, model.bottomRange(), model.leftRange()), {100, 200})
            .has_value());
}

TEST(PointerReadoutTextTest, WritesThreeDecimals)
{
    const PointerReadout readout{17, {{"Old Shuffle", 25.3104}, {"New Shuffle", 1.0 / 3}}};
    // The reference value comes last, after the lines in their own order, and gets the same three
    // decimals.
    EXPECT_EQ(ReadoutText(readout, ReadoutValue{"Expected mean", 24.5}, "."),
              "Position 17\nOld Shuffle: 25.310\nNew Shuffle: 0.333\nExpected mean: 24.500");
    EXPECT_EQ(ReadoutText(readout, std::nullopt, ","),
              "Position 17\nOld Shuffle: 25,310\nNew Shuffle: 0,333");
    // 51.9996 carries over into the whole part and still keeps its three zeros. This decimal
    // separator takes more than one byte in UTF-8, so it has to be handled as a string, not as a
    // char.
    EXPECT_EQ(ReadoutText({0, {{"A", 2.0 / 3}, {"B", 51.9996}}}, std::nullopt, "\u066b"),
              "Position 0\nA: 0\u066b667\nB: 52\u066b000");
}

} // namespace
