// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "LineRaster.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

// Draws polylines into a small pixel buffer and checks exactly which pixels change. The helper
// draw() passes points to drawPolyline, which also records the covered pixels in saved, and
// restorePixels puts them back from there. Ink and saved pixels pile up over several draws in one
// test until they are restored and cleared.
constexpr std::uint32_t Ink = 0xffff0000u;

// A 12 x 8 buffer inside a border of guard pixels that must stay untouched.
class LineRasterTest : public ::testing::Test {
protected:
    static constexpr int Width = 12;
    static constexpr int Height = 8;
    static constexpr int Guard = 3;
    // One row is 12 + 2 * 3 = 18 pixels, so stepping a little past either side of a row lands in
    // its guard pixels.
    static constexpr int Stride = Width + 2 * Guard;

    void draw(std::vector<PlotPoint> points, int thickness = 1)
    {
        drawPolyline(buffer, points, Ink, thickness, saved);
    }

    // The lit pixels as (x, y) pairs, and whether anything outside the buffer was written.
    std::set<std::pair<int, int>> lit() const
    {
        // Only pixels of exactly the Ink colour count, so other colours would not show up here.
        std::set<std::pair<int, int>> result;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (buffer.pixels[y * Stride + x] == Ink)
                    result.insert({x, y});
        return result;
    }
    bool guardTouched() const
    {
        // Negative indices stay within storage, since pixels points 57 elements into it. The check
        // relies on the guard starting out as zero.
        for (int y = -Guard; y < Height + Guard; ++y)
            for (int x = -Guard; x < Width + Guard; ++x) {
                const bool inside = x >= 0 && x < Width && y >= 0 && y < Height;
                if (!inside && buffer.pixels[y * Stride + x] != 0)
                    return true;
            }
        return false;
    }

    // Declared before buffer, because members are initialised in this order and buffer points into
    // this vector. Resizing it later would leave that pointer dangling.
    std::vector<std::uint32_t> storage = std::vector<std::uint32_t>(
        static_cast<std::size_t>(Stride * (Height + 2 * Guard)), 0);
    // The first real pixel is at 3 * 18 + 3 = 57, past three guard rows and three guard columns.
    PixelBuffer buffer{storage.data() + Guard * Stride + Guard, Width, Height, Stride};
    std::vector<SavedPixel> saved;
};

using Pixels = std::set<std::pair<int, int>>;

TEST_F(LineRasterTest, LevelAndUprightLinesLightTheirPixelsEndsIncluded)
{
    draw({{1, 2}, {6, 2}, {6, 5}});
    EXPECT_EQ(lit(),
              (Pixels{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}, {6, 4}, {6, 5}}));
}

TEST_F(LineRasterTest, DiagonalLightsOnePixelPerStep)
{
    draw({{0, 0}, {4, 4}});
    EXPECT_EQ(lit(), (Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST_F(LineRasterTest, ShallowAndSteepLinesHaveNoGapsOrDoubles)
{
    draw({{0, 0}, {10, 3}});
    Pixels shallow = lit();
    ASSERT_EQ(shallow.size(), 11u); // one pixel in each column
    // The set is sorted by x first, so the loop walks from column to column and the row may grow
    // by at most one each time.
    int lastRow = 0;
    for (const auto& [x, y] : shallow) {
        EXPECT_GE(y, lastRow);
        EXPECT_LE(y - lastRow, 1);
        lastRow = y;
    }
    EXPECT_TRUE(shallow.count({0, 0}) && shallow.count({10, 3}));

    // Without restoring, lit() would still hold the shallow line; without clearing, its old
    // records would stay in saved.
    restorePixels(buffer, saved);
    saved.clear();
    draw({{2, 0}, {4, 7}});
    const Pixels steep = lit();
    ASSERT_EQ(steep.size(), 8u); // one pixel in each row
    std::set<int> rows;
    for (const auto& [x, y] : steep)
        rows.insert(y);
    // Eight pixels in eight different rows leave exactly one for each row.
    EXPECT_EQ(rows.size(), 8u);
}

TEST_F(LineRasterTest, PointLightsThePixelItFallsIn)
{
    // Coordinates are rounded down: 1.9 falls in column 1, where rounding to nearest would give 2.
    draw({{1.9, 2.2}, {1.2, 4.7}});
    EXPECT_EQ(lit(), (Pixels{{1, 2}, {1, 3}, {1, 4}}));
}

TEST_F(LineRasterTest, ThickPenReachesRightAndDown)
{
    draw({{1, 1}, {3, 1}}, 2);
    EXPECT_EQ(lit(), (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}));
}

TEST_F(LineRasterTest, NothingIsWrittenOutsideTheBuffer)
{
    draw({{-50, 2}, {100, 2}});
    // Column 11 is the last one, so a pen 3 wide would reach guard columns 12 and 13 if it were
    // not cut off.
    draw({{11, -1e9}, {11, 1e9}}, 3);
    // These values are far beyond the range of int, so they must be clipped before any conversion
    // to pixel numbers.
    draw({{-1e300, -1e300}, {1e300, 1e300}});
    EXPECT_FALSE(guardTouched());
    EXPECT_EQ(lit().count({0, 2}) + lit().count({11, 2}), 2u);
}

TEST_F(LineRasterTest, NonFinitePointsLeaveGaps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The NaN point takes both segments that touch it, which leaves {0, 0} with nothing to connect
    // to.
    draw({{0, 0}, {nan, 3}, {3, 3}, {5, 3}});
    EXPECT_EQ(lit(), (Pixels{{3, 3}, {4, 3}, {5, 3}}));
}

TEST_F(LineRasterTest, RestoringPutsBackWhatOverlappingLinesCovered)
{
    // Each pixel holds its own index, so a value put back in the wrong place shows up, in the
    // guard as well.
    for (std::size_t i = 0; i < storage.size(); ++i)
        storage[i] = static_cast<std::uint32_t>(i);
    const std::vector<std::uint32_t> before = storage;
    draw({{0, 0}, {11, 7}, {0, 7}}, 2);
    // Both drawings share one saved list. Where they overlap, the pixel must end with its value
    // from before the first drawing, not with the first line's ink.
    drawPolyline(buffer, std::vector<PlotPoint>{{0, 7}, {11, 0}, {5, 0}}, 0xff00ff00u, 3, saved);
    EXPECT_NE(storage, before);
    restorePixels(buffer, saved);
    EXPECT_EQ(storage, before);
}

TEST_F(LineRasterTest, NothingForFewerThanTwoPointsOrNoPen)
{
    draw({{3, 3}});
    draw({{0, 0}, {5, 5}}, 0);
    EXPECT_TRUE(lit().empty());
}

} // namespace
