// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TextFormat.h"
#include "ExperimentTexts.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>

namespace {

// Unqualified below, so that a software Extended finds its own.
using std::ldexp;
using std::nextafter;

// The width is the least number of characters, not bytes, and a longer text is never cut.
struct FixedCase {
    const char* name;
    Extended value;
    int width;
    const char* separator;
    const char* expected;
    // GoogleTest finds this by the argument's type and prints the case's name. Without it a
    // failure would show the raw bytes of the struct.
    friend void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }
};

// The plain TEST cases below share this name but not this fixture, since the parameterised ones
// are registered as Cases/FormatFixed1Test.
class FormatFixed1Test : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixed1Test, Formats)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed1(c.value, c.width, c.separator), c.expected);
}

// Just below 0.25 by one unit in the last place: 0.24999999999999999999864 has 18
// significant digits 0.250000000000000000, which then rounds half away to 0.3.
const Extended justBelowQuarter = nextafter(Extended{0.25L}, Extended{0});
// Here the last unit is only a few times 10⁻²¹, which 18 significant digits can't show. The value
// becomes 0.05 in the first rounding and 0.1 in the second.
const Extended justBelowTwentieth = nextafter(Extended{0.05L}, Extended{0});

// An encoding no arithmetic makes: 0.5's exponent over a significand whose leading bit
// is clear. The x87 unit refuses it as an operand, so it is no number.
Extended Unnormal()
{
    // The x87 format stores the leading bit of the significand explicitly, as bit 63. Here only
    // bit 62 is set, which a normal exponent does not allow.
    const std::uint64_t significand = 0x4000'0000'0000'0000ULL;
    // The exponent is biased by 16383, so 0x3FFE = 16382 stands for 2⁻¹, and the sign bit above it
    // is clear.
    const std::uint16_t signAndExponent = 0x3FFE;
    // The two parts fill ten bytes. Zeroing the array gives the padding up to sizeof(Extended) a
    // definite value as well.
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    // The x87 layout keeps the significand in the low eight bytes and the sign and exponent right
    // after it, so the order of the two copies' targets matters.
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixed1Test,
    ::testing::Values(
        FixedCase{"Zero", 0.0L, 4, ".", " 0.0"}, FixedCase{"Half", 0.5L, 4, ".", " 0.5"},
        FixedCase{"MeanOfFifty", 24.5L, 4, ".", "24.5"},
        FixedCase{"ExactHalfGoesAway", 12.25L, 5, ".", " 12.3"},
        FixedCase{"NegativeExactHalfGoesAway", -12.25L, 5, ".", "-12.3"},
        FixedCase{"QuarterRoundsUp", 0.25L, 5, ".", "  0.3"},
        FixedCase{"EighteenDigitsFirst", justBelowQuarter, 5, ".", "  0.3"},
        FixedCase{"EighteenDigitsFirstSmall", justBelowTwentieth, 4, ".", " 0.1"},
        FixedCase{"BelowHalfStaysDown", 0.2499L, 5, ".", "  0.2"},
        FixedCase{"DoubleBelowHalf", static_cast<Extended>(12.35), 5, ".", " 12.3"},
        FixedCase{"CarryIntoNewDigit", 9.96L, 4, ".", "10.0"},
        FixedCase{"CarryWidensField", 99.95L, 4, ".", "100.0"},
        FixedCase{"NegativeToZeroHasNoSign", -0.04L, 5, ".", "  0.0"},
        FixedCase{"NegativeZero", -0.0L, 4, ".", " 0.0"},
        FixedCase{"NegativeSmallRoundsAway", -0.05L, 5, ".", " -0.1"},
        FixedCase{"TinyPositive", 1e-30L, 4, ".", " 0.0"},
        FixedCase{"TinyNegativeHasNoSign", -1e-30L, 5, ".", "  0.0"},
        FixedCase{"Subnormal", std::numeric_limits<Extended>::denorm_min(), 4, ".", " 0.0"},
        FixedCase{"JustBelowTwoToTheMinusTen", nextafter(Extended{0x1p-10L}, Extended{0}), 4, ",",
                  " 0,0"},
        FixedCase{"TwoToTheMinusTen", 0x1p-10L, 4, ".", " 0.0"},
        FixedCase{"DeviationSumOfTen", 82.5L, 5, ".", " 82.5"},
        FixedCase{"WiderThanField", 11713.0L, 5, ".", "11713.0"},
        FixedCase{"NoThousandsSeparator", 1234567.89L, 5, ".", "1234567.9"},
        FixedCase{"Huge", 1e20L, 5, ".", "100000000000000000000.0"},
        FixedCase{"CommaSeparator", 33.75L, 5, ",", " 33,8"},
        FixedCase{"MultiByteSeparatorPadsByCharacters", 0.5L, 5, "\u066b", "  0\u066b5"},
        FixedCase{"EmptySeparatorPadsNothingForIt", 0.5L, 5, "", "   05"},
        FixedCase{"TwoCharacterSeparatorPadsForBoth", -0.5L, 6, ", ", " -0, 5"},
        FixedCase{"NoWidth", 3.14159L, 0, ".", "3.1"},
        FixedCase{"NotANumber", std::numeric_limits<Extended>::quiet_NaN(), 5, ".", "  NAN"},
        FixedCase{"UnnormalIsNotANumber", Unnormal(), 5, ".", "  NAN"},
        FixedCase{"Infinity", std::numeric_limits<Extended>::infinity(), 5, ".", "  INF"},
        FixedCase{"MinusInfinity", -std::numeric_limits<Extended>::infinity(), 5, ".", " -INF"}),
    [](const auto& info) { return std::string(info.param.name); });

// Away from halfway points the result is what printf gives.
TEST(FormatFixed1Test, AgreesWithPrintfAwayFromTies)
{
    char expected[64];
    int compared = 0;
    // The step of 7 shares no factor with 10, so all last digits come up while the values run from
    // about -200 to 200.
    for (int k = -200000; k <= 200000; k += 7) {
        // These are values such as 0.050 or 12.350. There printf rounds the exact binary value,
        // while FormatFixed1 rounds 18 decimal digits half away from zero, so the two may differ.
        if (std::abs(k) % 100 == 50) // a tie in tenths
            continue;
        const Extended value = static_cast<Extended>(k) / 1000.0L;
        // The L in the format demands a true long double, and a variadic call converts nothing to
        // it, hence the cast.
        std::snprintf(expected, sizeof expected, "%5.1Lf", static_cast<long double>(value));
        std::string oracle = expected;
        // printf keeps the minus sign of a value such as -0.04 that rounds to zero, and
        // FormatFixed1 drops it.
        if (oracle == " -0.0")
            oracle = "  0.0";
        ASSERT_EQ(FormatFixed1(value, 5, "."), oracle) << "value " << k << "/1000";
        ++compared;
    }
    // About 57000 values are visited and some 570 of them are ties. The bound catches a skip
    // condition that throws away too much.
    EXPECT_GT(compared, 50000);
}

// The fast exact path and the digit path agree everywhere, above all on both sides of
// halfway points, where the first rounding to 18 digits decides.
TEST(FormatFixed1Test, BothPathsAgreeAroundHalfwayPoints)
{
    for (const long long tenths :
         {0LL, 1LL, 4LL, 122LL, 999LL, 12345LL, 825LL, 117129LL, 99999999999LL}) {
        // Adds half a tenth, so 122 tenths give (122 + 0.5)/10 = 12.25, halfway between 12.2 and
        // 12.3.
        const Extended halfway = (static_cast<Extended>(tenths) + 0.5L) / 10;
        for (const Extended sign : {1.0L, -1.0L}) {
            Extended value = sign * halfway;
            // Starts 40 representable values nearer to zero. The 80 steps that follow move away
            // from zero, through the halfway point and 39 values past it.
            for (int step = 0; step < 40; ++step)
                value = nextafter(value, 0.0L);
            for (int step = 0; step < 80; ++step) {
                ASSERT_EQ(FormatFixed1(value, 5, "."), FormatFixed1FromDigits(value, 5, "."))
                    << static_cast<double>(value) << " step " << step;
                // The target lies far out on the value's own side, so it sets only the direction
                // of the step.
                value = nextafter(value, sign * 1e30L);
            }
        }
    }
    Xoshiro256Source generator(8);
    for (int k = 0; k < 100000; ++k) {
        // A 32-bit integer scaled by a power of two is exact in an Extended. Small scalings often
        // hit true ties: with two binary places, every value ending in .25 or .75 is one. The sign
        // alternates with k.
        const Extended value = ldexp(static_cast<Extended>(generator.next() >> 32U),
                                     -static_cast<int>(generator.draw(40)))
            * (k % 2 == 0 ? 1 : -1);
        ASSERT_EQ(FormatFixed1(value, 0, ","), FormatFixed1FromDigits(value, 0, ","))
            << static_cast<double>(value);
    }
}

// The program runs in the user's locale, whose decimal comma the C library writes into its
// own number texts; the program's texts take only their separator from outside.
TEST(FormatFixed1Test, IgnoresTheCLibrarysLocale)
{
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the locale changes.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    // A null result means the locale is not installed and leaves the current one in place. The
    // loop ends at the first that works, so a skip below has nothing to restore.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            commaLocale = true;
            break;
        }
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed (Debian: locales-all)";

    // Values that only the digit path settles: far from the fast path's range, and a
    // hair below a half.
    const Extended belowHalf = nextafter(Extended{12.35L}, Extended{0});
    // The texts are made while the comma locale is in force and checked only after it is put back.
    // The locale belongs to the whole process and would otherwise reach later tests.
    const std::string huge = FormatFixed1FromDigits(1e20L, 5, ".");
    const std::string tie = FormatFixed1FromDigits(belowHalf, 5, ".");
    const std::string viaFast = FormatFixed1(belowHalf, 5, ".");
    std::setlocale(LC_NUMERIC, before.c_str());

    EXPECT_EQ(huge, "100000000000000000000.0");
    EXPECT_EQ(tie, " 12.4");
    EXPECT_EQ(viaFast, " 12.4");
}

TEST(FormatIntTest, Formats)
{
    EXPECT_EQ(FormatInt(0, 4), "   0");
    EXPECT_EQ(FormatInt(100, 4), " 100");
    EXPECT_EQ(FormatInt(12345, 4), "12345");
    EXPECT_EQ(FormatInt(-5, 4), "  -5");
    // The smallest 32-bit value has no positive counterpart, so writing its digits by negating it
    // in the same type would overflow.
    EXPECT_EQ(FormatInt(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(FormatInt(7), "7");
}

struct PValueCase {
    const char* name;
    double p;
    const char* separator;
    const char* expected;
    friend void PrintTo(const PValueCase& c, std::ostream* os) { *os << c.name; }
};

class FormatPValueTest : public ::testing::TestWithParam<PValueCase> {};

TEST_P(FormatPValueTest, Formats)
{
    const PValueCase& c = GetParam();
    EXPECT_EQ(FormatPValue(c.p, c.separator), c.expected);
}

// The form is chosen by the value before rounding: two decimals from 0.01 up, scientific below
// that, and the floor text under 1e-300, which also takes zero and negatives. So 0.00999 stays
// scientific even though it rounds to 1.0e-02. A NaN compares false with every limit and has its
// own text.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatPValueTest,
    ::testing::Values(
        PValueCase{"TwoDecimals", 0.53, ".", "p = 0.53"},
        PValueCase{"RoundsToNearest", 0.546366, ".", "p = 0.55"},
        PValueCase{"RoundsDown", 0.5449, ".", "p = 0.54"}, PValueCase{"One", 1.0, ".", "p = 1.00"},
        PValueCase{"NearlyOne", 0.9999, ".", "p = 1.00"},
        PValueCase{"HundredthIsStillFixed", 0.01, ".", "p = 0.01"},
        PValueCase{"BelowAHundredthIsScientific", 0.0099, ".", "p = 9.9e-03"},
        PValueCase{"ScientificCarry", 0.00999, ".", "p = 1.0e-02"},
        PValueCase{"AtTheBiasLine", 0.001, ".", "p = 1.0e-03"},
        PValueCase{"Small", 3.2e-7, ".", "p = 3.2e-07"},
        PValueCase{"ThreeDigitExponent", 2.65495538858e-226, ".", "p = 2.7e-226"},
        PValueCase{"AtTheFloor", 1e-300, ".", "p = 1.0e-300"},
        PValueCase{"BelowTheFloor", 9.99e-301, ".", "p < 1e-300"},
        PValueCase{"Subnormal", 4.9e-324, ".", "p < 1e-300"},
        PValueCase{"Zero", 0.0, ".", "p < 1e-300"}, PValueCase{"Negative", -0.5, ".", "p < 1e-300"},
        PValueCase{"CommaFixed", 0.53, ",", "p = 0,53"},
        PValueCase{"CommaScientific", 3.2e-7, ",", "p = 3,2e-07"},
        PValueCase{"FloorHasNoSeparator", 0.0, ",", "p < 1e-300"},
        PValueCase{"MultiByteSeparator", 0.25, "\u066b", "p = 0\u066b25"},
        PValueCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ".", "p = NAN"}),
    [](const auto& info) { return std::string(info.param.name); });

// Not a probability, but still written out whole.
TEST(FormatPValueTest, TheLargestDoubleFitsTheBuffer)
{
    const std::string text = FormatPValue(std::numeric_limits<double>::max(), ".");
    EXPECT_EQ(text.substr(0, 21), "p = 17976931348623157");
    // The prefix "p = " takes 4 characters, the whole part 309 digits, and the separator with two
    // decimals 3.
    EXPECT_EQ(text.size(), 4U + 309U + 3U);
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

struct SignificanceCase {
    const char* name;
    std::int32_t deckSize;
    std::int32_t passes;
    // Both variances are deviation sums S, from which the statistic T is still to be worked out,
    // not T itself.
    Extended oldVariance;
    Extended newVariance;
    const char* separator;
    const char* expected;
    friend void PrintTo(const SignificanceCase& c, std::ostream* os) { *os << c.name; }
};

class SignificanceTextTest : public ::testing::TestWithParam<SignificanceCase> {};

// The verdict follows the unrounded p, so two lines may both read 1.0e-03 and still differ, as on
// either side of the line. The factor 2550/14400 in that case turns a wanted T back into S, from N
// (N + 1) = 50 · 51 and 12 k = 12 · 1200. With two cards, 7 passes and S = 0.5, T = 12 · 7 · 0.5/6
// = 7.
TEST_P(SignificanceTextTest, Writes)
{
    const SignificanceCase& c = GetParam();
    EXPECT_EQ(SignificanceText(c.deckSize, c.passes, c.oldVariance, c.newVariance, c.separator),
              c.expected);
}

// A deviation sum S after k passes of N cards has T = 12 k S / (N (N + 1)): at N = 50 and
// k = 100, S = 2623.3125 gives 1234.5 and S = 4250 gives 2000.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignificanceTextTest,
    ::testing::Values(
        SignificanceCase{"BiasedAndFair", 50, 100, 2623.3125L, 100.3L, ".",
                         "Old: \u03c7\u00b2(49) = 1234.5, p = 2.7e-226: biased\n"
                         "New: \u03c7\u00b2(49) = 47.2, p = 0.55: consistent with a fair shuffle\n"
                         "p: the chance that a fair shuffle strays this far; \"biased\" when p < "
                         "0.001"},
        SignificanceCase{"BelowTheFloor", 50, 100, 4250.0L, 104.125L, ",",
                         "Old: \u03c7\u00b2(49) = 2000,0, p < 1e-300: biased\n"
                         "New: \u03c7\u00b2(49) = 49,0, p = 0,47: consistent with a fair shuffle\n"
                         "p: the chance that a fair shuffle strays this far; \"biased\" when p < "
                         "0,001"},
        // At 49 degrees of freedom p = 0.001 at T = 85.3506: 85.36 is biased, 85.34 not.
        SignificanceCase{
            "EitherSideOfTheLine", 50, 1200, 85.36L * 2550 / 14400, 85.34L * 2550 / 14400, ".",
            "Old: \u03c7\u00b2(49) = 85.4, p = 1.0e-03: biased\n"
            "New: \u03c7\u00b2(49) = 85.3, p = 1.0e-03: consistent with a fair shuffle\n"
            "p: the chance that a fair shuffle strays this far; \"biased\" when p < "
            "0.001"},
        SignificanceCase{"TwoCardsNoDeviation", 2, 7, 0.0L, 0.5L, ".",
                         "Old: \u03c7\u00b2(1) = 0.0, p = 1.00: consistent with a fair shuffle\n"
                         "New: \u03c7\u00b2(1) = 7.0, p = 8.2e-03: consistent with a fair shuffle\n"
                         "p: the chance that a fair shuffle strays this far; \"biased\" when p < "
                         "0.001"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExperimentTextsTest, RunTexts)
{
    // The mean is padded to four characters, so 0.5 gets one more space than 24.5 and the digits
    // line up.
    EXPECT_EQ(MeanText(0.5L, "."), "Mean card value:  0.5");
    EXPECT_EQ(MeanText(24.5L, ","), "Mean card value: 24,5");
    EXPECT_EQ(CountText(1), "After 1 shuffles");
    EXPECT_EQ(CountText(100000), "After 100000 shuffles");
    // 3.25 is an exact tie and goes up to 3.3, padded to five characters like the 82.5 beside it.
    EXPECT_EQ(VarianceText(82.5L, 3.25L, "."), "Variance from expected: Old: 82.5  New:   3.3");
    EXPECT_EQ(VarianceLine(7, 0.5L, 0.5L, "."), "   7:  Variance: Old:  0.5  New:   0.5");
    // Both the count and the variance outgrow their fields here. The space usually seen after
    // "Old:" is only padding, so it disappears.
    EXPECT_EQ(VarianceLine(12345, 123456.0L, 0, "."), "12345:  Variance: Old:123456.0  New:   0.0");
    // Each card brings its own comma in front, so the text can follow another field directly and
    // an empty deck adds nothing.
    EXPECT_EQ(DetailLine({2, 0, 1}), ",2,0,1");
    EXPECT_EQ(DetailLine({}), "");
    EXPECT_EQ(DetailLine({10, 51}), ",10,51");
}

} // namespace
