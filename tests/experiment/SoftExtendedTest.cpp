// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SoftExtended.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

// Where the rounding of SoftExtended is easiest to get wrong: ties, sticky bits far below
// them, operands some 64 places apart, denormals and overflow. Each expected result is the
// x87 unit's; where long double is the x87 format the tests check that too, so the table
// holds on every processor what x86 says.

namespace {

// A 64-bit significand marks the x87 format. A long double that is just a double has 53 digits and
// the IEEE quadruple 113, and there the comparisons with the hardware are left out.
constexpr bool LongDoubleIsX87 = std::numeric_limits<long double>::digits == 64;

// The top significand bit is the integer bit, which this format stores instead of implying it as a
// double does. A normal value must have it set.
constexpr std::uint64_t Leading = 1ULL << 63U;
constexpr std::uint16_t One = 0x3FFF; // the biased exponent of [1, 2)
// The value is significand * 2^(exponent - 16383 - 63), with the sign in bit 15 of the first
// argument. So E(One, Leading) is 1, E(One, Leading | 1) is 1 + 2^-63, one step above it, and
// E(0x8000 | One, Leading) is -1. An exponent field of 0 scales as a field of 1 does.
constexpr SoftExtended E(std::uint16_t signAndExponent, std::uint64_t significand)
{
    return SoftExtended::fromBits(signAndExponent, significand);
}

const SoftExtended NaN = std::numeric_limits<SoftExtended>::quiet_NaN();
const SoftExtended Infinity = std::numeric_limits<SoftExtended>::infinity();
const SoftExtended Largest = std::numeric_limits<SoftExtended>::max();
const SoftExtended SmallestNormal = std::numeric_limits<SoftExtended>::min();
const SoftExtended SmallestDenormal = std::numeric_limits<SoftExtended>::denorm_min();
const SoftExtended LargestDenormal = E(0, Leading - 1);
// A non-zero exponent without the integer bit: the x87 unit takes this as an invalid operand, so
// it has to behave as a NaN.
const SoftExtended Unnormal = E(One, Leading >> 1U);
const SoftExtended PseudoDenormal = E(0, Leading); // 2^-16382 with a zero exponent

std::string Hex(SoftExtended x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04X %016llX", x.signAndExponent(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

// The same bits, or both not a number.
::testing::AssertionResult Same(SoftExtended expected, SoftExtended actual)
{
    // Bits are compared because == calls +0 and -0 equal, and a zero-exponent encoding of 2^-16382
    // equal to the normal one, which would hide a wrong result. For NaNs the sign and payload are
    // ignored.
    if ((isnan(expected) && isnan(actual))
        || (expected.signAndExponent() == actual.signAndExponent()
            && expected.significand() == actual.significand()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << Hex(actual) << " where " << Hex(expected) << " was expected";
}

struct ArithmeticCase {
    const char* name;
    char operation;
    SoftExtended a;
    SoftExtended b;
    SoftExtended expected;
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes of the case.
    friend void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.name; }
};

// One switch serves both SoftExtended and long double, so the two results compared come from the
// same expression. A character other than +, - or * divides.
template <typename Float> Float Apply(char operation, Float a, Float b)
{
    switch (operation) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    default:
        return a / b;
    }
}

class SoftExtendedArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(SoftExtendedArithmeticTest, RoundsAsTheX87UnitDoes)
{
    const ArithmeticCase& c = GetParam();
    EXPECT_TRUE(Same(c.expected, Apply(c.operation, c.a, c.b)));
    if constexpr (LongDoubleIsX87) {
        const long double x87 = Apply(c.operation, static_cast<long double>(c.a),
                                      static_cast<long double>(c.b));
        EXPECT_TRUE(Same(c.expected, SoftExtended(x87))) << "the x87 unit disagrees";
    }
}

// ProductBelowHalf: (1 + 2^-63)^2 is 1 + 2^-62 + 2^-126, and the last term is far below half a
// step. DifferenceSixtySixPlacesApart takes just under 2^-65 from 1, where the steps downwards are
// 2^-64, so it misses the tie and stays at 1. QuotientOneThird is 1.333... * 2^-2, rounded up in
// its last digit. DenormalQuotient halves 7 steps to 3.5, a tie that goes to 4.
// CancellationToFewBits leaves a single bit worth 2^-63, which must be shifted up to the integer
// bit again.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftExtendedArithmeticTest,
    ::testing::Values(
        // 1 + 2^-64 lies halfway between 1 and its successor: to the even one, 1.
        ArithmeticCase{"SumTieToEven", '+', E(One, Leading), E(One - 64, Leading), E(One, Leading)},
        ArithmeticCase{"SumTieUpToEven", '+', E(One, Leading | 1), E(One - 64, Leading),
                       E(One, Leading | 2)},
        ArithmeticCase{"SumJustAboveATie", '+', E(One, Leading), E(One - 64, Leading | 1),
                       E(One, Leading | 1)},
        // 1 - 2^-65 is halfway between 1 and the value below it, whose significand is odd;
        // truncating gives that one.
        ArithmeticCase{"DifferenceSixtyFivePlacesApartTies", '-', E(One, Leading),
                       E(One - 65, Leading), E(One, Leading)},
        ArithmeticCase{"DifferenceSixtyFivePlacesApartBelowTheTie", '-', E(One, Leading),
                       E(One - 65, Leading | 1), E(One - 1, ~0ULL)},
        ArithmeticCase{"DifferenceSixtySixPlacesApart", '-', E(One, Leading), E(One - 66, ~0ULL),
                       E(One, Leading)},
        ArithmeticCase{"DifferenceFarApartKeepsOnlyASticky", '-', E(One, Leading | 2),
                       E(One - 200, Leading), E(One, Leading | 2)},
        ArithmeticCase{"CancellationToFewBits", '-', E(One, Leading | 5), E(One, Leading | 4),
                       E(One - 63, Leading)},
        ArithmeticCase{"ExactCancellationIsPlusZero", '-', E(0x8000 | One, Leading),
                       E(0x8000 | One, Leading), E(0, 0)},
        ArithmeticCase{"MinusZerosSumToMinusZero", '+', E(0x8000, 0), E(0x8000, 0), E(0x8000, 0)},
        // (1 + 2^-32)^2 = 1 + 2^-31 + 2^-64: a tie, kept even.
        ArithmeticCase{"ProductTieToEven", '*', E(One, Leading | 1ULL << 31U),
                       E(One, Leading | 1ULL << 31U), E(One, Leading | 1ULL << 32U)},
        ArithmeticCase{"ProductBelowHalf", '*', E(One, Leading | 1), E(One, Leading | 1),
                       E(One, Leading | 2)},
        ArithmeticCase{"ProductOfTheLargestSignificands", '*', E(One, ~0ULL), E(One, ~0ULL),
                       E(One + 1, ~0ULL - 1)},
        ArithmeticCase{"QuotientOneThird", '/', E(One, Leading), E(One + 1, 3ULL << 62U),
                       E(One - 2, 0xAAAA'AAAA'AAAA'AAABULL)},
        ArithmeticCase{"QuotientOneTenth", '/', E(One, Leading), E(One + 3, 5ULL << 61U),
                       E(One - 4, 0xCCCC'CCCC'CCCC'CCCDULL)},
        ArithmeticCase{"QuotientOfTheLargestSignificands", '/', E(One, Leading), E(One, ~0ULL),
                       E(One - 1, Leading | 1)},
        ArithmeticCase{"HalfTheSmallestNormalIsDenormal", '*', SmallestNormal, E(One - 1, Leading),
                       E(0, Leading >> 1U)},
        ArithmeticCase{"HalfTheSmallestDenormalTiesToZero", '*', SmallestDenormal,
                       E(One - 1, Leading), E(0, 0)},
        ArithmeticCase{"ThreeHalvesOfItTiesToTwo", '*', SmallestDenormal, E(One, 3ULL << 62U),
                       E(0, 2)},
        ArithmeticCase{"DenormalRoundsUpToNormal", '*', LargestDenormal, E(One, Leading | 1),
                       SmallestNormal},
        ArithmeticCase{"DenormalQuotient", '/', E(0, 7), E(One + 1, Leading), E(0, 4)},
        ArithmeticCase{"DenormalSum", '+', LargestDenormal, SmallestDenormal, SmallestNormal},
        ArithmeticCase{"TwiceTheLargestOverflows", '*', Largest, E(One + 1, Leading), Infinity},
        // Half a step above the largest value ties, and its odd significand rounds up.
        ArithmeticCase{"HalfAStepAboveTheLargestOverflows", '+', Largest, E(0x7FFE - 64, Leading),
                       Infinity},
        ArithmeticCase{"LessThanHalfAStepAboveTheLargestStays", '+', Largest, E(0x7FFE - 65, ~0ULL),
                       Largest},
        ArithmeticCase{"TinyQuotientUnderflowsToZero", '/', SmallestDenormal, Largest, E(0, 0)},
        ArithmeticCase{"InfinityMinusInfinity", '-', Infinity, Infinity, NaN},
        ArithmeticCase{"ZeroTimesInfinity", '*', E(0, 0), Infinity, NaN},
        ArithmeticCase{"ZeroByZero", '/', E(0, 0), E(0x8000, 0), NaN},
        ArithmeticCase{"OneByMinusZero", '/', E(One, Leading), E(0x8000, 0), -Infinity},
        ArithmeticCase{"InfinityPlusALargeValue", '+', Infinity, -Largest, Infinity},
        ArithmeticCase{"UnnormalOperand", '+', Unnormal, E(One, Leading), NaN},
        ArithmeticCase{"NaNOperand", '*', NaN, E(0, 0), NaN},
        ArithmeticCase{"PseudoDenormalIsTheSmallestNormal", '+', PseudoDenormal, E(0, 0),
                       SmallestNormal}),
    [](const auto& info) { return std::string(info.param.name); });

// Every value of the list below the next, so each pair compares both ways as its places do.
TEST(SoftExtendedTest, ComparesInOrder)
{
    // Minus zero and the pseudo-denormal are left out: each equals another entry, so its place
    // would not fit the strict order tested here.
    const std::array ascending{-Infinity,           -Largest,       E(0x8000 | One, Leading),
                               -SmallestDenormal,   E(0, 0),        SmallestDenormal,
                               LargestDenormal,     SmallestNormal, E(One, Leading),
                               E(One, Leading | 1), Largest,        Infinity};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            const SoftExtended a = ascending[i];
            const SoftExtended b = ascending[j];
            EXPECT_EQ(a < b, i < j) << Hex(a) << " < " << Hex(b);
            EXPECT_EQ(a == b, i == j) << Hex(a) << " == " << Hex(b);
            EXPECT_EQ(a >= b, i >= j) << Hex(a) << " >= " << Hex(b);
        }
    }
}

TEST(SoftExtendedTest, ComparesSpecialEncodingsAsTheX87UnitDoes)
{
    // Equal in value though not in bits; Same would tell these pairs apart.
    EXPECT_TRUE(E(0x8000, 0) == E(0, 0));
    EXPECT_TRUE(PseudoDenormal == SmallestNormal);
    // The last two have the largest exponent but no integer bit. A true infinity has that bit and
    // no other, so E(0x7FFF, 0) must not be taken for one.
    for (const SoftExtended notANumber : {NaN, Unnormal, E(0x7FFF, 0), E(0x7FFF, Leading >> 1U)}) {
        EXPECT_TRUE(isnan(notANumber)) << Hex(notANumber);
        EXPECT_FALSE(isinf(notANumber) || isfinite(notANumber)) << Hex(notANumber);
        EXPECT_EQ(notANumber <=> notANumber, std::partial_ordering::unordered);
        EXPECT_FALSE(notANumber == notANumber);
        EXPECT_TRUE(notANumber != E(0, 0));
    }
    EXPECT_TRUE(isinf(-Infinity) && !isfinite(Infinity) && isfinite(PseudoDenormal));
}

TEST(SoftExtendedTest, ConvertsIntegersExactly)
{
    EXPECT_TRUE(Same(E(0, 0), SoftExtended(0)));
    // -2^31 and -2^63 have no positive counterpart in their own type, so the magnitude can't be
    // had by negating the signed value.
    EXPECT_TRUE(Same(E(0x8000 | (One + 31), Leading),
                     SoftExtended(std::numeric_limits<std::int32_t>::min())));
    // 2^31 - 1 is 31 one bits. Moved up to the integer bit they leave 33 zeros below, and the top
    // one has weight 2^30.
    EXPECT_TRUE(
        Same(E(One + 30, ~0ULL << 33U), SoftExtended(std::numeric_limits<std::int32_t>::max())));
    EXPECT_TRUE(Same(E(0x8000 | (One + 63), Leading),
                     SoftExtended(std::numeric_limits<std::int64_t>::min())));
    // All 64 bits are ones, which just fills the significand: the exponent is 63 and nothing is
    // rounded.
    EXPECT_TRUE(Same(E(One + 63, ~0ULL), SoftExtended(std::numeric_limits<std::uint64_t>::max())));
}

// Where long double is wider (IEEE quadruple on arm64), its values round to nearest-even,
// and every value of this format goes there and back exactly.
TEST(SoftExtendedTest, RoundsAWiderLongDouble)
{
    // This also skips where long double is a plain double, since 1 + 2^-64 below would round to 1
    // before it got to the conversion.
    if constexpr (std::numeric_limits<long double>::digits <= 64) {
        GTEST_SKIP() << "long double is no wider than the 80-bit format here";
    } else {
        const long double one = 1;
        const long double tie = one + std::ldexp(one, -64);
        EXPECT_TRUE(Same(E(One, Leading), SoftExtended(tie)));
        // Anything beyond the tie, even 2^-100, decides for the upper value, so the bits dropped
        // can't be ignored.
        EXPECT_TRUE(Same(E(One, Leading | 1), SoftExtended(tie + std::ldexp(one, -100))));
        // 1 + 3 * 2^-64, halfway between the first and second value above 1; the second has the
        // even significand.
        EXPECT_TRUE(Same(E(One, Leading | 2), SoftExtended(tie + std::ldexp(one, -63))));
        // Half of the smallest denormal, 2^-16445. Half as much again, in the next check, is 0.75
        // of a step and rounds up.
        EXPECT_TRUE(Same(E(0, 0), SoftExtended(std::ldexp(one, -16446)))) << "a tie, to zero";
        EXPECT_TRUE(Same(SmallestDenormal, SoftExtended(std::ldexp(one, -16446) * 1.5L)));
        // Quadruple has the same exponent range, but its largest value lies more than half a step
        // above this format's largest.
        EXPECT_TRUE(Same(Infinity, SoftExtended(std::numeric_limits<long double>::max())));
        for (const SoftExtended value :
             {Largest, -SmallestNormal, LargestDenormal, SmallestDenormal, E(One - 4, ~0ULL)})
            EXPECT_TRUE(Same(value, SoftExtended(static_cast<long double>(value)))) << Hex(value);
    }
}

struct DoubleCase {
    const char* name;
    SoftExtended value;
    double expected;
    friend void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.name; }
};

class SoftExtendedToDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(SoftExtendedToDoubleTest, RoundsToNearestEven)
{
    const DoubleCase& c = GetParam();
    const double converted = static_cast<double>(c.value);
    // Compared as bits so that MinusZero fails if the sign is lost; -0.0 == 0.0 would hold.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(converted), std::bit_cast<std::uint64_t>(c.expected))
        << converted;
    if constexpr (LongDoubleIsX87) {
        EXPECT_EQ(static_cast<double>(static_cast<long double>(c.value)), c.expected);
    }
    // Every double comes back exactly.
    if (std::isfinite(c.expected)) {
        EXPECT_EQ(static_cast<double>(SoftExtended(c.expected)), c.expected);
    }
}

// A double keeps 53 of the 64 significand bits, so 11 are dropped: its step is 1 << 11 here and
// the tie 1 << 10. TieToEvenUp has 3 << 10, one and a half steps, and goes to two. Below 2^-1022
// the step stays at 2^-1074, so fewer bits are kept: DenormalTieToEven is 1.5 * 2^-1074 and goes
// to 2^-1073. Rounding to 53 bits first and to the denormal step afterwards could give another
// result than rounding once.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftExtendedToDoubleTest,
    ::testing::Values(
        DoubleCase{"TieToEvenDown", E(One, Leading | 1ULL << 10U), 1.0},
        DoubleCase{"JustAboveTheTie", E(One, Leading | 1ULL << 10U | 1), 0x1.0000000000001p0},
        DoubleCase{"TieToEvenUp", E(One, Leading | 3ULL << 10U), 0x1.0000000000002p0},
        DoubleCase{"CarryIntoTheExponent", E(One, ~0ULL), 2.0},
        DoubleCase{"DenormalTieToZero", E(One - 1075, Leading), 0.0},
        DoubleCase{"DenormalAboveTheTie", E(One - 1075, Leading | 1), 0x1p-1074},
        DoubleCase{"DenormalTieToEven", E(One - 1074, 3ULL << 62U), 0x1p-1073},
        DoubleCase{"LargestDenormalRoundsUpToNormal", E(One - 1023, ~0ULL), 0x1p-1022},
        DoubleCase{"ExtendedDenormalIsZero", SmallestDenormal, 0.0},
        DoubleCase{"MinusZero", E(0x8000, 0), -0.0},
        DoubleCase{"LargestDouble", E(One + 1023, ~0ULL << 11U), 0x1.fffffffffffffp1023},
        DoubleCase{"HalfAStepAboveTheLargestDoubleOverflows", E(One + 1023, ~0ULL << 10U),
                   std::numeric_limits<double>::infinity()},
        DoubleCase{"BelowThatStays", E(One + 1023, (~0ULL << 11U) | ((1ULL << 10U) - 1)),
                   0x1.fffffffffffffp1023},
        DoubleCase{"LargestExtendedOverflows", -Largest, -std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftExtendedTest, ScalesByPowersOfTwoWithRounding)
{
    const SoftExtended one = E(One, Leading);
    // The smallest denormal is 2^-(16382 + 63) = 2^-16445.
    EXPECT_TRUE(Same(SmallestDenormal, ldexp(one, -16445)));
    EXPECT_TRUE(Same(E(0, 0), ldexp(one, -16446))) << "a tie, to the even zero";
    EXPECT_TRUE(Same(E(0, 1), ldexp(E(One + 1, 3ULL << 62U), -16447))) << "0.75 of a step";
    // The single low bit has to move up to the integer bit, as a value this large is normal.
    EXPECT_TRUE(Same(one, ldexp(SmallestDenormal, 16445)));
    EXPECT_TRUE(Same(Infinity, ldexp(one, 16384)));
    // The extreme int values must not overflow when combined with the exponent. The results still
    // keep the sign: -0 here and minus infinity in the next check.
    EXPECT_TRUE(Same(E(0x8000, 0), ldexp(-one, std::numeric_limits<int>::min())));
    EXPECT_TRUE(Same(-Infinity, ldexp(-SmallestDenormal, std::numeric_limits<int>::max())));
    if constexpr (LongDoubleIsX87) {
        EXPECT_TRUE(Same(E(0, 1), SoftExtended(std::ldexp(3.0L, -16447))));
    }
}

TEST(SoftExtendedTest, StepsToTheNeighbouringValues)
{
    const SoftExtended one = E(One, Leading);
    // Below 1 the steps are half as wide: the neighbour is 1 - 2^-64, with the next lower exponent
    // and all significand bits set.
    EXPECT_TRUE(Same(E(One - 1, ~0ULL), nextafter(one, E(0, 0))));
    EXPECT_TRUE(Same(E(One, Leading | 1), nextafter(one, Infinity)));
    EXPECT_TRUE(Same(one, nextafter(one, one)));
    // Across this border the exponent field changes from 0 to 1 while the distance stays one
    // denormal step, 2^-16445.
    EXPECT_TRUE(Same(SmallestNormal, nextafter(LargestDenormal, one)));
    EXPECT_TRUE(Same(LargestDenormal, nextafter(SmallestNormal, -one)));
    // Zero has no direction of its own, so the sign comes from the second argument; on the way
    // back, in the next check, the zero keeps the minus sign.
    EXPECT_TRUE(Same(-SmallestDenormal, nextafter(E(0, 0), -one)));
    EXPECT_TRUE(Same(E(0x8000, 0), nextafter(-SmallestDenormal, one)));
    EXPECT_TRUE(Same(Infinity, nextafter(Largest, Infinity)));
    EXPECT_TRUE(Same(-Largest, nextafter(-Infinity, E(0, 0))));
    EXPECT_TRUE(isnan(nextafter(NaN, one)));
}

struct TextCase {
    const char* name;
    SoftExtended value;
    // Digits after the point, so 17 gives 18 significant digits.
    int precision;
    const char* expected;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class SoftExtendedTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SoftExtendedTextTest, WritesTheExactValueRoundedToEven)
{
    const TextCase& c = GetParam();
    std::array<char, 64> text{};
    const auto [end, error] = to_chars(text.data(), text.data() + text.size(), c.value,
                                       std::chars_format::scientific, c.precision);
    // Stops here on an error, since end then does not mark the end of a number.
    ASSERT_EQ(error, std::errc{});
    // to_chars writes no terminator, so the text is built from its two ends. A tie goes to the
    // even digit: with precision 0, 9.5 gives 1e+01 and 8.5 gives 8e+00.
    EXPECT_EQ(std::string(text.data(), end), c.expected);
    if constexpr (LongDoubleIsX87) {
        const auto x87 = std::to_chars(text.data(), text.data() + text.size(),
                                       static_cast<long double>(c.value),
                                       std::chars_format::scientific, c.precision);
        EXPECT_EQ(std::string(text.data(), x87.ptr), c.expected) << "the C library disagrees";
    }
}

// 1234567890123456785 and ...795 are exact, each a tie at 18 digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftExtendedTextTest,
    ::testing::Values(
        TextCase{"TieToEvenDown", SoftExtended(1234567890123456785ULL), 17,
                 "1.23456789012345678e+18"},
        TextCase{"TieToEvenUp", SoftExtended(1234567890123456795ULL), 17,
                 "1.23456789012345680e+18"},
        TextCase{"BelowTheTie", SoftExtended(1234567890123456784ULL), 17,
                 "1.23456789012345678e+18"},
        TextCase{"OneTenth", E(One - 4, 0xCCCC'CCCC'CCCC'CCCDULL), 17, "1.00000000000000000e-01"},
        TextCase{"JustBelowAQuarter", E(One - 3, ~0ULL), 17, "2.50000000000000000e-01"},
        TextCase{"CarryIntoAnotherDigit", E(One + 3, 0x9C00'0000'0000'0000ULL), 0, "1e+01"},
        TextCase{"NineAndAHalfTiesUp", E(One + 3, 19ULL << 59U), 0, "1e+01"},
        TextCase{"EightAndAHalfTiesDown", E(One + 3, 17ULL << 59U), 0, "8e+00"},
        TextCase{"Largest", Largest, 17, "1.18973149535723177e+4932"},
        TextCase{"SmallestNormal", SmallestNormal, 17, "3.36210314311209351e-4932"},
        TextCase{"SmallestDenormal", SmallestDenormal, 20, "3.64519953188247460253e-4951"},
        TextCase{"MoreDigitsThanTheValueHas", E(One - 1, Leading), 25,
                 "5.0000000000000000000000000e-01"},
        TextCase{"MinusZero", E(0x8000, 0), 3, "-0.000e+00"},
        TextCase{"NegativePrecisionIsSix", E(One, Leading), -1, "1.000000e+00"},
        TextCase{"MinusInfinity", -Infinity, 17, "-inf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftExtendedTest, RefusesAFieldTooShortAndOtherForms)
{
    std::array<char, 64> text{};
    EXPECT_EQ(
        to_chars(text.data(), text.data() + 5, E(One, Leading), std::chars_format::scientific, 17)
            .ec,
        std::errc::value_too_large);
    // One digit, the point, 17 digits and e+00 make 23 characters, so 22 are refused and 23 are
    // enough, with no room needed for a terminator.
    EXPECT_EQ(
        to_chars(text.data(), text.data() + 22, E(One, Leading), std::chars_format::scientific, 17)
            .ec,
        std::errc::value_too_large)
        << "one short of 1.00000000000000000e+00";
    EXPECT_EQ(
        to_chars(text.data(), text.data() + 23, E(One, Leading), std::chars_format::scientific, 17)
            .ec,
        std::errc{});
    // The buffer has ample room here, so the error comes from the form asked for and not from the
    // length.
    EXPECT_EQ(to_chars(text.data(), text.data() + text.size(), E(One, Leading),
                       std::chars_format::fixed, 2)
                  .ec,
              std::errc::invalid_argument);
}

} // namespace
