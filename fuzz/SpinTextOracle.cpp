// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SpinTextOracle.h"

#include <string>

std::optional<std::int32_t> ExpectedSpinValue(std::u16string_view text)
{
    // Leading blanks are U+0020 only.
    const std::size_t start = text.find_first_not_of(u' ');
    if (start == std::u16string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    std::int64_t sign = 1;
    if (text.front() == u'-' || text.front() == u'+') {
        sign = text.front() == u'-' ? -1 : 1;
        text.remove_prefix(1);
    }

    // "0x" is tried before "x" alone; after either, or "$", the digits are hexadecimal.
    std::u16string_view alphabet = u"0123456789";
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        alphabet = u"0123456789abcdef";
        text.remove_prefix(2);
    } else if (!text.empty() && (text[0] == u'$' || text[0] == u'x' || text[0] == u'X')) {
        alphabet = u"0123456789abcdef";
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;

    // Every remaining unit must be a digit; capitals are folded by hand so that nothing
    // outside ASCII can slip through a library's notion of case.
    std::u16string lowered(text);
    for (char16_t& unit : lowered) {
        if (unit >= u'A' && unit <= u'F')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        if (alphabet.find(unit) == std::u16string_view::npos)
            return std::nullopt;
    }

    // Leading zeros never matter; past the widest in-range number of digits (ten
    // decimal, eight hexadecimal) the value is out of range whatever the digits.
    const std::size_t firstSignificant = lowered.find_first_not_of(u'0');
    const std::u16string_view significant = firstSignificant == std::u16string::npos
        ? std::u16string_view()
        : std::u16string_view(lowered).substr(firstSignificant);
    const std::int64_t base = static_cast<std::int64_t>(alphabet.size());
    if (significant.size() > (base == 10 ? 10U : 8U))
        return std::nullopt;

    std::int64_t magnitude = 0;
    for (const char16_t unit : significant)
        magnitude = magnitude * base + static_cast<std::int64_t>(alphabet.find(unit));
    const std::int64_t value = sign * magnitude;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
