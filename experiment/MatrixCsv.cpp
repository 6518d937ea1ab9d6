// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixCsv.h"

#include "RoundTripNumber.h"

#include <stdexcept>
#include <string_view>

namespace {

// Appends one header and then two blocks of rows, old before new, to the caller's text. Each block
// walks its method's counts by position and then card, pairing every count with the two exact
// values for the same cell. Both blocks use the same depths, so their expected shares refer to the
// same passes.
void writeMethod(std::string& out, std::string_view method, const PositionCounts& counts,
                 const RunExpectation& expectation, const ShuffleDepths& depths)
{
    const std::int32_t n = counts.deckSize();
    for (std::int32_t position = 0; position < n; ++position)
        for (std::int32_t card = 0; card < n; ++card) {
            out += method;
            out += ',' + std::to_string(position) + ',' + std::to_string(card) + ','
                + std::to_string(counts.count(position, card)) + ','
                + std::to_string(counts.passes()) + ','
                + RoundTripText(expectation.onePass().at(position, card)) + ','
                + RoundTripText(expectation.frequency(depths, position, card)) + '\n';
        }
}

} // namespace

void WriteMatrixCsv(std::string& out, const PositionTally& tally, const ExactTheory& theory)
{
    // Checked before the first append, so a mismatch leaves `out` as it was.
    if (theory.deckSize() != tally.deckSize())
        throw std::invalid_argument("The exact theory is for another deck size");
    out += "method,position,card,count,shuffles,exact_probability,expected_share\n";
    writeMethod(out, "old", tally.Old, theory.Old, tally.Depths);
    writeMethod(out, "new", tally.New, theory.New, tally.Depths);
}
