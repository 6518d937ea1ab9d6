// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Writes the naive shuffle's exact position × card table for a small deck as an HTML
// table of fractions, for docs/about.html: `exact_table 3`. The chances times N^N are
// whole numbers of draw sequences, which the double gives exactly up to N = 6.
#include "ExactShuffle.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

namespace {

std::string fraction(double chance, std::int64_t sequences)
{
    const auto numerator = static_cast<std::int64_t>(
        std::llround(chance * static_cast<double>(sequences)));
    const std::int64_t divisor = std::gcd(numerator, sequences);
    return std::to_string(numerator / divisor) + "/" + std::to_string(sequences / divisor);
}

} // namespace

int main(int argc, char** argv)
{
    const int n = argc == 2 ? std::atoi(argv[1]) : 0;
    if (n < 2 || n > 6) {
        std::fprintf(stderr, "usage: exact_table N, for N from 2 to 6\n");
        return 2;
    }
    std::int64_t sequences = 1;
    for (int i = 0; i < n; ++i)
        sequences *= n;
    const PositionProbabilities old = ExactOldShuffle(n);

    std::printf("<table>\n  <thead><tr><th scope=\"col\">position</th>");
    for (int card = 0; card < n; ++card)
        std::printf("<th scope=\"col\">card %d</th>", card);
    std::printf("</tr></thead>\n  <tbody>\n");
    for (int position = 0; position < n; ++position) {
        std::printf("    <tr><th scope=\"row\">%d</th>", position);
        for (int card = 0; card < n; ++card)
            std::printf("<td>%s</td>", fraction(old.at(position, card), sequences).c_str());
        std::printf("</tr>\n");
    }
    std::printf("  </tbody>\n</table>\n");
}
