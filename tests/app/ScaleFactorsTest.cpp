// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Which scale factors in the environment the program refuses before Qt reads them, and
// what it says. The refused ones are those that gave no usable window in Qt 6.4 (0, nan,
// inf and 1e-5 a 1 x 1 window never shown, -1 a window of 65376 x 65376, 1000 no start)
// or that Qt dropped without a word (text that is no number).

#include "ScaleFactors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char* name;
    const char* scaleFactor; // nullptr: not set
    const char* screenScaleFactors;
    std::string line; // empty: accepted
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const std::string rule = "\", but a scale factor is a number from 0.1 to 10; unset it to let "
                         "the desktop choose";

std::string scale(const std::string& value)
{
    return "QT_SCALE_FACTOR is \"" + value + rule;
}

std::string screens(const std::string& entry)
{
    return "QT_SCREEN_SCALE_FACTORS holds \"" + entry + rule;
}

class ScaleFactorsTest : public testing::TestWithParam<Case> {};

TEST_P(ScaleFactorsTest, RefusesWhatGivesNoUsableWindow)
{
    EXPECT_EQ(ScaleFactorFailure(GetParam().scaleFactor, GetParam().screenScaleFactors),
              GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ScaleFactorsTest,
    testing::Values(Case{"NeitherSet", nullptr, nullptr, ""}, Case{"Empty", "", "", ""},
                    Case{"Blank", " \t", " ", ""}, Case{"Whole", "2", "2", ""},
                    Case{"Fraction", "1.75", "0.5", ""}, Case{"Limits", "0.1", "10", ""},
                    Case{"Exponent", "1.5e0", "15e-1", ""},
                    Case{"SignAndBlanks", " +1.5 ", " +2 ", ""},
                    Case{"ScreensInOrder", nullptr, "1;2;1.25", ""},
                    Case{"ScreensByName", nullptr, "HDMI-1=2;eDP-1=1.5", ""},
                    Case{"EmptyEntries", nullptr, ";2;;1;", ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ScaleFactorRefused, ScaleFactorsTest,
    testing::Values(Case{"Zero", "0", nullptr, scale("0")},
                    Case{"Negative", "-1", nullptr, scale("-1")},
                    Case{"NotANumber", "nan", nullptr, scale("nan")},
                    Case{"Infinite", "inf", nullptr, scale("inf")},
                    Case{"MinusInfinity", "-infinity", nullptr, scale("-infinity")},
                    Case{"BelowTheLeast", "0.099", nullptr, scale("0.099")},
                    Case{"Tiny", "1e-300", nullptr, scale("1e-300")},
                    Case{"AboveTheMost", "10.01", nullptr, scale("10.01")},
                    Case{"BeyondADouble", "1e400", nullptr, scale("1e400")},
                    Case{"Text", "abc", nullptr, scale("abc")},
                    Case{"NumberThenText", "2abc", nullptr, scale("2abc")},
                    Case{"Hexadecimal", "0x2", nullptr, scale("0x2")},
                    Case{"DecimalComma", "1,5", nullptr, scale("1,5")},
                    Case{"TwoSigns", "++2", nullptr, scale("++2")},
                    Case{"BeforeTheScreens", "0", "nan", scale("0")}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ScreenFactorRefused, ScaleFactorsTest,
    testing::Values(Case{"Zero", nullptr, "0", screens("0")},
                    Case{"Infinite", "2", "inf", screens("inf")},
                    Case{"Tiny", nullptr, "1e-5", screens("1e-5")},
                    Case{"SecondScreen", nullptr, "2;0", screens("0")},
                    Case{"ByName", nullptr, "HDMI-1=2;eDP-1=-1", screens("eDP-1=-1")},
                    Case{"NameWithoutFactor", nullptr, "HDMI-1=", screens("HDMI-1=")},
                    Case{"NameOnly", nullptr, "HDMI-1", screens("HDMI-1")},
                    Case{"CommaSeparated", nullptr, "1,2", screens("1,2")}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The line is printed as it is: what the user wrote must not break it nor make it endless.
TEST(ScaleFactorFailure, ShowsTheValueOnOneShortLine)
{
    EXPECT_EQ(ScaleFactorFailure("1\n2\x7f", nullptr), scale("1\\x0a2\\x7f"));
    EXPECT_EQ(ScaleFactorFailure(std::string(5000, '9').c_str(), nullptr),
              scale(std::string(40, '9') + "..."));
}

} // namespace
