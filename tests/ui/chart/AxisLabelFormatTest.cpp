// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "AxisLabelFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

// Checks the text formatAxisLabel makes of a number: the whole part grouped in threes, at most
// three decimals, and no trailing zeros. A table of LabelCase rows runs through one parameterised
// check with the default separators. Two plain tests then pass other separators and values at the
// ends of what a double can hold.
struct LabelCase {
    const char* name;
    double value;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LabelCase. Without it a failure message would show the row as raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.name;
}

class AxisLabelFormatTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(AxisLabelFormatTest, GroupsThousandsAndTrimsDecimals)
{
    EXPECT_EQ(formatAxisLabel(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, AxisLabelFormatTest,
                         ::testing::Values(LabelCase{"Zero", 0, "0"}, LabelCase{"Small", 5, "5"},
                                           LabelCase{"DeckSize", 52, "52"},
                                           LabelCase{"ThreeDigits", 999, "999"},
                                           LabelCase{"Thousand", 1000, "1,000"},
                                           LabelCase{"Millions", 1234567, "1,234,567"},
                                           LabelCase{"NegativeGrouped", -1234.5, "-1,234.5"},
                                           LabelCase{"Half", 0.5, "0.5"},
                                           LabelCase{"ThreeDecimals", 0.125, "0.125"},
                                           LabelCase{"FourthDecimalRoundsDown", 0.1234, "0.123"},
                                           LabelCase{"FourthDecimalRoundsUp", 2.3456, "2.346"},
                                           LabelCase{"TrailingZerosGo", 12.34, "12.34"},
                                           LabelCase{"CarryIntoWholePart", 999.9996, "1,000"},
                                           LabelCase{"NegativeRoundingToZero", -0.0004, "0"},
                                           LabelCase{"NegativeZero", -0.0, "0"},
                                           LabelCase{"NegativeFraction", -0.25, "-0.25"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AxisLabelSeparators, UsesTheSeparatorsGiven)
{
    EXPECT_EQ(formatAxisLabel(1234567.5, ".", ","), "1.234.567,5");
    EXPECT_EQ(formatAxisLabel(1234.25, "\u00a0", ","), "1\u00a0234,25");
}

TEST(AxisLabelEdges, HugeAndNonFiniteValuesGiveText)
{
    // 1e21 is beyond 64-bit integers but is exactly a double, so its digits are all known.
    EXPECT_EQ(formatAxisLabel(1e21), "1,000,000,000,000,000,000,000");
    // 309 digits make 103 groups of three, with 102 separators between them.
    EXPECT_EQ(formatAxisLabel(std::numeric_limits<double>::max()).size(),
              309u + 102u); // 309 digits, 102 separators
    EXPECT_EQ(formatAxisLabel(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(formatAxisLabel(-std::numeric_limits<double>::infinity()), "-inf");
}

} // namespace
