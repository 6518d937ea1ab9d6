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

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Random lines over a plot area inside a picture, drawn the way the chart draws them:
// projected and clipped in plot pixels, scaled to device pixels, rasterised.
class LineBandTest : public ::testing::Test {
protected:
    static constexpr PlotRect kPlot{6, 4, 126, 74};
    static constexpr int kPictureWidth = 134;
    static constexpr int kPictureHeight = 80;

    // Values of 0..1 lie in the plot area; `overshoot` beyond either end gets clipped.
    SeriesData randomLine(int n, double overshoot, double gapChance)
    {
        SeriesData line("line", 0xffff0000u);
        std::uniform_real_distribution<double> value(-overshoot, 1.0 + overshoot);
        std::bernoulli_distribution gap(gapChance);
        for (int i = 0; i < n; ++i)
            line.append(gap(random) ? kNaN : value(random), {}, kLineColorMarker);
        return line;
    }

    PlotMapping mappingFor(const SeriesData& line) const
    {
        return PlotMapping(kPlot, {0.0, line.count() - 1.0}, {0.0, 1.0});
    }

    LineBand bandOf(const SeriesData& line) const
    {
        const PlotMapping mapping = mappingFor(line);
        LineBand band;
        for (const ChartPoint& p : line.points())
            band.add({mapping.pixelX(p.x), mapping.pixelY(p.y)}, kPlot);
        return band;
    }

    // The box around the plot pixels holding a lit device pixel; empty if none is lit.
    PixelBox litPixels(const SeriesData& line, double scale, int thickness)
    {
        const int width = static_cast<int>(std::ceil(kPictureWidth * scale));
        const int height = static_cast<int>(std::ceil(kPictureHeight * scale));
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
const Scale kScales[] = {{1.0, 1}, {2.0, 2}, {3.0, 3}, {1.5, 2}, {1.25, 1}};

// Lines clipped at every edge, with gaps, at whole and fractional scales: no ink outside.
TEST_F(LineBandTest, HoldsEveryPixelItsLinesLight)
{
    for (const Scale s : kScales)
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
    for (const Scale s : kScales) {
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
    band.add({20.5, 30.25}, kPlot);
    band.add({40.0, 35.0}, kPlot);
    LineBand other;
    other.add({10.0, 60.75}, kPlot);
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
    asked.add({20.0, 30.0}, kPlot);
    asked.add({40.0, 50.0}, kPlot);
    for (int round = 0; round < 500; ++round) {
        // On whole pixels, where the pixels tell every change of the band.
        std::uniform_int_distribution<int> x(10, 50);
        std::uniform_int_distribution<int> y(20, 60);
        LineBand line;
        for (int i = 0; i < 1 + round % 3; ++i)
            line.add({double(x(random)), double(y(random))}, kPlot);
        LineBand both = asked;
        both.add(line);
        EXPECT_EQ(asked.holds(line), both.pixels(1.0, 1) == asked.pixels(1.0, 1)) << round;
    }
    LineBand wild;
    wild.add({50.0, 1e300}, kPlot);
    EXPECT_FALSE(asked.holds(wild));
    EXPECT_TRUE(wild.holds(asked));
    asked.add(wild);
    EXPECT_TRUE(asked.holds(wild));
}

TEST_F(LineBandTest, PointsOutsideAreHeldToThePlotArea)
{
    LineBand band;
    band.add({-500.0, 40.0}, kPlot);
    band.add({60.0, 1e6}, kPlot);
    // A clipped end may fall a hair before the left edge, never past the bottom one.
    EXPECT_EQ(band.pixels(1.0, 1), (PixelBox{kPlot.left - 1, 40, 60, kPlot.bottom}));
    EXPECT_EQ(band.pixels(2.0, 2), (PixelBox{kPlot.left - 1, 40, 60, kPlot.bottom}));
    EXPECT_FALSE(band.isWild());
}

TEST_F(LineBandTest, FarPointsMakeItWild)
{
    for (const PlotPoint far : {PlotPoint{50.0, 1e300}, PlotPoint{-1e13, 50.0}}) {
        LineBand band;
        band.add(far, kPlot);
        EXPECT_TRUE(band.isWild());
        LineBand all;
        all.add({50.0, 50.0}, kPlot);
        all.add(band);
        EXPECT_TRUE(all.isWild());
    }
}

TEST_F(LineBandTest, EmptyWithoutFinitePointsOrPlotArea)
{
    LineBand band;
    EXPECT_TRUE(band.isEmpty());
    EXPECT_TRUE(band.pixels(1.0, 1).isEmpty());
    for (const PlotPoint bad : {PlotPoint{kNaN, 5.0}, PlotPoint{20.0, kInf}, PlotPoint{-kInf, 0}})
        band.add(bad, kPlot);
    EXPECT_TRUE(band.isEmpty());
    EXPECT_FALSE(band.isWild());
    band.add({20.0, 20.0}, PlotRect{10, 10, 10, 30}); // no width: no line is drawn
    EXPECT_TRUE(band.isEmpty());
    band.add({20.0, 20.0}, kPlot);
    EXPECT_FALSE(band.isEmpty());
    EXPECT_TRUE(band.pixels(0.0, 1).isEmpty());
    EXPECT_TRUE(band.pixels(kNaN, 1).isEmpty());
    EXPECT_TRUE(band.pixels(1.0, 0).isEmpty());
    band.clear();
    EXPECT_TRUE(band.isEmpty());
}

} // namespace
