// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PictureArea.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

// Checks how a wanted box in widget pixels is widened until its edges fall on whole device pixels.
// Each case holds the box, the widget size and the scale, along with the boxes expected back in
// widget and in device pixels. The right and bottom edges of a box belong to it, so its width is
// right - left + 1. A second test feeds in sizes, boxes and scales that leave nothing to show and
// expects an empty area.
struct AreaCase {
    const char* name;
    PixelBox wanted;
    int width;
    int height;
    double scale;
    PixelBox widget;
    PixelBox device;
};

// Spells out a box for the failure messages, so a mismatch shows the edges that came back.
std::string text(const PixelBox& box)
{
    return '(' + std::to_string(box.left) + ", " + std::to_string(box.top) + ")-("
        + std::to_string(box.right) + ", " + std::to_string(box.bottom) + ')';
}

// Lets GoogleTest print the case by its name. The names contain spaces, so they could not serve as
// test names.
void PrintTo(const AreaCase& c, std::ostream* out)
{
    *out << c.name;
}

class PictureAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PictureAreaTest, WidensToWholeDevicePixelsOnly)
{
    const AreaCase& c = GetParam();
    const PictureArea area = alignedPictureArea(c.wanted, c.width, c.height, c.scale);
    EXPECT_EQ(area.widget, c.widget) << "got " << text(area.widget);
    EXPECT_EQ(area.device, c.device) << "got " << text(area.device);
    // Both edges count: device columns 22..201 are 180 pixels, twice the 90 widget columns
    // 11..100.
    EXPECT_EQ(area.deviceWidth(), c.device.right - c.device.left + 1);
    EXPECT_EQ(area.deviceHeight(), c.device.bottom - c.device.top + 1);
}

// At 1.5 the left edge 11 falls on 16.5 and moves out to 10, device pixel 15. The right side ends
// at 101 * 1.5 = 151.5 and moves to 102 * 1.5 = 153, so the last device pixel is 152. At 1.75 only
// multiples of 4 are whole, at 1.1 multiples of 10. The widget's own edge is the exception: 201 *
// 1.5 = 301.5 cannot move further out and is rounded up to 302 pixels.
INSTANTIATE_TEST_SUITE_P(
    Scales, PictureAreaTest,
    ::testing::Values(
        AreaCase{"one device pixel a pixel: as wanted",
                 {11, 5, 100, 50},
                 200,
                 100,
                 1.0,
                 {11, 5, 100, 50},
                 {11, 5, 100, 50}},
        AreaCase{"two: as wanted, doubled",
                 {11, 5, 100, 50},
                 200,
                 100,
                 2.0,
                 {11, 5, 100, 50},
                 {22, 10, 201, 101}},
        AreaCase{"one and a half: odd edges move out a pixel",
                 {11, 5, 100, 50},
                 200,
                 100,
                 1.5,
                 {10, 4, 101, 51},
                 {15, 6, 152, 77}},
        AreaCase{"one and a half, edges already whole",
                 {10, 4, 101, 51},
                 200,
                 100,
                 1.5,
                 {10, 4, 101, 51},
                 {15, 6, 152, 77}},
        AreaCase{"one and three quarters: every fourth pixel",
                 {11, 5, 100, 50},
                 200,
                 100,
                 1.75,
                 {8, 4, 103, 51},
                 {14, 7, 181, 90}},
        AreaCase{"a scale without an exact double",
                 {15, 5, 100, 50},
                 200,
                 100,
                 1.1,
                 {10, 0, 109, 59},
                 {11, 0, 120, 65}},
        AreaCase{"up to the widget's edge, its device size rounded",
                 {1, 1, 200, 99},
                 201,
                 100,
                 1.5,
                 {0, 0, 200, 99},
                 {0, 0, 301, 149}},
        AreaCase{"held to the widget",
                 {-3, -1, 250, 120},
                 200,
                 100,
                 1.0,
                 {0, 0, 199, 99},
                 {0, 0, 199, 99}},
        AreaCase{"one pixel", {7, 7, 7, 7}, 200, 100, 2.0, {7, 7, 7, 7}, {14, 14, 15, 15}}));

TEST(PictureAreaBadInputTest, NothingToKeepGivesAnEmptyArea)
{
    // This box is good for a 200 x 100 widget, so the cases that use it fail only through their
    // size or scale.
    const PixelBox box{11, 5, 100, 50};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct {
        const char* name;
        PixelBox wanted;
        int width;
        int height;
        double scale;
    } const cases[] = {
        {"empty box", {}, 200, 100, 1.0},
        {"no width", box, 0, 100, 1.0},
        {"negative height", box, 200, -5, 1.0},
        {"left of the widget", {-20, 5, -1, 50}, 200, 100, 1.0},
        {"below the widget", {11, 100, 100, 150}, 200, 100, 1.0},
        {"zero scale", box, 200, 100, 0.0},
        {"negative scale", box, 200, 100, -2.0},
        {"not a number", box, 200, 100, nan},
        {"infinite scale", box, 200, 100, inf},
        {"too many device pixels", box, 200, 100, 1e300},
        {"no device pixel at all", box, 200, 100, 1e-6},
    };
    // The other boxes end at column -1 or start at row 100, just outside the widget. At 1e300 the
    // device size does not fit an int, and at 1e-6 the whole width comes to 0.0002 pixels.
    for (const auto& c : cases) {
        const PictureArea area = alignedPictureArea(c.wanted, c.width, c.height, c.scale);
        // The loop shares this one check, so the message has to name the case that failed.
        EXPECT_TRUE(area.isEmpty()) << c.name << ": "
                                    << "got " << text(area.widget);
    }
}

} // namespace
