// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartModel.h"

#include "AxisRangeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the axis ranges and line data that ChartModel keeps, without any drawing. The fixture
// adds two lines, and the tests append points, set the left maximum, zoom, pan and undo, then read
// the ranges back. The bottom axis follows the points until a zoom or a sideways pan fixes it. The
// first zoom or pan also remembers the axes as they were, and undoZoom() brings those back.
constexpr ChartColor Red = 0xffff0000u;
constexpr ChartColor Green = 0xff008000u;

// The chart as the window sets it up: "Old Shuffle" in red, then "New Shuffle" in green.
class ChartModelTest : public ::testing::Test {
protected:
    // Must be declared before the two references, which are initialised by calling it. The
    // reference to the first line has to stay valid when the second line is added.
    ChartModel model;
    SeriesData& oldLine = model.addSeries("Old Shuffle", Red);
    SeriesData& newLine = model.addSeries("New Shuffle", Green);

    // Adds to the points already there instead of replacing them. The x values continue from the
    // line's count; the y values don't matter to the bottom range.
    void fill(SeriesData& line, int count)
    {
        for (int j = 0; j < count; ++j)
            line.append(j * 0.5, {}, LineColorMarker);
    }
};

TEST_F(ChartModelTest, StartsWithFixedLeftAxisAndEmptyAutomaticBottomAxis)
{
    EXPECT_EQ(model.leftAxis(), ChartAxis::fixed({0.0, 52.0}));
    EXPECT_TRUE(model.bottomAxis().automatic);
    EXPECT_EQ(model.bottomRange(), (AxisRange{0.0, 0.0}));
    EXPECT_FALSE(model.zoomed());
    ASSERT_EQ(model.series().size(), 2u);
    EXPECT_EQ(model.series()[0].title(), "Old Shuffle");
    EXPECT_EQ(model.series()[1].color(), Green);
}

struct BottomRangeCase {
    const char* name;
    int oldPoints;
    int newPoints;
    AxisRange expected;
};

void PrintTo(const BottomRangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class BottomRangeTest : public ChartModelTest,
                        public ::testing::WithParamInterface<BottomRangeCase> {};

// A point's x is its index, so n points reach n - 1 and the longer line decides: 10 and 3 points
// give 0..9. No points and a single point both give 0..0.
TEST_P(BottomRangeTest, SpansSmallestToLargestXOverBothLines)
{
    fill(oldLine, GetParam().oldPoints);
    fill(newLine, GetParam().newPoints);
    EXPECT_EQ(model.bottomRange(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, BottomRangeTest,
                         ::testing::Values(BottomRangeCase{"NoPoints", 0, 0, {0, 0}},
                                           BottomRangeCase{"TwoPointsEach", 2, 2, {0, 1}},
                                           BottomRangeCase{"FullDeck", 52, 52, {0, 51}},
                                           BottomRangeCase{"OldLongerThanNew", 10, 3, {0, 9}},
                                           BottomRangeCase{"OnlyNewHasPoints", 0, 5, {0, 4}},
                                           BottomRangeCase{"SinglePoint", 1, 0, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartModelTest, BottomAxisFollowsClearAndRefill)
{
    fill(oldLine, 52);
    fill(newLine, 52);
    // Without points the range falls back to 0..0 and does not keep the old 0..51.
    oldLine.clear();
    newLine.clear();
    EXPECT_EQ(model.bottomRange(), (AxisRange{0, 0}));
    fill(oldLine, 7);
    fill(newLine, 7);
    EXPECT_EQ(model.bottomRange(), (AxisRange{0, 6}));
}

TEST_F(ChartModelTest, AppendGivesIndexAndXFromCountAndKeepsValues)
{
    EXPECT_EQ(oldLine.append(3.25, "a", LineColorMarker), 0);
    EXPECT_EQ(oldLine.append(-1.5, "", 0xff0000ffu), 1);
    EXPECT_EQ(oldLine.append(7.0, "c", LineColorMarker), 2);
    ASSERT_EQ(oldLine.count(), 3);
    const auto& points = oldLine.points();
    EXPECT_EQ(points[1].x, 1.0);
    EXPECT_EQ(points[1].y, -1.5);
    EXPECT_EQ(points[2].label, "c");
    EXPECT_EQ(oldLine.drawnColor(points[0]), Red); // the marker takes the line's colour
    EXPECT_EQ(oldLine.drawnColor(points[1]), 0xff0000ffu); // an own colour is kept

    oldLine.clear();
    EXPECT_EQ(oldLine.count(), 0);
    // clear() starts the numbering again, so the next point is back at index 0 and x = 0.
    EXPECT_EQ(oldLine.append(9.0, {}, LineColorMarker), 0);
    EXPECT_EQ(oldLine.points()[0].x, 0.0);
    EXPECT_EQ(newLine.count(), 0); // lines are independent
}

struct MaximumCase {
    const char* name;
    double maximum;
    // What setLeftMaximum() must return: true only if the stored maximum becomes a different one.
    bool changes;
};

void PrintTo(const MaximumCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeftMaximumTest : public ChartModelTest, public ::testing::WithParamInterface<MaximumCase> {};

TEST_P(LeftMaximumTest, StoresAcceptedMaximumAndReportsChange)
{
    EXPECT_EQ(model.setLeftMaximum(GetParam().maximum), GetParam().changes);
    EXPECT_EQ(model.leftAxis(), ChartAxis::fixed({0.0, GetParam().maximum}));
}

// A maximum equal to the minimum of 0 is accepted; only a smaller one is refused.
INSTANTIATE_TEST_SUITE_P(Values, LeftMaximumTest,
                         ::testing::Values(MaximumCase{"DeckOfTwo", 2, true},
                                           MaximumCase{"SameAsStored", 52, false},
                                           MaximumCase{"EqualToMinimum", 0, true},
                                           MaximumCase{"AboveStored", 100000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class LeftMaximumRefusalTest : public ChartModelTest,
                               public ::testing::WithParamInterface<double> {};

TEST_P(LeftMaximumRefusalTest, RefusesBelowMinimumWithTextAndChangesNothing)
{
    // With the minimum at 20, the 2.0 row shows that the check uses the current minimum, as 2.0 is
    // fine above the default of 0.
    model.setLeftFixedRange({20.0, 40.0});
    try {
        model.setLeftMaximum(GetParam());
        // Reached only if nothing was thrown. FAIL() records the failure and leaves the test.
        FAIL() << "accepted " << GetParam();
    } catch (const AxisRangeError& error) {
        EXPECT_STREQ(error.what(), "Axis Maximum Value must be >= Minimum");
    }
    EXPECT_EQ(model.leftAxis(), ChartAxis::fixed({20.0, 40.0}));
}

// Comparisons with NaN are false, so a plain "maximum < minimum" test would let it through; the
// check has to refuse whatever is not >= the minimum.
INSTANTIATE_TEST_SUITE_P(Values, LeftMaximumRefusalTest,
                         ::testing::Values(19.999, 2.0, -1.0,
                                           std::numeric_limits<double>::quiet_NaN()));

// Unlike setLeftMaximum(), setLeftFixedRange() keeps a reversed range as given, so code that reads
// leftRange() can meet a maximum below the minimum.
TEST_F(ChartModelTest, StoredRangeIsTakenWithoutCheck)
{
    model.setLeftFixedRange({10.0, 5.0});
    EXPECT_EQ(model.leftRange(), (AxisRange{10.0, 5.0}));
}

TEST_F(ChartModelTest, ZoomFixesBothAxesSmallerValueFirst)
{
    fill(oldLine, 52);
    // The first pair is for the bottom axis and the second for the left, each with its ends in
    // either order.
    model.zoom({30.0, 10.0}, {40.0, 25.0});
    EXPECT_TRUE(model.zoomed());
    EXPECT_EQ(model.bottomAxis(), ChartAxis::fixed({10.0, 30.0}));
    EXPECT_EQ(model.leftAxis(), ChartAxis::fixed({25.0, 40.0}));
    fill(newLine, 52);
    EXPECT_EQ(model.bottomRange(), (AxisRange{10.0, 30.0})); // no longer follows the data
}

TEST_F(ChartModelTest, UndoRestoresStateOfFirstZoom)
{
    model.setLeftMaximum(10);
    fill(oldLine, 10);
    model.zoom({2, 5}, {6, 9});
    // Moves the zoomed ranges to 3..6 and 7..10. Neither this nor the next zoom may replace the
    // remembered 0..10.
    model.pan(1.0, 1.0);
    model.zoom({3, 4}, {7, 8});
    // A Start while zoomed changes only the maximum; undo still brings back 0..10.
    model.setLeftMaximum(12);
    EXPECT_EQ(model.leftRange(), (AxisRange{7, 12}));

    ASSERT_TRUE(model.undoZoom());
    EXPECT_FALSE(model.zoomed());
    EXPECT_EQ(model.leftAxis(), ChartAxis::fixed({0, 10}));
    EXPECT_EQ(model.bottomAxis(), ChartAxis::followingData());
    fill(oldLine, 5); // 15 points now
    EXPECT_EQ(model.bottomRange(), (AxisRange{0, 14}));
    // The first undo used up what was remembered, so a second has nothing to restore and returns
    // false.
    EXPECT_FALSE(model.undoZoom());
}

// The second zoom must remember 0..20, the range at that time, and not the 0..52 from before the
// first.
TEST_F(ChartModelTest, NextZoomAfterUndoRemembersAfresh)
{
    model.zoom({1, 2}, {3, 4});
    model.undoZoom();
    model.setLeftMaximum(20);
    model.zoom({1, 2}, {3, 4});
    model.undoZoom();
    EXPECT_EQ(model.leftRange(), (AxisRange{0, 20}));
}

TEST_F(ChartModelTest, PanMovesAndFixesOnlyTheMovedAxis)
{
    fill(oldLine, 10); // bottom 0..9
    model.pan(2.0, 0.0);
    EXPECT_EQ(model.bottomAxis(), ChartAxis::fixed({2, 11}));
    EXPECT_EQ(model.leftAxis(), ChartAxis::fixed({0, 52}));
    // Gives -3..49: panning shifts both ends alike and does not stop at zero.
    model.pan(0.0, -3.0);
    EXPECT_EQ(model.leftAxis(), ChartAxis::fixed({-3, 49}));
    EXPECT_TRUE(model.zoomed());
}

// Only the left axis moves, 0..52 to 5..57, and the bottom axis goes on following the data.
TEST_F(ChartModelTest, VerticalPanLeavesBottomAxisAutomatic)
{
    model.pan(0.0, 5.0);
    EXPECT_TRUE(model.bottomAxis().automatic);
    EXPECT_EQ(model.leftRange(), (AxisRange{5, 57}));
}

// A move of zero must not count as a zoom, or there would be something to undo though nothing had
// changed.
TEST_F(ChartModelTest, PanByNothingRemembersNothing)
{
    model.pan(0.0, 0.0);
    EXPECT_FALSE(model.zoomed());
}

// The maximum is checked against the minimum in force: 10 is refused while the zoom has it at 30,
// and accepted once undo has put it back to 0.
TEST_F(ChartModelTest, MaximumBelowZoomedMinimumIsRefused)
{
    model.zoom({0, 10}, {30, 50});
    EXPECT_THROW(model.setLeftMaximum(10), AxisRangeError);
    EXPECT_EQ(model.leftRange(), (AxisRange{30, 50}));
    EXPECT_TRUE(model.setLeftMaximum(45));
    EXPECT_EQ(model.leftRange(), (AxisRange{30, 45}));
    model.undoZoom();
    EXPECT_TRUE(model.setLeftMaximum(10));
    EXPECT_EQ(model.leftRange(), (AxisRange{0, 10}));
}

} // namespace
