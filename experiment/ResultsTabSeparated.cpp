// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ResultsTabSeparated.h"

#include "RoundTripNumber.h"
#include "TextFormat.h"

namespace {

// Writes both methods' averages as tab-separated rows, formatting each number with a point and
// then putting the caller's decimal separator in its place. The separator is a string, so it may
// be longer than one byte.
std::string localised(double value, std::string_view separator)
{
    std::string text = RoundTripText(value);
    // With a comma, 25.5 becomes 25,5; a number written without a point stays as it is.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

} // namespace

void WriteTabSeparated(std::string& out, const RunResults& results,
                       std::string_view decimalSeparator)
{
    out.append("position\told_average\tnew_average\texpected_mean\n");
    const std::string mean = localised(static_cast<double>(results.expectedMean), decimalSeparator);
    // Ends with the shorter column; without averages only the header is written.
    for (std::size_t j = 0; j < results.oldAverages.size() && j < results.newAverages.size(); ++j) {
        out.append(FormatInt(static_cast<std::int32_t>(j)))
            .append("\t")
            .append(localised(results.oldAverages[j], decimalSeparator))
            .append("\t")
            .append(localised(results.newAverages[j], decimalSeparator))
            .append("\t")
            .append(mean)
            .append("\n");
    }
}
