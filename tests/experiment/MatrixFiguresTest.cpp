// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixFigures.h"
#include "MatrixCsv.h"

#include "ExactShuffle.h"
#include "ExactTheory.h"
#include "PositionTally.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One row of the score table: `count` landings in `passes` shuffles of a cell whose chance per
// shuffle is `probability`, and the score they must give, (count - k·p) / sqrt(k·p·(1 - p)) with k
// passes.
struct ScoreCase {
    // Also serves as the suffix of the generated test's name, so it must be unique in the table
    // and hold only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::int32_t count;
    std::int32_t passes;
    double probability;
    double expected;
    // GoogleTest finds this by argument-dependent lookup and then shows a failing parameter by its
    // name instead of dumping its bytes.
    friend void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }
};

class StandardScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(StandardScoreTest, IsTheDifferenceInStandardErrors)
{
    const ScoreCase c = GetParam();
    // Also covers the unbounded scores, since equal infinities compare equal here; a NaN equals
    // nothing, so a plain 0/0 would fail the cases that expect 0.
    EXPECT_DOUBLE_EQ(StandardScore(c.count, c.passes, c.probability), c.expected);
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// The last four cases have a standard error of 0, where the quotient is undefined or infinite: a
// count that matches k·p scores 0, one above it (1 against 0) plus infinity, one below it (9
// against 10) minus infinity.
INSTANTIATE_TEST_SUITE_P(Cells, StandardScoreTest,
                         ::testing::Values(
                             // 100 passes at p = 1/2: k·p = 50, standard error 5.
                             ScoreCase{"TwoAbove", 60, 100, 0.5, 2.0},
                             ScoreCase{"OneBelow", 45, 100, 0.5, -1.0},
                             ScoreCase{"OnTheMean", 50, 100, 0.5, 0.0},
                             // k·p = 10, k·p·(1 - p) = 9: standard error 3.
                             ScoreCase{"SmallChance", 19, 100, 0.1, 3.0},
                             ScoreCase{"NoPassYet", 0, 0, 0.3, 0.0},
                             ScoreCase{"ImpossibleCellEmpty", 0, 10, 0.0, 0.0},
                             ScoreCase{"ImpossibleCellFilled", 1, 10, 0.0, Infinity},
                             ScoreCase{"CertainCellShort", 9, 10, 1.0, -Infinity}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three passes of a 3-card deck, each from the ordered deck, with known end decks.
PositionTally scriptedTally()
{
    PositionTally tally;
    tally.start(3);
    // Each deck lists the card at positions 0, 1 and 2, the old shuffle's first and the new one's
    // second. Old position 0 thus holds 2, 2, 0 over the passes, which counts 1, 0, 2 for cards 0,
    // 1, 2. The tests below have such counts written into their expectations, so changing a deck
    // here means working them out again.
    tally.add({2, 0, 1}, {1, 2, 0}, true);
    tally.add({2, 1, 0}, {1, 2, 0}, true);
    tally.add({0, 2, 1}, {0, 1, 2}, true);
    return tally;
}

TEST(MatrixFiguresTest, ObservedExactAndScoresOfEveryCell)
{
    const PositionTally tally = scriptedTally();
    const ExactTheory theory(3);
    MatrixFigures figures;
    figures.update(tally.Old, theory.Old, tally.Depths);

    // Fatal on a mismatch, because the loops below index the figures' vectors by this size.
    ASSERT_EQ(figures.deckSize, 3);
    EXPECT_EQ(figures.passes, 3);
    // One shuffle's chances are the right reference only because every scripted pass starts from
    // the ordered deck; a pass with false would mix in those of deeper shuffles.
    const PositionProbabilities onePass = ExactOldShuffle(3);
    // [position][card] counts of the old decks; each row and each column sums to the 3 passes.
    const std::vector<std::vector<int>> counts = {{1, 0, 2}, {1, 1, 1}, {1, 2, 0}};
    for (int position = 0; position < 3; ++position)
        for (int card = 0; card < 3; ++card) {
            const std::size_t at = figures.cell(position, card);
            const int count
                = counts[static_cast<std::size_t>(position)][static_cast<std::size_t>(card)];
            const double p = onePass.at(position, card);
            EXPECT_DOUBLE_EQ(figures.observed[at], count / 3.0) << position << ',' << card;
            EXPECT_DOUBLE_EQ(figures.exact[at], p) << position << ',' << card;
            // Every chance here lies between 8/27 and 10/27, so the root is never 0. Position 1,
            // card 0, for instance: one landing against 3 · 10/27 = 1.11 expected gives about
            // -0.13.
            EXPECT_DOUBLE_EQ(figures.standardScores[at],
                             (count - 3 * p) / std::sqrt(3 * p * (1 - p)))
                << position << ',' << card;
        }
}

TEST(MatrixFiguresTest, RefusesAnExpectationForAnotherDeck)
{
    const PositionTally tally = scriptedTally();
    const ExactTheory other(4);
    MatrixFigures figures;
    EXPECT_THROW(figures.update(tally.Old, other.Old, tally.Depths), std::invalid_argument);
    // The size is still that of fresh figures, so the refused update has not left a half-filled
    // table that looks valid.
    EXPECT_EQ(figures.deckSize, 0);
}

TEST(MatrixFiguresTest, ReadoutNamesTheCellItsShareAndTheTwoReferences)
{
    PositionTally tally;
    tally.start(50);
    Tdeck ordered(50);
    for (std::int32_t i = 0; i < 50; ++i)
        ordered[static_cast<std::size_t>(i)] = i;
    // The ordered deck every time puts each card at its own place in all 5000 passes, so a cell
    // reads either 100 % or 0 %, while both references stay at 1/50 = 2 %.
    for (int pass = 0; pass < 5000; ++pass)
        tally.add(ordered, ordered, true);
    const ExactTheory theory(50);
    MatrixFigures figures;
    figures.update(tally.New, theory.New, tally.Depths);

    EXPECT_EQ(CellReadout(figures, 49, 0, ","),
              "Position 49, card 0: 0,00 % of 5000 shuffles (fair 2,00 %, exact 2,00 %)");
    EXPECT_EQ(CellReadout(figures, 7, 7, "."),
              "Position 7, card 7: 100.00 % of 5000 shuffles (fair 2.00 %, exact 2.00 %)");
    // Positions and cards both run from 0 to 49, so 50 is the first value refused.
    EXPECT_THROW(CellReadout(figures, 50, 0, "."), std::out_of_range);
    EXPECT_THROW(CellReadout(figures, 0, -1, "."), std::out_of_range);
}

TEST(MatrixFiguresTest, PercentWithTwoDecimals)
{
    EXPECT_EQ(FormatPercent2(0.0314, "."), "3.14");
    EXPECT_EQ(FormatPercent2(0.031, ","), "3,10");
    // The separator is a string because it may take more than one byte: the Arabic decimal
    // separator takes two in UTF-8.
    EXPECT_EQ(FormatPercent2(1.0 / 3, "\u066b"), "33\u066b33");
}

TEST(MatrixCsvTest, OneLinePerMethodPositionAndCard)
{
    const PositionTally tally = scriptedTally();
    const ExactTheory theory(3);
    std::string csv;
    WriteMatrixCsv(csv, tally, theory);

    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "method,position,card,count,shuffles,exact_probability,expected_share");
    std::vector<std::string> rows;
    while (std::getline(lines, line))
        rows.push_back(line);
    // 2 methods · 3 positions · 3 cards. A row's index is 9 · method + 3 · position + card with
    // old as method 0, so rows[9] is the first new row and rows[17] the last.
    ASSERT_EQ(rows.size(), 18U);
    // Old, position 0, card 2: two of three passes; 9 of the 27 draw sequences leave card
    // 2 first, and with every pass from the ordered deck the run expects the same.
    EXPECT_EQ(rows[2], "old,0,2,2,3,0.3333333333333333,0.3333333333333333");
    // Only the first twelve characters, up to the comma after the shuffles, are compared; the
    // chances that follow are left out.
    EXPECT_EQ(rows[9].substr(0, 12), "new,0,0,1,3,");
    EXPECT_EQ(rows[17].substr(0, 12), "new,2,2,1,3,");

    const ExactTheory other(4);
    std::string untouched;
    EXPECT_THROW(WriteMatrixCsv(untouched, tally, other), std::invalid_argument);
}

} // namespace

namespace {

TEST(MatrixFiguresTest, DescriptionReadsTheTableRowByRow)
{
    const PositionTally tally = scriptedTally();
    const ExactTheory theory(3);
    MatrixFigures figures;
    figures.update(tally.New, theory.New, tally.Depths);
    const std::string text = DescribeMatrix(figures, "New Shuffle", ",");

    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line,
              "New Shuffle after 3 shuffles: a row for each deck position, a column for "
              "each card value, 0 to 2; fair 33,33 %.");
    // New, position 2: cards 0, 0 and 2 over the three passes; Fisher–Yates is fair, so
    // card 0's two of three lie (2 - 1)/sqrt(3 · 1/3 · 2/3) = 1.22 standard errors above.
    std::vector<std::string> rows;
    while (std::getline(lines, line))
        rows.push_back(line);
    // One line per position after the heading; fatal, since rows[2] is read next.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2],
              "Position 2: card 0 66,67 % (exact 33,33 %, z 1,22); card 1 0,00 % "
              "(exact 33,33 %, z -1,22); card 2 33,33 % (exact 33,33 %, z 0,00)");
}

TEST(MatrixFiguresTest, OneCellReadsAsInTheDescription)
{
    const PositionTally tally = scriptedTally();
    const ExactTheory theory(3);
    MatrixFigures figures;
    figures.update(tally.New, theory.New, tally.Depths);

    // The same cell as in the description's last row above, and the same words: none of the three
    // passes put card 1 there, so (0 - 1)/sqrt(2/3) = -1.22.
    EXPECT_EQ(DescribeMatrixCell(figures, 2, 1, ","), "card 1 0,00 % (exact 33,33 %, z -1,22)");
    EXPECT_EQ(DescribeMatrixCell(figures, 2, 0, "."), "card 0 66.67 % (exact 33.33 %, z 1.22)");
    EXPECT_THROW(DescribeMatrixCell(figures, 3, 0, "."), std::out_of_range);
    EXPECT_THROW(DescribeMatrixCell(figures, 0, -1, "."), std::out_of_range);
}

} // namespace
