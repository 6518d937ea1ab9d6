// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SpinText.h"

namespace {

// The value of an ASCII digit in the given base, or -1; other scripts' digits do not count.
int DigitValue(char16_t c, std::uint32_t base)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (base == 16) {
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<std::int32_t> ParseSpinText(std::u16string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    std::uint32_t base = 10;
    const std::u16string_view rest = text.substr(i);
    if (rest.starts_with(u"0x") || rest.starts_with(u"0X")) {
        base = 16;
        i += 2;
    } else if (rest.starts_with(u'$') || rest.starts_with(u'x') || rest.starts_with(u'X')) {
        base = 16;
        ++i;
    }
    if (i == text.size())
        return std::nullopt;

    // The magnitude is bounded before every multiplication, so nothing can overflow.
    const std::uint32_t limit = negative ? 0x8000'0000u : 0x7FFF'FFFFu;
    std::uint32_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        const auto d = static_cast<std::uint32_t>(digit);
        if (magnitude > (limit - d) / base)
            return std::nullopt;
        magnitude = magnitude * base + d;
    }
    if (!negative)
        return static_cast<std::int32_t>(magnitude);
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
}
