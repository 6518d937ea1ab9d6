// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ResultsText.h"

#include "ExperimentTexts.h"
#include "TextFormat.h"

#include <ostream>

// Puts a run's results into lines of text, taking the wording of the results from shared text
// functions and adding only line ends and the notice of a stop. That notice is decided apart from
// the results, so a run stopped before its first shuffle still gets its one line, while an
// unstopped run without shuffles appends nothing.
void WriteText(std::string& out, const RunResults& results, const std::string& decimalSeparator)
{
    // Before the first pass the window shows none of these texts for the run.
    if (results.tested && results.shufflesDone > 0) {
        out.append(MeanText(results.expectedMean, decimalSeparator))
            .append("\n")
            .append(CountText(results.shufflesDone))
            .append("\n")
            .append(TestedShuffleText(*results.tested, decimalSeparator))
            .append("\n");
    } else if (results.shufflesDone > 0) {
        // The last two texts take both methods' deviation sums, so this branch is only for runs
        // that compare the two.
        out.append(MeanText(results.expectedMean, decimalSeparator))
            .append("\n")
            .append(CountText(results.shufflesDone))
            .append("\n")
            .append(
                VarianceText(results.oldDeviationSum, results.newDeviationSum, decimalSeparator))
            .append("\n")
            .append(SignificanceText(results.deckSize, results.shufflesDone,
                                     results.oldDeviationSum, results.newDeviationSum,
                                     decimalSeparator))
            .append("\n");
    }
    // Decks read from elsewhere have no number asked for, so the notice gives the lines read
    // instead of a share such as 300 of 1000.
    if (results.stopped && results.tested)
        out.append("Stopped after ")
            .append(std::to_string(results.tested->lines))
            .append(" lines\n");
    else if (results.stopped)
        out.append("Stopped after ")
            .append(FormatInt(results.shufflesDone))
            .append(" of ")
            .append(FormatInt(results.shufflesAsked))
            .append(" shuffles\n");
}

void WriteText(std::ostream& out, const RunResults& results, const std::string& decimalSeparator)
{
    std::string text;
    WriteText(text, results, decimalSeparator);
    out << text;
}
