#include "ExperimentTexts.h"

#include "TextFormat.h"

std::string MeanText(Extended expectedMean, const std::string& separator)
{
    return "Mean card value: " + FormatFixed1(expectedMean, 4, separator);
}

std::string CountText(std::int32_t shuffleCount)
{
    return "After " + FormatInt(shuffleCount) + " shuffles";
}

std::string VarianceText(Extended oldVariance, Extended newVariance, const std::string& separator)
{
    return "Variance from expected: Old:" + FormatFixed1(oldVariance, 5, separator)
        + "  New: " + FormatFixed1(newVariance, 5, separator);
}

std::string VarianceLine(std::int32_t shuffleCount, Extended oldVariance, Extended newVariance,
                         const std::string& separator)
{
    return FormatInt(shuffleCount, 4) + ":  Variance: Old:" + FormatFixed1(oldVariance, 5, separator)
        + "  New: " + FormatFixed1(newVariance, 5, separator);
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
