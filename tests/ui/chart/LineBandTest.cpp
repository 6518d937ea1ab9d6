// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "LineBand.h"

#include "LineProjection.h"
#include "LineRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Random lines over a plot area inside a picture, drawn the way the chart draws them:
// projected and clipped in plot pixels, scaled to device pixels, rasterised.
class LineBandTest : public ::testing::Test {
protected:
    static constexpr PlotRect Plot{6, 4, 126, 74};
    static constexpr int PictureWidth = 134;
    static constexpr int PictureHeight = 80;

    // Values of 0..1 lie in the plot area; `overshoot` beyond either end gets clipped.
    SeriesData randomLine(int n, double overshoot, double gapChance)
    {
        SeriesData line("line", 0xffff0000u);
        std::uniform_real_distribution<double> value(-overshoot, 1.0 + overshoot);
        std::bernoulli_distribution gap(gapChance);
        for (int i = 0; i < n; ++i)
            line.append(gap(random) ? NaN : value(random), {}, LineColorMarker);
        return line;
    }

    PlotMapping mappingFor(const SeriesData& line) const
    {
        return PlotMapping(Plot, {0.0, line.count() - 1.0}, {0.0, 1.0});
    }

    LineBand bandOf(const SeriesData& line) const
    {
        const PlotMapping mapping = mappingFor(line);
        LineBand band;
        for (const ChartPoint& p : line.points())
            band.add({mapping.pixelX(p.x), mapping.pixelY(p.y)}, Plot);
        return band;
    }

    // The box around the plot pixels holding a lit device pixel; empty if none is lit.
    PixelBox litPixels(const SeriesData& line, double scale, int thickness)
    {
        const int width = static_cast<int>(std::ceil(PictureWidth * scale));
        const int height = static_cast<int>(std::ceil(PictureHeight * scale));
        std::vector<std::uint32_t> storage(static_cast<std::size_t>(width * height), 0);
        PixelBuffer buffer{storage.data(), width, height, width};
        std::vector<SavedPixel> saved;
        LineProjection projection;
        projection.project(line, mappingFor(line));
        for (const LineRun& run : projection.runs()) {
            std::vector<PlotPoint> device;
            for (std::size_t i = run.begin; i < run.end; ++i)
                device.push_back(
                    {projection.points()[i].x * scale, projection.points()[i].y * scale});
            drawPolyline(buffer, device, 0xffffffffu, thickness, saved);
        }
        PixelBox box{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                     std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
        bool any = false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (storage[static_cast<std::size_t>(y * width + x)] != 0) {
                    any = true;
                    const int px = static_cast<int>(std::floor(x / scale));
                    const int py = static_cast<int>(std::floor(y / scale));
                    box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px),
                           std::max(box.bottom, py)};
                }
        return any ? box : PixelBox{};
    }

    static bool contains(const PixelBox& outer, const PixelBox& inner)
    {
        return inner.isEmpty()
            || (inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top
                && inner.bottom <= outer.bottom);
    }

    std::mt19937 random{20240611u};
};

struct Scale {
    double scale;
    int thickness; // as the chart picks it: the scale rounded
};
const Scale Scales[] = {{1.0, 1}, {2.0, 2}, {3.0, 3}, {1.5, 2}, {1.25, 1}};

// Lines clipped at every edge, with gaps, at whole and fractional scales: no ink outside.
TEST_F(LineBandTest, HoldsEveryPixelItsLinesLight)
{
    for (const Scale s : Scales)
        for (int round = 0; round < 300; ++round) {
            const int n = 2 + round % 51;
            const SeriesData line = randomLine(n, round % 3 == 0 ? 0.5 : 0.02, 0.05);
            const PixelBox band = bandOf(line).pixels(s.scale, s.thickness);
            const PixelBox lit = litPixels(line, s.scale, s.thickness);
            ASSERT_TRUE(contains(band, lit))
                << "scale " << s.scale << " round " << round << ": band " << band.left << ','
                << band.top << ".." << band.right << ',' << band.bottom << " lit " << lit.left
                << ',' << lit.top << ".." << lit.right << ',' << lit.bottom;
        }
}

// Inside the plot area at whole scales the band is the lit box itself, not a pixel more:
// asking for less would leave old ink on the screen, asking for more costs copying.
TEST_F(LineBandTest, ExactForLinesInsidePlotArea)
{
    for (const Scale s : Scales) {
        if (s.scale != std::floor(s.scale))
            continue;
        for (int round = 0; round < 200; ++round) {
            const SeriesData line = randomLine(2 + round % 51, 0.0, 0.0);
            EXPECT_EQ(bandOf(line).pixels(s.scale, s.thickness),
                      litPixels(line, s.scale, s.thickness))
                << "scale " << s.scale << " round " << round;
        }
    }
}

TEST_F(LineBandTest, UnionHoldsBothLines)
{
    LineBand band;
    band.add({20.5, 30.25}, Plot);
    band.add({40.0, 35.0}, Plot);
    LineBand other;
    other.add({10.0, 60.75}, Plot);
    band.add(other);
    EXPECT_EQ(band.pixels(1.0, 1), (PixelBox{10, 30, 40, 60}));
    band.add(LineBand{});
    EXPECT_EQ(band.pixels(1.0, 1), (PixelBox{10, 30, 40, 60}));
}

// What the picture asks of the window grows only when a line's band leaves what was
// asked: holding is the union staying the same.
TEST_F(LineBandTest, HoldsWhatLiesWithinIt)
{
    LineBand asked;
    EXPECT_TRUE(asked.holds(LineBand{}));
    asked.add({20.0, 30.0}, Plot);
    asked.add({40.0, 50.0}, Plot);
    for (int round = 0; round < 500; ++round) {
        // On whole pixels, where the pixels tell every change of the band.
        std::uniform_int_distribution<int> x(10, 50);
        std::uniform_int_distribution<int> y(20, 60);
        LineBand line;
        for (int i = 0; i < 1 + round % 3; ++i)
            line.add({double(x(random)), double(y(random))}, Plot);
        LineBand both = asked;
        both.add(line);
        EXPECT_EQ(asked.holds(line), both.pixels(1.0, 1) == asked.pixels(1.0, 1)) << round;
    }
    LineBand wild;
    wild.add({50.0, 1e300}, Plot);
    EXPECT_FALSE(asked.holds(wild));
    EXPECT_TRUE(wild.holds(asked));
    asked.add(wild);
    EXPECT_TRUE(asked.holds(wild));
}

TEST_F(LineBandTest, PointsOutsideAreHeldToThePlotArea)
{
    LineBand band;
    band.add({-500.0, 40.0}, Plot);
    band.add({60.0, 1e6}, Plot);
    // A clipped end may fall a hair before the left edge, never past the bottom one.
    EXPECT_EQ(band.pixels(1.0, 1), (PixelBox{Plot.left - 1, 40, 60, Plot.bottom}));
    EXPECT_EQ(band.pixels(2.0, 2), (PixelBox{Plot.left - 1, 40, 60, Plot.bottom}));
    EXPECT_FALSE(band.isWild());
}

TEST_F(LineBandTest, FarPointsMakeItWild)
{
    for (const PlotPoint far : {PlotPoint{50.0, 1e300}, PlotPoint{-1e13, 50.0}}) {
        LineBand band;
        band.add(far, Plot);
        EXPECT_TRUE(band.isWild());
        LineBand all;
        all.add({50.0, 50.0}, Plot);
        all.add(band);
        EXPECT_TRUE(all.isWild());
    }
}

TEST_F(LineBandTest, EmptyWithoutFinitePointsOrPlotArea)
{
    LineBand band;
    EXPECT_TRUE(band.isEmpty());
    EXPECT_TRUE(band.pixels(1.0, 1).isEmpty());
    for (const PlotPoint bad : {PlotPoint{NaN, 5.0}, PlotPoint{20.0, Inf}, PlotPoint{-Inf, 0}})
        band.add(bad, Plot);
    EXPECT_TRUE(band.isEmpty());
    EXPECT_FALSE(band.isWild());
    band.add({20.0, 20.0}, PlotRect{10, 10, 10, 30}); // no width: no line is drawn
    EXPECT_TRUE(band.isEmpty());
    band.add({20.0, 20.0}, Plot);
    EXPECT_FALSE(band.isEmpty());
    EXPECT_TRUE(band.pixels(0.0, 1).isEmpty());
    EXPECT_TRUE(band.pixels(NaN, 1).isEmpty());
    EXPECT_TRUE(band.pixels(1.0, 0).isEmpty());
    band.clear();
    EXPECT_TRUE(band.isEmpty());
}

} // namespace
