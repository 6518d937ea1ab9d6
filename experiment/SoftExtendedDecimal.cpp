// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// SoftExtended's decimal text: its exact value's leading digits, rounded to nearest with
// ties to even, as the C library writes a long double.

#include "SoftExtended.h"

#include "SoftExtendedParts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace soft_extended;

namespace {

// A natural number in base 2^32, its least significant limb first, with no leading zero limb.
using Limbs = std::vector<std::uint32_t>;

void Trim(Limbs& n)
{
    while (!n.empty() && n.back() == 0)
        n.pop_back();
}

// significand * 2^shift, for shift >= 0.
Limbs FromSignificand(std::uint64_t significand, int shift)
{
    Limbs n(static_cast<std::size_t>(shift / 32), 0);
    const Uint128 shifted = static_cast<Uint128>(significand) << (shift % 32);
    for (int limb = 0; limb < 3; ++limb)
        n.push_back(static_cast<std::uint32_t>(shifted >> (32 * limb)));
    Trim(n);
    return n;
}

void MultiplyBy(Limbs& n, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : n) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32U;
    }
    if (carry != 0)
        n.push_back(static_cast<std::uint32_t>(carry));
}

// Divides in place by 10^9, nine decimal digits; returns the remainder. The divisor is a
// constant, which the compiler multiplies by instead of dividing.
std::uint32_t DivideByBillion(Limbs& n)
{
    constexpr std::uint64_t billion = 1'000'000'000;
    std::uint64_t remainder = 0;
    for (auto limb = n.rbegin(); limb != n.rend(); ++limb) {
        const std::uint64_t dividend = remainder << 32U | *limb;
        *limb = static_cast<std::uint32_t>(dividend / billion);
        remainder = dividend % billion;
    }
    Trim(n);
    return static_cast<std::uint32_t>(remainder);
}

// Shifts right by `places` bits; returns whether a bit shifted out was set.
bool ShiftRight(Limbs& n, int places)
{
    const auto whole = std::min(static_cast<std::size_t>(places / 32), n.size());
    const int bits = places % 32;
    bool lost = std::any_of(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(whole),
                            [](std::uint32_t limb) { return limb != 0; });
    n.erase(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(whole));
    if (bits != 0 && !n.empty()) {
        lost = lost || (n.front() & ((1U << bits) - 1)) != 0;
        for (std::size_t k = 0; k < n.size(); ++k) {
            const std::uint32_t above = k + 1 < n.size() ? n[k + 1] : 0;
            n[k] = n[k] >> bits | above << (32 - bits);
        }
    }
    Trim(n);
    return lost;
}

std::string DecimalDigits(Limbs n)
{
    std::vector<std::uint32_t> groups; // of nine digits, the least significant first
    do
        groups.push_back(DivideByBillion(n));
    while (!n.empty());
    std::string digits = std::to_string(groups.back());
    for (auto group = groups.rbegin() + 1; group != groups.rend(); ++group) {
        const std::string nine = std::to_string(*group);
        digits.append(9 - nine.size(), '0').append(nine);
    }
    return digits;
}

// `digits` times 10 to the power `exponent`, the point after the first digit.
struct Scientific {
    std::string digits;
    int exponent;
};

// A finite non-zero value's first `count` significant digits, rounded to nearest, ties
// to even.
Scientific RoundedDigits(const Parts& parts, std::size_t count)
{
    Limbs n;
    int offset = 0; // the value is n * 10^offset, and a little more if `inexact`
    bool inexact = false;
    if (parts.step >= 0) {
        n = FromSignificand(parts.significand, parts.step);
    } else {
        // significand * 2^-k is significand * 5^k / 10^k. Only the leading digits of the
        // numerator count, so a factor 10^s = 5^s * 2^s that leaves more than `count` of
        // them is taken out first: 5^s by never multiplying it in, 2^s by a shift. The
        // numerator has at least floor(k log10 5) + 1 digits.
        const int k = -parts.step;
        const long long spare = static_cast<long long>(k) * 69897 / 100000
            - static_cast<long long>(count) - 4;
        const int s = static_cast<int>(std::clamp(spare, 0LL, static_cast<long long>(k)));
        n = FromSignificand(parts.significand, 0);
        int fives = k - s;
        for (; fives >= 13; fives -= 13)
            MultiplyBy(n, 1'220'703'125U); // 5^13
        for (; fives > 0; --fives)
            MultiplyBy(n, 5);
        inexact = ShiftRight(n, s);
        offset = s - k;
    }
    std::string digits = DecimalDigits(std::move(n));
    int exponent = static_cast<int>(digits.size()) - 1 + offset;
    if (digits.size() <= count) {
        digits.append(count - digits.size(), '0');
        return {digits, exponent};
    }
    const char next = digits[count];
    const bool beyond = inexact || digits.find_first_not_of('0', count + 1) != std::string::npos;
    digits.resize(count);
    const bool odd = (digits.back() - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (beyond || odd))) {
        auto digit = digits.rbegin();
        for (; digit != digits.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit == digits.rend()) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++*digit;
        }
    }
    return {digits, exponent};
}

} // namespace

std::to_chars_result to_chars(char* first, char* last, SoftExtended value, std::chars_format format,
                              int precision)
{
    if (format != std::chars_format::scientific)
        return {last, std::errc::invalid_argument};
    if (precision < 0)
        precision = 6; // as printf takes a negative precision
    const Parts parts = Unpack(value);
    std::string text = parts.negative ? "-" : "";
    if (parts.kind == Kind::NotANumber) {
        text += "nan";
    } else if (parts.kind == Kind::Infinity) {
        text += "inf";
    } else {
        // Every digit asked for is written; a field too short for them fails here, before
        // any is made.
        if (precision >= last - first)
            return {last, std::errc::value_too_large};
        const auto count = static_cast<std::size_t>(precision) + 1;
        const Scientific scientific = parts.kind == Kind::Zero
            ? Scientific{std::string(count, '0'), 0}
            : RoundedDigits(parts, count);
        text += scientific.digits.front();
        if (precision > 0)
            text.append(".").append(scientific.digits, 1);
        text += scientific.exponent < 0 ? "e-" : "e+";
        const std::string exponent = std::to_string(std::abs(scientific.exponent));
        if (exponent.size() < 2)
            text += '0';
        text += exponent;
    }
    if (text.size() > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}
