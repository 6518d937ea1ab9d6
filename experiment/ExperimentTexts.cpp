#include "ExperimentTexts.h"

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

} // namespace

std::string MeanText(Extended expectedMean, const std::string& separator)
{
    return "Mean card value: " + FormatFixed1(expectedMean, 4, separator);
}

std::string CountText(std::int32_t shuffleCount)
{
    std::string text;
    text.reserve(32);
    text.append("After ").append(FormatInt(shuffleCount)).append(" shuffles");
    return text;
}

// Built in one buffer: this text is rewritten after every shuffle.
std::string VarianceText(Extended oldVariance, Extended newVariance, const std::string& separator)
{
    std::string text;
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
    text.append(FormatInt(shuffleCount, 4)).append(":  Variance: ");
    appendDeviationSums(text, oldVariance, newVariance, separator);
    return text;
}

std::string DetailLine(const Tdeck& deck)
{
    std::string line;
    line.reserve(deck.size() * 3);
    for (const std::int32_t card : deck) {
        line.push_back(',');
        line += FormatInt(card);
    }
    return line;
}
