// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The about page's exact table of three cards, written by tools/ExactTable.cpp, still
// holds what the core works out.
#include "ExactShuffle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that can't be opened gives an empty string, not an error, so the caller has to check for
// that.
std::string pageText()
{
    std::ifstream page(CARDSHUFFLE_ABOUT_PAGE);
    std::stringstream text;
    text << page.rdbuf();
    return text.str();
}

TEST(AboutPageTest, TheThreeCardTableIsTheExactOne)
{
    const std::string page = pageText();
    ASSERT_FALSE(page.empty()) << CARDSHUFFLE_ABOUT_PAGE;
    const std::string begin = "<!-- written by tools/ExactTable.cpp: exact_table 3 -->";
    const std::string end = "<!-- end of exact_table 3 -->";
    const std::size_t from = page.find(begin);
    const std::size_t to = page.find(end);
    // Both markers must be found before the cut, since substr throws when its start is npos.
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string table = page.substr(from, to - from);

    std::vector<double> cells;
    // Only cells holding a plain fraction match, so one written as a whole number would be missed
    // and the count below would fail.
    const std::regex fraction("<td>([0-9]+)/([0-9]+)</td>");
    for (auto match = std::sregex_iterator(table.begin(), table.end(), fraction);
         match != std::sregex_iterator(); ++match)
        cells.push_back(std::stod((*match)[1]) / std::stod((*match)[2]));
    const PositionProbabilities exact = ExactOldShuffle(3);
    // Stops the test here on a wrong count, as the loop indexes cells unchecked.
    ASSERT_EQ(cells.size(), 9U) << table;
    // Cells are read row by row, a row per position: position 1, card 2 is cells[5].
    for (std::int32_t position = 0; position < 3; ++position)
        for (std::int32_t card = 0; card < 3; ++card)
            EXPECT_DOUBLE_EQ(cells[static_cast<std::size_t>(position * 3 + card)],
                             exact.at(position, card))
                << "position " << position << ", card " << card;
}

} // namespace
