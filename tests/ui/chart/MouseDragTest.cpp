// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MouseDrag.h"

#include "ChartModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A plot area 500 x 300 pixels showing x 0..50 and y 0..30: one pixel is 0.1 either way.
class MouseDragTest : public ::testing::Test {
protected:
    // The 51 points give the bottom axis an automatic range of 0..50. The left range is fixed at
    // 0..30, so it does not follow the values, which go up to 50.
    void SetUp() override
    {
        SeriesData& line = model.addSeries("Old Shuffle", 0xffff0000u);
        for (int j = 0; j <= 50; ++j)
            line.append(j, {}, LineColorMarker);
        model.setLeftFixedRange({0, 30});
    }

    // Holds only while the axes show their full ranges: pixel 200 is (200 - 100) * 0.1 = 10.
    double xAt(int px) const { return (px - plot.left) * 0.1; }
    double yAt(int py) const { return (plot.bottom - py) * 0.1; }

    // Goes through the halfway point, so the drag sees moves before the release, as with a real
    // pointer.
    void leftDrag(PixelPoint from, PixelPoint to)
    {
        drag.press(DragButton::Left, from, plot);
        drag.move({(from.x + to.x) / 2, (from.y + to.y) / 2}, plot);
        drag.move(to, plot);
        drag.release(DragButton::Left, to, plot);
    }

    ChartModel model;
    // Declared after model, which must exist before the drag is built on it. The tests read the
    // effect of a drag from the model.
    MouseDrag drag{model};
    const PlotRect plot{100, 50, 600, 350};
};

// Zoom shows the dragged rectangle, Undo returns to the full ranges, and Nothing keeps the ranges
// from before the drag.
enum class Outcome { Zoom, Undo, Nothing };

// The offsets run in pixels from press to release, positive to the right and down.
struct ZoomCase {
    const char* name;
    int dx;
    int dy;
    Outcome outcome;
};

// GoogleTest finds this function by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const ZoomCase& c, std::ostream* os)
{
    *os << c.name;
}

// MouseDragTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ZoomDragTest : public MouseDragTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomDragTest, ReleasePointDecides)
{
    // Start zoomed in, so that an undo shows.
    const AxisRange zoomedBottom{5, 45};
    const AxisRange zoomedLeft{3, 27};
    model.zoom(zoomedBottom, zoomedLeft);
    // Taken before the drag, since a zoom changes the model's ranges. One pixel is 40 / 500 = 0.08
    // here, so x pixel 300 is 5 + 200 * 0.08 = 21, and a release 17 pixels further right gives
    // 22.36.
    const PlotMapping mapping(plot, zoomedBottom, zoomedLeft);
    const PixelPoint start{300, 200};
    const PixelPoint end{start.x + GetParam().dx, start.y + GetParam().dy};
    leftDrag(start, end);

    switch (GetParam().outcome) {
    case Outcome::Zoom:
        EXPECT_TRUE(model.zoomed());
        EXPECT_DOUBLE_EQ(model.bottomRange().minimum, mapping.valueX(start.x));
        EXPECT_DOUBLE_EQ(model.bottomRange().maximum, mapping.valueX(end.x));
        // Pixel y grows downwards while values grow upwards, so the release point, which is lower,
        // gives the minimum.
        EXPECT_DOUBLE_EQ(model.leftRange().minimum, mapping.valueY(end.y));
        EXPECT_DOUBLE_EQ(model.leftRange().maximum, mapping.valueY(start.y));
        break;
    case Outcome::Undo:
        EXPECT_FALSE(model.zoomed());
        // Undo goes all the way back to the automatic bottom range and the fixed left range.
        EXPECT_EQ(model.bottomRange(), (AxisRange{0, 50}));
        EXPECT_EQ(model.leftRange(), (AxisRange{0, 30}));
        break;
    case Outcome::Nothing:
        EXPECT_TRUE(model.zoomed());
        EXPECT_EQ(model.bottomRange(), zoomedBottom);
        EXPECT_EQ(model.leftRange(), zoomedLeft);
        break;
    }
    // Whatever the outcome, the release ends the drag and removes the rectangle.
    EXPECT_FALSE(drag.active());
    EXPECT_FALSE(drag.zoomRectangle().has_value());
}

// The cases sit on both sides of the limit: 17 pixels on both axes act, while 16 on either one
// does nothing, however long the other is. The case past the plot area ends at {700, 400} and
// still zooms to the values there, 53 and -1, so the release point is not held to the plot. The
// names become part of the test names, so they contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(Drags, ZoomDragTest,
                         ::testing::Values(ZoomCase{"RightDown17", 17, 17, Outcome::Zoom},
                                           ZoomCase{"RightDownLarge", 150, 90, Outcome::Zoom},
                                           ZoomCase{"RightDownPastPlotArea", 400, 200,
                                                    Outcome::Zoom},
                                           ZoomCase{"RightDown16Across", 16, 40, Outcome::Nothing},
                                           ZoomCase{"RightDown16Down", 40, 16, Outcome::Nothing},
                                           ZoomCase{"NoMovement", 0, 0, Outcome::Nothing},
                                           ZoomCase{"LeftUp17", -17, -17, Outcome::Undo},
                                           ZoomCase{"RightUp", 40, -40, Outcome::Undo},
                                           ZoomCase{"LeftDown", -40, 40, Outcome::Undo},
                                           ZoomCase{"LeftUp16", -16, -40, Outcome::Nothing}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseDragTest, RectangleFollowsPointerWhileZooming)
{
    EXPECT_EQ(drag.press(DragButton::Left, {200, 100}, plot), DragEffect::Overlay);
    EXPECT_EQ(drag.move({260, 180}, plot), DragEffect::Overlay);
    const auto band = drag.zoomRectangle();
    ASSERT_TRUE(band.has_value());
    EXPECT_EQ(band->start.x, 200);
    EXPECT_EQ(band->end.y, 180);
    // The drag covers 60 by 80 pixels, past the limit, so the ranges change and the axes need
    // redrawing, not just the overlay.
    EXPECT_EQ(drag.release(DragButton::Left, {260, 180}, plot), DragEffect::Axes);
    EXPECT_FALSE(drag.zoomRectangle().has_value());
}

TEST_F(MouseDragTest, UndoWithoutZoomOnlyRemovesRectangle)
{
    drag.press(DragButton::Left, {300, 200}, plot);
    // Up and left by 50 pixels asks for an undo, but nothing is zoomed, so only the rectangle has
    // to go.
    EXPECT_EQ(drag.release(DragButton::Left, {250, 150}, plot), DragEffect::Overlay);
    EXPECT_FALSE(model.zoomed());
}

TEST_F(MouseDragTest, PressOutsidePlotAreaStartsNothing)
{
    // The left edge is at 100, so 99 is one pixel outside. The release that follows has no drag to
    // finish.
    EXPECT_EQ(drag.press(DragButton::Left, {99, 200}, plot), DragEffect::None);
    EXPECT_FALSE(drag.active());
    drag.release(DragButton::Left, {300, 300}, plot);
    // One pixel below the bottom edge at 350, so the move after it must not pan.
    drag.press(DragButton::Right, {300, 351}, plot);
    drag.move({320, 300}, plot);
    EXPECT_FALSE(model.zoomed());
}

TEST_F(MouseDragTest, OtherButtonsDuringZoomAreIgnored)
{
    drag.press(DragButton::Left, {200, 100}, plot);
    EXPECT_EQ(drag.press(DragButton::Right, {210, 110}, plot), DragEffect::None);
    EXPECT_EQ(drag.release(DragButton::Right, {250, 150}, plot), DragEffect::None);
    EXPECT_TRUE(drag.zoomRectangle().has_value());
    // Only the button that began the zoom ends it. The range runs from 10 to 15, from the left
    // button's own points and not from the right button's press at 210.
    drag.release(DragButton::Left, {250, 150}, plot);
    EXPECT_EQ(model.bottomRange(), (AxisRange{xAt(200), xAt(250)}));
}

TEST_F(MouseDragTest, PanMovesBothAxesWithPointer)
{
    drag.press(DragButton::Right, {300, 200}, plot);
    EXPECT_EQ(drag.move({320, 190}, plot), DragEffect::Axes);
    // Right by 20 pixels shows x 2 lower; up by 10 pixels shows y 1 lower.
    EXPECT_DOUBLE_EQ(model.bottomRange().minimum, -2.0);
    EXPECT_DOUBLE_EQ(model.bottomRange().maximum, 48.0);
    EXPECT_DOUBLE_EQ(model.leftRange().minimum, -1.0);
    EXPECT_DOUBLE_EQ(model.leftRange().maximum, 29.0);
    // A pan counts as zoomed and turns off the automatic range, so an undo can bring it back.
    EXPECT_TRUE(model.zoomed());
    EXPECT_FALSE(model.bottomAxis().automatic);

    drag.move({320, 190}, plot); // no movement, no change
    drag.release(DragButton::Right, {320, 190}, plot);
    EXPECT_FALSE(drag.active());
    EXPECT_DOUBLE_EQ(model.bottomRange().minimum, -2.0);
}

TEST_F(MouseDragTest, HorizontalPanKeepsLeftAxis)
{
    drag.press(DragButton::Right, {300, 200}, plot);
    // Left by 50 pixels shows x 5 higher. With no vertical movement the left range must stay
    // exactly as it was.
    drag.move({250, 200}, plot);
    EXPECT_DOUBLE_EQ(model.bottomRange().minimum, 5.0);
    EXPECT_EQ(model.leftRange(), (AxisRange{0, 30}));
}

TEST_F(MouseDragTest, LeavingPlotAreaEndsPan)
{
    drag.press(DragButton::Right, {300, 200}, plot);
    drag.move({310, 200}, plot);
    // The right edge is 600, so this move ends the pan without shifting anything. The 1.0 from the
    // first 10 pixels stays, and coming back inside does not resume the pan.
    EXPECT_EQ(drag.move({601, 200}, plot), DragEffect::None);
    EXPECT_FALSE(drag.active());
    EXPECT_EQ(drag.move({400, 250}, plot), DragEffect::None);
    EXPECT_DOUBLE_EQ(model.bottomRange().minimum, -1.0);
    EXPECT_EQ(model.leftRange(), (AxisRange{0, 30}));
}

TEST_F(MouseDragTest, UndoAfterPanRestoresAutomaticAxes)
{
    drag.press(DragButton::Right, {300, 200}, plot);
    drag.move({350, 250}, plot);
    drag.release(DragButton::Right, {350, 250}, plot);
    // Up and left by 100 pixels, the undo gesture, this time after a pan instead of a zoom.
    leftDrag({400, 300}, {300, 200});
    EXPECT_FALSE(model.zoomed());
    EXPECT_TRUE(model.bottomAxis().automatic);
    EXPECT_EQ(model.bottomRange(), (AxisRange{0, 50}));
    EXPECT_EQ(model.leftRange(), (AxisRange{0, 30}));
}

TEST_F(MouseDragTest, EmptyPlotAreaTakesNoDrag)
{
    // Left and right are equal, and the press lies exactly on them, so a check of the edges alone
    // could take it as inside.
    const PlotRect empty{100, 50, 100, 350};
    EXPECT_EQ(drag.press(DragButton::Right, {100, 200}, empty), DragEffect::None);
    EXPECT_FALSE(drag.active());
}

} // namespace
