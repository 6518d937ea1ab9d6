// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExperimentTexts.h"

#include "CountsSignificance.h"
#include "Significance.h"
#include "TextFormat.h"

namespace {

// "Old:%5.1f  New: %5.1f", the part that the variance text and line share.
void appendDeviationSums(std::string& text, Extended oldVariance, Extended newVariance,
                         const std::string& separator)
{
    text.append("Old:")
        .append(FormatFixed1(oldVariance, 5, separator))
        .append("  New: ")
        .append(FormatFixed1(newVariance, 5, separator));
}

// "Old: χ²(49) = 47.2, p = 0.53: consistent with a fair shuffle"
void appendSignificanceLine(std::string& text, const char* method, const Significance& figure,
                            const std::string& separator)
{
    // The verdict comes from IsBiased rather than from the printed p, so rounding in the text
    // cannot change it.
    text.append(method)
        .append(": \u03c7\u00b2(")
        .append(FormatInt(figure.degreesOfFreedom))
        .append(") = ")
        .append(FormatFixed1(figure.statistic, 0, separator))
        .append(", ")
        .append(FormatPValue(figure.pValue, separator))
        .append(IsBiased(figure) ? ": biased" : ": consistent with a fair shuffle");
}

// The reading rule for the lines above it.
void appendReadingRule(std::string& text, const std::string& separator)
{
    // The threshold is spelled out in the literals below, split after the 0 so that the separator
    // can go between. Changing BiasedBelow alone stops the build here until the words are changed
    // too.
    static_assert(BiasedBelow == 0.001, "the reading rule names the threshold");
    text.append("p: the chance that a fair shuffle strays this far; \"biased\" when p < 0")
        .append(separator)
        .append("001");
}

} // namespace

std::string MeanText(Extended expectedMean, const std::string& separator)
{
    // For 52 cards the mean is (52 - 1) / 2 = 25.5, which just fills the width of 4.
    return "Mean card value: " + FormatFixed1(expectedMean, 4, separator);
}

std::string CountText(std::int32_t shuffleCount)
{
    std::string text;
    // Holds the longest count: 6 characters before it, up to 10 digits and 9 after make 25.
    text.reserve(32);
    text.append("After ").append(FormatInt(shuffleCount)).append(" shuffles");
    return text;
}

// Built in one buffer: this text is rewritten after every shuffle.
std::string VarianceText(Extended oldVariance, Extended newVariance, const std::string& separator)
{
    std::string text;
    // With both figures at their width of 5 the text takes 45 characters, which leaves room for
    // larger sums.
    text.reserve(64);
    text.append("Variance from expected: ");
    appendDeviationSums(text, oldVariance, newVariance, separator);
    return text;
}

std::string VarianceLine(std::int32_t shuffleCount, Extended oldVariance, Extended newVariance,
                         const std::string& separator)
{
    std::string text;
    text.reserve(64);
    // The count is set to width 4 so that the lines of the results list align; a run lists only
    // passes 1 to 100.
    text.append(FormatInt(shuffleCount, 4)).append(":  Variance: ");
    appendDeviationSums(text, oldVariance, newVariance, separator);
    return text;
}

std::string TestedShuffleText(const TestedShuffle& tested, const std::string& separator)
{
    std::string text;
    text.reserve(320);
    text.append("Variance from expected: Tested shuffle: ")
        .append(FormatFixed1(tested.deviationSum, 5, separator))
        .push_back('\n');
    // Without this figure its line is left out altogether, whereas a missing table test below is
    // explained to the reader.
    if (tested.significance) {
        appendSignificanceLine(text, "Tested shuffle", *tested.significance, separator);
        text.push_back('\n');
    }
    if (tested.countsSignificance) {
        appendSignificanceLine(text, "Position \u00d7 card table", *tested.countsSignificance,
                               separator);
    } else {
        // The count needed is LeastExpectedCount times the deck size, so 10 cards need 5 · 10 = 50
        // shuffles. It is a 64-bit value, hence std::to_string.
        text.append("Position \u00d7 card table: too few shuffles to test it (")
            .append(std::to_string(PassesForCountsTest(tested.counts.deckSize())))
            .append(" needed, ")
            .append(FormatInt(LeastExpectedCount))
            .append(" per cell)");
    }
    text.push_back('\n');
    appendReadingRule(text, separator);
    return text;
}

std::string SignificanceText(std::int32_t deckSize, std::int32_t passes, Extended oldVariance,
                             Extended newVariance, const std::string& separator)
{
    std::string text;
    text.reserve(192);
    // Each method is tested on its own deviation sum, with the same deck size and passes, so one
    // can be biased while the other is not.
    appendSignificanceLine(text, "Old", FairShuffleSignificance(deckSize, passes, oldVariance),
                           separator);
    text.push_back('\n');
    appendSignificanceLine(text, "New", FairShuffleSignificance(deckSize, passes, newVariance),
                           separator);
    text.push_back('\n');
    appendReadingRule(text, separator);
    return text;
}

std::string SignificanceText(const PassFigures& figures, const std::string& separator)
{
    // The expected mean in the figures is not needed here.
    return SignificanceText(figures.deckSize, figures.passes, figures.oldVariance,
                            figures.newVariance, separator);
}

std::string DetailLine(const Tdeck& deck)
{
    std::string line;
    // A comma and at most two digits per card, since the highest card of a 52-card deck is 51.
    line.reserve(deck.size() * 3);
    for (const std::int32_t card : deck) {
        // The comma goes before the first card too: the deck 2, 0, 1 gives ",2,0,1", and an empty
        // deck gives an empty line.
        line.push_back(',');
        line += FormatInt(card);
    }
    return line;
}
