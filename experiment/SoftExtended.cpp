// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SoftExtended.h"

#include "SoftExtendedParts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace soft_extended {
namespace {

// Does 80-bit extended arithmetic in integers, on values held as a sign-and-exponent word and a
// 64-bit significand. The arithmetic operators unpack their operands, settle NaN, infinity and
// zero first, then compute a 128-bit significand and a power-of-two step. Round turns that pair
// into the nearest encodable value, so each operation rounds once; bits lost earlier must survive
// as a sticky bit. Comparison works on the unpacked parts, and nextafter steps through the
// encodings themselves.
constexpr std::uint16_t SignBit = 0x8000;
constexpr std::uint16_t ExponentMask = 0x7FFF;
// This format stores the leading 1 of a normal value explicitly, unlike double, where it is
// implied.
constexpr std::uint64_t LeadingBit = 1ULL << 63U;
// A normal value's biased exponent is its step plus this.
constexpr int StepToExponent = 16383 + 63;

std::uint16_t SignOf(bool negative)
{
    return negative ? SignBit : 0;
}

SoftExtended Zero(bool negative)
{
    return SoftExtended::fromBits(SignOf(negative), 0);
}

// The significand must be exactly the leading bit: Unpack reads any other one under this exponent
// as a NaN.
SoftExtended Infinity(bool negative)
{
    return SoftExtended::fromBits(SignOf(negative) | ExponentMask, LeadingBit);
}

// What the x87 unit answers to an invalid operation, its "real indefinite".
SoftExtended NotANumber()
{
    return SoftExtended::fromBits(SignBit | ExponentMask, 3ULL << 62U);
}

// The number of significant bits.
int WidthOf(Uint128 n)
{
    // Zero has width 0, because countl_zero of a 64-bit 0 is 64.
    const auto high = static_cast<std::uint64_t>(n >> 64U);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(n));
}

// A value significand * 2^step. The significand is wider than 64 bits because a carry can leave
// 65.
struct Rounded {
    Uint128 significand;
    int step;
};

// significand * 2^step rounded to nearest, ties to even, to at most `digits` significant
// bits and no step below `lowestStep`. A carry out of the top leaves `digits` + 1 bits,
// which the caller's next larger step takes.
Rounded RoundToDigits(int step, Uint128 significand, int digits, int lowestStep)
{
    const int width = WidthOf(significand);
    // A 128-bit significand cut to 64 digits moves the step up by 64. Near the bottom of the range
    // lowestStep wins instead, and fewer digits remain: a denormal.
    const int target = std::max(step + width - digits, lowestStep);
    // Nothing is dropped, and the shift pads to at most `digits` bits, so it can't overflow. The
    // integer 1 with 64 digits becomes 2^63 at step -63.
    if (target <= step)
        return {significand << (step - target), target};
    const int dropped = target - step;
    if (dropped > 128)
        return {0, target}; // below half the last step
    // Shifting a 128-bit integer by 128 is undefined, so this case is worked out by hand. An exact
    // half goes to 0, the even neighbour.
    if (dropped == 128) {
        const Uint128 half = static_cast<Uint128>(1) << 127U;
        return {significand > half ? 1U : 0U, target};
    }
    Uint128 kept = significand >> dropped;
    const Uint128 below = significand & ((static_cast<Uint128>(1) << dropped) - 1);
    // Dropping two bits from binary 1010 leaves 10 and a tie, and 10 is even, so it stays. From
    // 1110 the tie leaves 11, which is odd, so it rounds up to 100.
    const Uint128 half = static_cast<Uint128>(1) << (dropped - 1);
    if (below > half || (below == half && (kept & 1U) != 0))
        ++kept;
    return {kept, target};
}

} // namespace

// Each finite result has bit 63 of its significand set, even for a denormal. Add and the
// comparison rely on this: a larger step then means a larger magnitude, and significands decide
// only between equal steps.
Parts Unpack(SoftExtended x)
{
    const bool negative = (x.signAndExponent() & SignBit) != 0;
    const int exponent = x.signAndExponent() & ExponentMask;
    const std::uint64_t significand = x.significand();
    if (exponent == ExponentMask)
        return {significand == LeadingBit ? Kind::Infinity : Kind::NotANumber, negative};
    if (exponent == 0) {
        // A denormal, or a pseudo-denormal with its leading bit set, which means the same.
        if (significand == 0)
            return {Kind::Zero, negative};
        // The smallest denormal, significand 1, becomes 2^63 with its step lowered by 63; the
        // value is unchanged.
        const int shift = std::countl_zero(significand);
        return {Kind::Finite, negative, LowestStep - shift, significand << shift};
    }
    if ((significand & LeadingBit) == 0)
        return {Kind::NotANumber, negative}; // an unnormal
    // For 1.0 the exponent is 16383 and the significand 2^63, which gives step -63.
    return {Kind::Finite, negative, exponent - StepToExponent, significand};
}

// Rounds to 64 digits and packs. A caller with an inexact result passes spare low bits and sets
// the lowest as a sticky bit, so that a near-tie isn't taken for a tie.
SoftExtended Round(bool negative, int step, Uint128 significand)
{
    if (significand == 0)
        return Zero(negative);
    Rounded rounded = RoundToDigits(step, significand, 64, LowestStep);
    // Rounding up 64 one-bits gives 2^64. The bit shifted out is 0, so halving and raising the
    // step is exact.
    if (rounded.significand >> 64U != 0) {
        rounded.significand >>= 1U;
        ++rounded.step;
    }
    const auto bits = static_cast<std::uint64_t>(rounded.significand);
    // Tested after rounding, so a denormal that rounds up to 2^63 passes on to become the smallest
    // normal value.
    if ((bits & LeadingBit) == 0) // a denormal, or zero
        return SoftExtended::fromBits(SignOf(negative), bits);
    const int exponent = rounded.step + StepToExponent;
    // Rounding can itself carry the largest finite magnitudes over the top, so overflow is decided
    // here, not before.
    if (exponent >= ExponentMask)
        return Infinity(negative);
    return SoftExtended::fromBits(SignOf(negative) | static_cast<std::uint16_t>(exponent), bits);
}

} // namespace soft_extended

using namespace soft_extended;

namespace {

// The sum of two values, or their difference when `subtract` is set.
SoftExtended Add(SoftExtended x, SoftExtended y, bool subtract)
{
    Parts a = Unpack(x);
    Parts b = Unpack(y);
    // Subtraction is addition with y's sign turned, so all the cases below see only sums.
    b.negative = b.negative != subtract;
    if (a.kind == Kind::NotANumber || b.kind == Kind::NotANumber)
        return NotANumber();
    if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
        // Infinities of opposite sign have no defined sum. Because the sign is already turned,
        // this also catches infinity minus infinity.
        if (a.kind == Kind::Infinity && b.kind == Kind::Infinity && a.negative != b.negative)
            return NotANumber();
        return Infinity(a.kind == Kind::Infinity ? a.negative : b.negative);
    }
    // Only two negative zeros add up to -0; mixed signs give +0.
    if (a.kind == Kind::Zero && b.kind == Kind::Zero)
        return Zero(a.negative && b.negative);
    // The value already fits 64 digits, so Round only repacks it, turning a pseudo-denormal into
    // the normal encoding.
    if (b.kind == Kind::Zero)
        return Round(a.negative, a.step, a.significand);
    if (a.kind == Kind::Zero)
        return Round(b.negative, b.step, b.significand);

    // With the larger magnitude in a, the difference below can't go negative and the result takes
    // a's sign.
    if (a.step < b.step || (a.step == b.step && a.significand < b.significand))
        std::swap(a, b);
    // 62 places below each significand keep every bit of the smaller one that can matter;
    // what falls below them is kept as a sticky bit.
    constexpr int guard = 62;
    // 64 bits moved up by 62 fill 126, so the sum of both stays below 2^127 and can't overflow.
    const Uint128 larger = static_cast<Uint128>(a.significand) << guard;
    Uint128 smaller = static_cast<Uint128>(b.significand) << guard;
    const int distance = a.step - b.step;
    // The smaller value has 126 bits, so a shift this long leaves nothing but the sticky bit. The
    // branch also keeps shift counts below 128.
    if (distance >= 127) {
        smaller = 1;
    } else if (distance > 0) {
        // Any 1 among the bits shifted out sets the lowest bit, which tells Round that the true
        // value isn't exactly at a tie.
        const bool lost = (smaller & ((static_cast<Uint128>(1) << distance) - 1)) != 0;
        smaller = (smaller >> distance) | (lost ? 1U : 0U);
    }
    if (a.negative == b.negative)
        return Round(a.negative, a.step - guard, larger + smaller);
    if (larger == smaller)
        return Zero(false); // an exact cancellation is +0 when rounding to nearest
    return Round(a.negative, a.step - guard, larger - smaller);
}

} // namespace

// Exact for every 64-bit magnitude, since the significand has 64 digits.
SoftExtended SoftExtended::fromInteger(bool negative, std::uint64_t magnitude)
{
    return Round(negative, 0, magnitude);
}

SoftExtended::SoftExtended(double value)
{
    // A double's 53 digits and its exponent range both fit this format, so Round changes no value
    // here; it only normalizes.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63U) != 0;
    const auto exponent = static_cast<int>((bits >> 52U) & 0x7FFU);
    const std::uint64_t fraction = bits & ((1ULL << 52U) - 1);
    // A NaN's sign and payload aren't kept. Denormals count units of 2^-1074; normal values get
    // the implied bit back and step exponent - 1075, so 1.0, with exponent 1023, is 2^52 at step
    // -52.
    if (exponent == 0x7FF)
        *this = fraction == 0 ? Infinity(negative) : NotANumber();
    else if (exponent == 0)
        *this = Round(negative, -1074, fraction);
    else
        *this = Round(negative, exponent - 1075, fraction | (1ULL << 52U));
}

SoftExtended::operator double() const
{
    const Parts parts = Unpack(*this);
    const double sign = parts.negative ? -1.0 : 1.0;
    switch (parts.kind) {
    case Kind::NotANumber:
        return std::numeric_limits<double>::quiet_NaN();
    case Kind::Infinity:
        return sign * std::numeric_limits<double>::infinity();
    case Kind::Zero:
        return sign * 0.0;
    case Kind::Finite:
        break;
    }
    // Rounds straight to the digits a double has at this magnitude, fewer below its normal range,
    // so a denormal result isn't rounded twice.
    Rounded rounded = RoundToDigits(parts.step, parts.significand, 53, -1074);
    // As in Round, a carry to 2^53 is halved exactly.
    if (rounded.significand >> 53U != 0) {
        rounded.significand >>= 1U;
        ++rounded.step;
    }
    const auto significand = static_cast<std::uint64_t>(rounded.significand);
    const std::uint64_t signBit = parts.negative ? 1ULL << 63U : 0;
    if (significand < 1ULL << 52U) // a denormal, or zero
        return std::bit_cast<double>(signBit | significand);
    // For 1.0, rounding moves step -63 to -52, and -52 + 1075 gives the biased exponent 1023.
    const int exponent = rounded.step + 1075;
    if (exponent >= 0x7FF)
        return sign * std::numeric_limits<double>::infinity();
    // The leading 1 is implied in a double, so it is taken off before the fields are joined.
    return std::bit_cast<double>(signBit | static_cast<std::uint64_t>(exponent) << 52U
                                 | (significand - (1ULL << 52U)));
}

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
// long double is this very format: the bits go across as they are.
SoftExtended::SoftExtended(long double value)
{
    // The significand fills the first eight bytes and the sign and exponent the next two. Copying
    // by these sizes leaves the padding of a long double alone.
    std::memcpy(&significand_, &value, sizeof significand_);
    std::memcpy(&signAndExponent_, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof signAndExponent_);
}

SoftExtended::operator long double() const
{
    long double value = 0;
    std::memcpy(&value, &significand_, sizeof significand_);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent_,
                sizeof signAndExponent_);
    return value;
}
#else
SoftExtended::SoftExtended(long double value)
{
    if (std::isnan(value)) {
        *this = NotANumber();
        return;
    }
    const bool negative = std::signbit(value);
    if (std::isinf(value)) {
        *this = Infinity(negative);
        return;
    }
    if (value == 0) {
        *this = Zero(negative);
        return;
    }
    // The 64 leading bits as an integer, then whether what is left is above, at or below
    // a half: two more bits, a round bit and a sticky one.
    int exponent = 0;
    // frexp yields a fraction from 0.5 up to 1, so the scaled value lies in [2^63, 2^64) and its
    // whole part fits the integer.
    const long double scaled = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
    const auto leading = static_cast<std::uint64_t>(scaled);
    const long double rest = scaled - static_cast<long double>(leading);
    // A rest of 0.25 gives bits 01, 0.5 gives 10 and 0.75 gives 11: below, at and above a tie. The
    // two added places are why the step is exponent - 66, not exponent - 64.
    const unsigned roundBit = rest >= 0.5L ? 2U : 0U;
    const unsigned stickyBit = rest != 0 && rest != 0.5L ? 1U : 0U;
    *this = Round(negative, exponent - 66,
                  (static_cast<Uint128>(leading) << 2U) | roundBit | stickyBit);
}

SoftExtended::operator long double() const
{
    const Parts parts = Unpack(*this);
    const long double sign = parts.negative ? -1.0L : 1.0L;
    switch (parts.kind) {
    case Kind::NotANumber:
        return std::numeric_limits<long double>::quiet_NaN();
    case Kind::Infinity:
        return sign * std::numeric_limits<long double>::infinity();
    case Kind::Zero:
        return sign * 0.0L;
    case Kind::Finite:
        break;
    }
    // Taken only when long double has the digits, the top and the smallest unit to hold each
    // finite value exactly. Otherwise the value goes through double and takes that type's rounding
    // and range.
    if constexpr (std::numeric_limits<long double>::digits >= 64
                  && std::numeric_limits<long double>::max_exponent >= 16384
                  && std::numeric_limits<long double>::min_exponent
                          - std::numeric_limits<long double>::digits
                      <= LowestStep)
        return sign * std::ldexp(static_cast<long double>(parts.significand), parts.step);
    else
        return static_cast<long double>(static_cast<double>(*this));
}
#endif

SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    return Add(a, b, false);
}

SoftExtended operator-(SoftExtended a, SoftExtended b)
{
    return Add(a, b, true);
}

SoftExtended operator*(SoftExtended x, SoftExtended y)
{
    const Parts a = Unpack(x);
    const Parts b = Unpack(y);
    // The sign is settled before the special cases because infinite and zero products carry it
    // too.
    const bool negative = a.negative != b.negative;
    if (a.kind == Kind::NotANumber || b.kind == Kind::NotANumber)
        return NotANumber();
    if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
        // Zero times infinity is invalid, so it has to be caught before the plain infinity result.
        if (a.kind == Kind::Zero || b.kind == Kind::Zero)
            return NotANumber();
        return Infinity(negative);
    }
    if (a.kind == Kind::Zero || b.kind == Kind::Zero)
        return Zero(negative);
    // Two 64-bit significands give at most 128 bits, so nothing is lost before Round and no sticky
    // bit is needed.
    return Round(negative, a.step + b.step,
                 static_cast<Uint128>(a.significand) * b.significand); // exact
}

SoftExtended operator/(SoftExtended x, SoftExtended y)
{
    const Parts a = Unpack(x);
    const Parts b = Unpack(y);
    const bool negative = a.negative != b.negative;
    if (a.kind == Kind::NotANumber || b.kind == Kind::NotANumber)
        return NotANumber();
    // Infinities are settled before zeros, so infinity divided by zero is an infinity and zero
    // divided by infinity a zero.
    if (a.kind == Kind::Infinity)
        return b.kind == Kind::Infinity ? NotANumber() : Infinity(negative);
    if (b.kind == Kind::Infinity)
        return Zero(negative);
    // A nonzero finite value over zero gives a signed infinity; zero over zero is invalid.
    if (b.kind == Kind::Zero)
        return a.kind == Kind::Zero ? NotANumber() : Infinity(negative);
    if (a.kind == Kind::Zero)
        return Zero(negative);
    // 126 bits of the quotient in two long-division steps of 63 bits each; any remainder
    // is a sticky bit.
    const Uint128 first = static_cast<Uint128>(a.significand) << 63U;
    // Both significands have their top bit set, so their ratio is between 1/2 and 2 and this part
    // is at most 2^64. Moved up by 63 places it still fits.
    const Uint128 high = first / b.significand;
    const Uint128 second = (first % b.significand) << 63U;
    // The remainder is smaller than the divisor, so this part stays below 2^63 and doesn't overlap
    // the high one.
    const Uint128 low = second / b.significand;
    const bool inexact = second % b.significand != 0;
    // The quotient has at least 126 bits, so its lowest bit lies far below the 64 kept and can
    // take the sticky mark.
    return Round(negative, a.step - b.step - 126, (high << 63U) | low | (inexact ? 1U : 0U));
}

std::partial_ordering operator<=>(SoftExtended x, SoftExtended y)
{
    const Parts a = Unpack(x);
    const Parts b = Unpack(y);
    if (a.kind == Kind::NotANumber || b.kind == Kind::NotANumber)
        return std::partial_ordering::unordered;
    // -1, 0 or 1, for a sign that zero does not have.
    const auto signOf = [](const Parts& p) {
        // Both zeros map to 0, which makes -0 and +0 equivalent.
        return p.kind == Kind::Zero ? 0 : p.negative ? -1 : 1;
    };
    const int sign = signOf(a);
    if (sign != signOf(b))
        return sign <=> signOf(b);
    if (sign == 0)
        return std::partial_ordering::equivalent;
    // Infinity ranks above every finite magnitude, and two infinities compare equal.
    std::strong_ordering magnitude = (a.kind == Kind::Infinity) <=> (b.kind == Kind::Infinity);
    if (magnitude == 0 && a.kind == Kind::Finite)
        magnitude = a.step != b.step ? a.step <=> b.step : a.significand <=> b.significand;
    // For negative values the order turns round: -2 has the greater magnitude than -1 and so is
    // less.
    return sign > 0 ? magnitude : 0 <=> magnitude;
}

// A NaN is unordered, which doesn't equal 0, so it differs even from itself.
bool operator==(SoftExtended a, SoftExtended b)
{
    return (a <=> b) == 0;
}

// Goes by Unpack, so unnormal encodings count as NaN too.
bool isnan(SoftExtended x)
{
    return Unpack(x).kind == Kind::NotANumber;
}

bool isinf(SoftExtended x)
{
    return Unpack(x).kind == Kind::Infinity;
}

bool isfinite(SoftExtended x)
{
    const Kind kind = Unpack(x).kind;
    return kind == Kind::Zero || kind == Kind::Finite;
}

SoftExtended ldexp(SoftExtended x, int exponent)
{
    const Parts parts = Unpack(x);
    switch (parts.kind) {
    case Kind::NotANumber:
        return NotANumber();
    case Kind::Infinity:
        return Infinity(parts.negative);
    case Kind::Zero:
        return Zero(parts.negative);
    case Kind::Finite:
        break;
    }
    // Beyond 2^±40000 every value overflows or underflows alike; the bound keeps the step
    // far from the limits of an int.
    constexpr int bound = 40000;
    // Only the step moves, so the result is exact unless it overflows or drops into the denormals,
    // where Round rounds it once.
    return Round(parts.negative, parts.step + std::clamp(exponent, -bound, bound),
                 parts.significand);
}

SoftExtended nextafter(SoftExtended x, SoftExtended y)
{
    if (isnan(x) || isnan(y))
        return NotANumber();
    // Returns y rather than x, so going from +0 to -0 yields -0.
    if (x == y)
        return y;
    // Zero has no direction of its own, so the smallest denormal takes its sign from y.
    if (x == 0)
        return SoftExtended::fromBits(SignOf(y < 0), 1);
    // The encodings of one sign, made canonical, follow each other in the order of their
    // magnitudes once the leading bit is left out: the largest denormal, then 2^-16382.
    const Parts parts = Unpack(x);
    // A pseudo-denormal has exponent 0 with its leading bit set. Repacking gives it exponent 1;
    // otherwise masking off that bit below would change its value.
    const SoftExtended canonical = parts.kind == Kind::Finite
        ? Round(parts.negative, parts.step, parts.significand)
        : x;
    const bool negative = signbit(canonical);
    const Uint128 exponent = canonical.signAndExponent() & ExponentMask;
    // 15 exponent bits above 63 fraction bits need 78, hence the 128-bit type. A carry out of the
    // fraction moves to the next exponent by itself.
    Uint128 ordinal = (exponent << 63U) | (canonical.significand() & ~LeadingBit);
    // The magnitude grows when a positive value goes up or a negative one goes down. The largest
    // finite value thus steps to infinity, and infinity steps back to it.
    if ((x < y) != negative)
        ++ordinal;
    else
        --ordinal;
    // The leading bit is restored for every exponent but 0. The smallest denormal stepping towards
    // zero ends at a zero of its own sign.
    const auto nextExponent = static_cast<std::uint16_t>(ordinal >> 63U);
    const std::uint64_t fraction = static_cast<std::uint64_t>(ordinal) & ~LeadingBit;
    return SoftExtended::fromBits(SignOf(negative) | nextExponent,
                                  fraction | (nextExponent != 0 ? LeadingBit : 0));
}
