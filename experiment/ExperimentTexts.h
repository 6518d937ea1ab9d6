#pragma once

#include "Deck.h"
#include "Extended.h"

#include <cstdint>
#include <string>

// The texts a run writes to the window. `separator` is the decimal separator.
std::string MeanText(Extended expectedMean, const std::string& separator);
std::string CountText(std::int32_t shuffleCount);
std::string VarianceText(Extended oldVariance, Extended newVariance, const std::string& separator);
std::string VarianceLine(std::int32_t shuffleCount, Extended oldVariance, Extended newVariance,
                         const std::string& separator);
// The deck's values in order, each preceded by a comma.
std::string DetailLine(const Tdeck& deck);
