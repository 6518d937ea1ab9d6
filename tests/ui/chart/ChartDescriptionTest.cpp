// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartDescription.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Checks the text describeSeries makes of chart lines: one text line for each, with "index: value"
// entries joined by semicolons and three decimals a value. twoLines builds the usual pair of
// lines, and append numbers their points in the order given. Further tests cover empty lines, a
// decimal comma and reference lines that are hidden or shown. A table of single values checks the
// rounding, using printf as the yardstick wherever its output is the text wanted.
std::deque<SeriesData> twoLines(std::initializer_list<double> oldValues,
                                std::initializer_list<double> newValues)
{
    std::deque<SeriesData> lines;
    lines.emplace_back("Old Shuffle", 0xffff0000u);
    lines.emplace_back("New Shuffle", 0xff008000u);
    for (const double y : oldValues)
        lines[0].append(y, {}, LineColorMarker);
    for (const double y : newValues)
        lines[1].append(y, {}, LineColorMarker);
    return lines;
}

TEST(ChartDescriptionTest, OneTextLinePerChartLine)
{
    EXPECT_EQ(describeSeries(twoLines({24.5, 24.48, 25.02}, {1, 0})),
              "Old Shuffle: 0: 24.500; 1: 24.480; 2: 25.020\nNew Shuffle: 0: 1.000; 1: 0.000");
}

TEST(ChartDescriptionTest, LinesWithoutPointsSaySo)
{
    EXPECT_EQ(describeSeries(twoLines({}, {})), "Old Shuffle: no values\nNew Shuffle: no values");
    EXPECT_EQ(describeSeries(twoLines({}, {3})), "Old Shuffle: no values\nNew Shuffle: 0: 3.000");
    // No lines at all give an empty text, unlike lines without points, which are still named.
    EXPECT_EQ(describeSeries({}), "");
}

TEST(ChartDescriptionTest, DecimalCommaStaysClearOfTheSeparators)
{
    // Entries are parted by "; ", so the comma in 24,500 can't be taken for the end of a value.
    EXPECT_EQ(describeSeries(twoLines({24.5, 1.25}, {}), ","),
              "Old Shuffle: 0: 24,500; 1: 1,250\nNew Shuffle: no values");
}

// The exact lines are read after the measured ones while shown, and not at all while
// hidden, whatever they hold.
TEST(ChartDescriptionTest, ExactLinesReadOnlyWhileShown)
{
    std::deque<SeriesData> lines = twoLines({1.25, 0.5}, {1, 1});
    lines.emplace_back("Old Shuffle, exact", 0xffff0000u, LineKind::Reference);
    lines.emplace_back("New Shuffle, exact", 0xff008000u, LineKind::Reference);
    // 26/27 is 0.96296 and 28/27 is 1.03704, hence 0,963 and 1,037 below. The fourth line stays
    // empty, to show that a reference line without points is still named once it is shown.
    for (const double y : {26.0 / 27, 28.0 / 27})
        lines[2].append(y, {}, LineColorMarker);
    const std::string measured = "Old Shuffle: 0: 1.250; 1: 0.500\nNew Shuffle: 0: 1.000; 1: 1.000";
    EXPECT_EQ(describeSeries(lines), measured);
    lines[2].setShown(true);
    lines[3].setShown(true);
    EXPECT_EQ(describeSeries(lines, ","),
              "Old Shuffle: 0: 1,250; 1: 0,500\nNew Shuffle: 0: 1,000; 1: 1,000\n"
              "Old Shuffle, exact: 0: 0,963; 1: 1,037\nNew Shuffle, exact: no values");
    // Hides one reference line only: the other must stay in the text, so each line's own state
    // counts.
    lines[2].setShown(false);
    EXPECT_EQ(describeSeries(lines), measured + "\nNew Shuffle, exact: no values");
}

struct ValueCase {
    const char* name;
    double value;
    const char* expected; // nullptr: as printf's "%.3f" writes it
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChartDescriptionValueTest : public ::testing::TestWithParam<ValueCase> {};

// A row without expected text is compared with printf's output, so describeSeries has to round as
// printf does.
TEST_P(ChartDescriptionValueTest, ThreeDecimals)
{
    const ValueCase& c = GetParam();
    std::string expected;
    if (c.expected != nullptr) {
        expected = c.expected;
    } else {
        // The largest double needs 309 digits, the point, three decimals and the closing null, 314
        // characters in all.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.3f", c.value);
        expected = buffer;
    }
    EXPECT_EQ(describeSeries(twoLines({c.value}, {})),
              "Old Shuffle: 0: " + expected + "\nNew Shuffle: no values");
}

// 0.0625 is exact in binary and lies midway between 0.062 and 0.063, so it shows how ties are
// rounded. The last four rows spell out their text: printf would write -0.000 for the two negative
// ones, and its spelling of a NaN varies between platforms.
INSTANTIATE_TEST_SUITE_P(
    Values, ChartDescriptionValueTest,
    ::testing::Values(ValueCase{"Average", 24.4805, nullptr}, ValueCase{"Whole", 7, nullptr},
                      ValueCase{"FourthDecimalUp", 2.3456, nullptr},
                      ValueCase{"NearHalfOfLastDigit", 0.0005, nullptr},
                      ValueCase{"ExactTie", 0.0625, nullptr}, ValueCase{"Negative", -1.5, nullptr},
                      ValueCase{"LargestDouble", std::numeric_limits<double>::max(), nullptr},
                      ValueCase{"TinyNegativeHasNoSign", -0.0004, "0.000"},
                      ValueCase{"NegativeZeroHasNoSign", -0.0, "0.000"},
                      ValueCase{"Infinite", std::numeric_limits<double>::infinity(), "inf"},
                      ValueCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "nan"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

} // namespace
