// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ResultsCsv.h"

#include "RoundTripNumber.h"
#include "TextFormat.h"

#include <ostream>

// Appends a run's averages to a string as CSV, one record per deck position, in one of two column
// layouts chosen by whether the run tested decks from elsewhere. The stream overload builds the
// same string first and writes it in one piece.
void WriteCsv(std::string& out, const RunResults& results)
{
    // The expected mean is the same for every position, so it is formatted once and repeated in
    // each record.
    const std::string mean = RoundTripText(static_cast<double>(results.expectedMean));
    if (results.tested) {
        out.append("position,tested_average,expected_mean\r\n");
        const std::vector<double>& averages = results.tested->averages;
        for (std::size_t j = 0; j < averages.size(); ++j)
            out.append(FormatInt(static_cast<std::int32_t>(j)))
                .append(",")
                .append(RoundTripText(averages[j]))
                .append(",")
                .append(mean)
                .append("\r\n");
        return;
    }
    out.append("position,old_average,new_average,expected_mean\r\n");
    // Stops at the shorter of the two columns, so neither is read past its end.
    for (std::size_t j = 0; j < results.oldAverages.size() && j < results.newAverages.size(); ++j) {
        out.append(FormatInt(static_cast<std::int32_t>(j)))
            .append(",")
            .append(RoundTripText(results.oldAverages[j]))
            .append(",")
            .append(RoundTripText(results.newAverages[j]))
            .append(",")
            .append(mean)
            .append("\r\n");
    }
}

void WriteCsv(std::ostream& out, const RunResults& results)
{
    std::string text;
    WriteCsv(text, results);
    out << text;
}
