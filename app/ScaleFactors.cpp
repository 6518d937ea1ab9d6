// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ScaleFactors.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool usable(std::string_view factor)
{
    factor = trimmed(factor);
    // Qt reads a leading plus sign; from_chars does not.
    if (factor.starts_with('+'))
        factor.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(factor.data(), factor.data() + factor.size(), value);
    // Out of range, nan and infinities fail the comparison.
    return error == std::errc() && end == factor.data() + factor.size()
        && value >= MinimumScaleFactor && value <= MaximumScaleFactor;
}

// The text as it can stand in one line: control bytes as \xNN, a long text cut short.
std::string shown(std::string_view text)
{
    constexpr std::size_t longest = 40;
    std::string result;
    for (const char byte : text.substr(0, longest)) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", code);
            result += escaped;
        } else {
            result += byte;
        }
    }
    if (text.size() > longest)
        result += "...";
    return result;
}

// "QT_SCALE_FACTOR is "0", but ...": what was found, the rule and the way out.
std::string failure(std::string_view found, std::string_view text)
{
    char rule[80];
    std::snprintf(rule, sizeof rule, "\", but a scale factor is a number from %g to %g",
                  MinimumScaleFactor, MaximumScaleFactor);
    return std::string(found) + " \"" + shown(text) + rule + "; unset it to let the desktop choose";
}

} // namespace

std::string ScaleFactorFailure(const char* scaleFactor, const char* screenScaleFactors)
{
    if (scaleFactor != nullptr && !trimmed(scaleFactor).empty() && !usable(scaleFactor))
        return failure("QT_SCALE_FACTOR is", scaleFactor);
    if (screenScaleFactors == nullptr)
        return {};
    std::string_view list = screenScaleFactors;
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        const std::string_view entry = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        // An empty entry, as after a last ';', names no factor; Qt passes over it.
        if (trimmed(entry).empty())
            continue;
        const std::size_t equals = entry.rfind('=');
        if (!usable(equals == std::string_view::npos ? entry : entry.substr(equals + 1)))
            return failure("QT_SCREEN_SCALE_FACTORS holds", entry);
    }
    return {};
}
