// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The exports of a run's results: CSV and JSON read back to the same doubles, whatever
// the locale; the tab-separated form with the locale's separator; the text form in the
// window's own words.
#include "BatchExperiment.h"
#include "ExperimentRun.h"
#include "ExperimentTexts.h"
#include "RecordingView.h"
#include "RepeatCommand.h"
#include "ResultsCsv.h"
#include "ResultsJson.h"
#include "ResultsTabSeparated.h"
#include "ResultsText.h"
#include "RoundTripNumber.h"
#include "ScopedDeckSize.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// Runs small seeded experiments, or fills in RunResults by hand, and checks the text each writer
// makes of them. The seeded runs leave the program's generator as they found it, so a test can
// restore the same start, repeat the run through a RecordingView and compare the two. Hand-made
// results serve where the exact text matters or where figures are absent. Tests that set a locale
// do so through a guard that puts the old one back.
std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // At the last part `end` is npos, and substr() cuts the huge length down to the rest of
        // the text. Empty parts are kept: "a,,b" gives three and an empty text gives one. The
        // separator must not be empty, or `start` would never advance.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + separator.size();
    }
}

double readBack(const std::string& field)
{
    double value = -1;
    // from_chars ignores the locale and reads no leading spaces. The end check refuses a field
    // with anything left over, such as "0,5", where reading stops at the comma. On failure `value`
    // stays -1, which no average can equal.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_TRUE(error == std::errc() && end == field.data() + field.size()) << field;
    return value;
}

// A small run from a fixed seed: awkward doubles (thirds, sevenths) in its averages.
RunResults seededRun(std::int32_t n, std::int32_t k, bool reset = true)
{
    const ScopedDeckSize keptDeckSize;
    // A copy, put back after the run, so that calling this helper does not shift the stream for
    // whatever draws next.
    const GeneratorState saved = *ProgramGeneratorState();
    BatchSettings settings;
    settings.deckSize = n;
    settings.shuffles = k;
    settings.resetEachShuffle = reset;
    // The state and the seed must describe the same start, since the exports report both.
    settings.start = SeededState(2024);
    settings.seed = 2024;
    // Never set, so the run makes all k shuffles.
    const std::atomic<bool> noStop{false};
    RunResults results = RunBatch(settings, noStop);
    ProgramGenerator()->restore(saved);
    return results;
}

// Sets the C and C++ global locales for its lifetime; `available` says whether it could.
class ScopedLocale {
public:
    // setlocale() with a null name only asks. Its answer may be overwritten by the next call, so
    // it is copied into a string before the body changes anything.
    explicit ScopedLocale(const char* name)
        : savedC_(std::setlocale(LC_ALL, nullptr))
    {
        try {
            // An unknown name throws while the locale is being built, before the global one is
            // touched. savedCpp_ then still holds the global locale it was default-constructed
            // from, so the destructor changes nothing.
            savedCpp_ = std::locale::global(std::locale(name));
            available = std::setlocale(LC_ALL, name) != nullptr;
        } catch (const std::runtime_error&) {
            available = false;
        }
    }
    ~ScopedLocale()
    {
        // Setting the C++ locale can set the C locale too, so the saved C locale has to be
        // restored last.
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool available = false;

private:
    std::string savedC_;
    std::locale savedCpp_;
};

TEST(ResultsCsvTest, HoldsEveryPositionAsTheSameDoubles)
{
    // Averages over 21 shuffles are multiples of 1/21, and most of these have no exact decimal
    // form.
    const RunResults results = seededRun(7, 21);
    std::string csv;
    WriteCsv(csv, results);

    ASSERT_TRUE(csv.ends_with("\r\n"));
    // The last line end is cut off first, or split() would add an empty ninth row.
    const std::vector<std::string> rows = split(csv.substr(0, csv.size() - 2), "\r\n");
    ASSERT_EQ(rows.size(), 8U);
    EXPECT_EQ(rows[0], "position,old_average,new_average,expected_mean");
    for (std::size_t j = 0; j < 7; ++j) {
        const std::vector<std::string> fields = split(rows[j + 1], ",");
        ASSERT_EQ(fields.size(), 4U) << rows[j + 1];
        EXPECT_EQ(fields[0], std::to_string(j));
        // Compared exactly, not within a tolerance: the text has to read back to the very same
        // double.
        EXPECT_EQ(readBack(fields[1]), results.oldAverages[j]) << rows[j + 1];
        EXPECT_EQ(readBack(fields[2]), results.newAverages[j]) << rows[j + 1];
        // The mean of the cards 0 to 6 is 3, written without a fraction.
        EXPECT_EQ(fields[3], "3");
        // An average here is 0 or at least 1/21, so no value is small enough to call for an
        // exponent.
        EXPECT_EQ(rows[j + 1].find_first_of("\"eE "), std::string::npos) << rows[j + 1];
    }

    std::ostringstream stream;
    WriteCsv(stream, results);
    EXPECT_EQ(stream.str(), csv);
}

// Shortest forms: 1/3 needs 17 digits, 0.5 one; the half mean of an even deck shows.
TEST(ResultsCsvTest, WritesTheShortestFormThatReadsBack)
{
    RunResults results;
    results.deckSize = 2;
    results.expectedMean = 0.5L;
    results.oldAverages = {1.0 / 3, 0.5};
    // The exponent form is kept for 1e-7 because it is shorter than 0.0000001.
    results.newAverages = {1, 1e-7};
    std::string csv;
    WriteCsv(csv, results);
    EXPECT_EQ(csv,
              "position,old_average,new_average,expected_mean\r\n"
              "0,0.3333333333333333,1,0.5\r\n"
              "1,0.5,1e-07,0.5\r\n");
}

TEST(ResultsExportTest, ADecimalCommaLocaleChangesNeitherCsvNorJson)
{
    const RunResults results = seededRun(9, 33);
    std::string csv, json;
    // Written before the locale changes, as the reference for the second pair.
    WriteCsv(csv, results);
    WriteJson(json, results);

    const ScopedLocale german("de_DE.UTF-8");
    if (!german.available)
        GTEST_SKIP() << "no de_DE.UTF-8 locale (Debian package locales-all)";
    // Without this check the comparison could pass with the decimal comma not in force.
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
    std::string csvHere, jsonHere;
    WriteCsv(csvHere, results);
    WriteJson(jsonHere, results);
    EXPECT_EQ(csvHere, csv);
    EXPECT_EQ(jsonHere, json);
}

TEST(ResultsTabSeparatedTest, PutsTheSeparatorGivenInEveryFraction)
{
    RunResults results;
    results.deckSize = 3;
    results.expectedMean = 1;
    results.oldAverages = {0.25, 1, 1.75};
    results.newAverages = {2.0 / 3, 1e-7, 1.5};
    // The third separator takes two bytes in UTF-8, so it must be handled as a string and not as
    // one char.
    for (const std::string separator : {".", ",", "\u066b"}) {
        std::string tsv;
        WriteTabSeparated(tsv, results, separator);
        // Only fractions get the separator; 1, 2 and 1e-07 have none. Tabs part the columns, so a
        // decimal comma cannot be taken for a column break.
        EXPECT_EQ(tsv,
                  "position\told_average\tnew_average\texpected_mean\n"
                  "0\t0"
                      + separator + "25\t0" + separator
                      + "6666666666666666\t1\n1\t1\t1e-07\t1\n2\t1" + separator + "75\t1"
                      + separator + "5\t1\n")
            << separator;
    }
}

// The text form is the window's last texts, made by the same functions from the same
// figures, with the window's separator.
TEST(ResultsTextTest, IsWhatTheWindowShows)
{
    const ScopedDeckSize keptDeckSize;
    for (const std::string separator : {".", ","}) {
        const RunResults results = seededRun(12, 40);
        // seededRun() put the generator back, so the window run needs the same start set again.
        // Deck size, target and the reset option, on by default in both, must match as well.
        ProgramGenerator()->restore(SeededState(2024));
        RecordingView window;
        window.deckSizeValue = 12;
        window.targetValue = 40;
        ExperimentArrays arrays;
        RunExperiment(window, arrays, separator);

        std::string text;
        WriteText(text, results, separator);
        // The view's own significanceText always has a decimal point, so the line is made again
        // from its figures with the separator under test.
        EXPECT_EQ(text,
                  window.meanText + "\n" + window.countText + "\n" + window.varianceText + "\n"
                      + SignificanceText(window.figures, separator) + "\n");
        EXPECT_NE(text.find("After 40 shuffles\n"), std::string::npos) << text;
    }
}

TEST(ResultsTextTest, AStoppedRunSaysSo)
{
    // A finished run of 10, relabelled as one stopped out of 500, so the usual lines come before
    // the last one.
    RunResults results = seededRun(4, 10);
    results.shufflesAsked = 500;
    results.stopped = true;
    std::string text;
    WriteText(text, results, ".");
    EXPECT_TRUE(text.ends_with("\nStopped after 10 of 500 shuffles\n")) << text;

    // With no shuffle done there are no averages to describe, and the stop line stands alone.
    RunResults none;
    none.deckSize = 4;
    none.shufflesAsked = 500;
    none.stopped = true;
    text.clear();
    WriteText(text, none, ".");
    EXPECT_EQ(text, "Stopped after 0 of 500 shuffles\n");
}

// The exact layout and every member, on a made-up run whose values are easy to read.
TEST(ResultsJsonTest, NamesEveryFigureOfTheRun)
{
    RunResults results;
    results.deckSize = 2;
    results.shufflesDone = 4;
    results.shufflesAsked = 9;
    results.resetEachShuffle = false;
    results.stopped = true;
    results.expectedMean = 0.5L;
    results.oldAverages = {0.25, 0.75};
    results.newAverages = {0.5, 0.5};
    results.oldDeviationSum = 0.125L;
    results.newDeviationSum = 0;
    // Averages 0.25 and 0.75 around the mean 0.5 give 2 * 0.0625 = 0.125. Over 4 shuffles of 2
    // cards that makes chi-square 1 with one degree of freedom.
    results.oldSignificance = FairShuffleSignificance(2, 4, 0.125L);
    results.newSignificance = Significance{1, 0, 1};
    results.origin.generatorAtStart = GeneratorState{{1, 2, 3, 4}, 5U};
    // chi-square(1) = 1: p = erfc(sqrt(1/2)).
    EXPECT_NEAR(results.oldSignificance->pValue, std::erfc(std::sqrt(0.5)), 1e-15);
    std::string json;
    WriteJson(json, results);
    // The four 64-bit words take 16 hex digits each and the 32-bit word after them takes 8, all
    // padded with zeros.
    const std::string state = "0000000000000001000000000000000200000000000000030000000000000004"
                              "00000005";
    // The repeat command asks for the 4 shuffles done, not the 9 requested, so it reproduces the
    // stopped run. The p-value goes through RoundTripText because its last digits come from
    // computed floating point.
    EXPECT_EQ(json,
              R"({
  "program": "card-shuffling-experiment",
  "version": ")" + std::string(CARDSHUFFLE_TEST_VERSION)
                  + R"(",
  "deck_size": 2,
  "shuffles_done": 4,
  "shuffles_asked": 9,
  "reset_each_shuffle": false,
  "stopped": true,
  "expected_mean": 0.5,
  "old": {
    "averages": [0.25, 0.75],
    "deviation_sum": 0.125,
    "chi_square": 1,
    "degrees_of_freedom": 1,
    "p_value": )" + RoundTripText(results.oldSignificance->pValue)
                  + R"(,
    "verdict": "consistent with a fair shuffle"
  },
  "new": {
    "averages": [0.5, 0.5],
    "deviation_sum": 0,
    "chi_square": 0,
    "degrees_of_freedom": 1,
    "p_value": 1,
    "verdict": "consistent with a fair shuffle"
  },
  "repeat": {
    "generator_state": ")"
                  + state + R"(",
    "seed": null,
    "command": "card-shuffling-experiment --batch --deck-size 2 --shuffles 4 --no-reset --generator-state )"
                  + state + R"("
  }
}
)");
}

// The matrices are the run's own counts, each row on its line of the JSON: a window run
// from the same start counts them again.
TEST(ResultsJsonTest, HoldsEveryCountOfTheRunInItsPlace)
{
    const ScopedDeckSize keptDeckSize;
    constexpr std::int32_t n = 6;
    const RunResults results = seededRun(n, 300, false);
    // The same start, deck size, shuffle count and reset option as in seededRun(), or the two sets
    // of counts could not agree.
    ProgramGenerator()->restore(SeededState(2024));
    RecordingView window;
    window.deckSizeValue = n;
    window.targetValue = 300;
    window.reset = false;
    ExperimentArrays arrays;
    RunExperiment(window, arrays, ".");
    ASSERT_EQ(arrays.Tally.passes(), 300);

    std::string json;
    WriteJson(json, results);
    // "old" comes before "new" in the JSON; each search below starts at its own section, so New is
    // not matched against Old's rows.
    const std::size_t oldAt = json.find("\"old\": {");
    const std::size_t newAt = json.find("\"new\": {");
    ASSERT_LT(oldAt, newAt);
    for (const auto& [matrices, recount, from] :
         {std::tuple{results.oldMatrices, &arrays.Tally.Old, oldAt},
          std::tuple{results.newMatrices, &arrays.Tally.New, newAt}}) {
        ASSERT_TRUE(matrices);
        ASSERT_EQ(matrices->counts.size(), std::size_t{n * n});
        std::size_t at = json.find("\"counts\": [", from);
        for (std::int32_t position = 0; position < n; ++position) {
            std::string line = "\n      [";
            for (std::int32_t card = 0; card < n; ++card) {
                // The counts lie row by row in one flat vector: position 2, card 3 is at 2 * 6 + 3
                // = 15.
                EXPECT_EQ(matrices->counts[static_cast<std::size_t>(position * n + card)],
                          recount->count(position, card));
                line += (card > 0 ? ", " : "") + std::to_string(recount->count(position, card));
            }
            // Each search starts where the last row was found, so the rows must come in order of
            // position. After a missing row `at` is npos and the later rows fail too.
            at = json.find(line + "]", at);
            EXPECT_NE(at, std::string::npos) << "row " << position << " in\n" << json;
        }
        EXPECT_LT(at, json.find("\"exact_probabilities\": [", from));
    }
}

TEST(ResultsJsonTest, LeavesWhatIsNotKnownNull)
{
    RunResults results;
    results.deckSize = 5;
    results.shufflesAsked = 10;
    results.stopped = true;
    results.expectedMean = 2;
    // The largest 64-bit value, which a double cannot hold exactly, so the seed has to be written
    // as an integer.
    results.origin.seed = 18446744073709551615ULL;
    std::string json;
    WriteJson(json, results);
    for (const char* member :
         {"\"averages\": []", "\"deviation_sum\": null", "\"chi_square\": null",
          "\"degrees_of_freedom\": null", "\"p_value\": null", "\"verdict\": null",
          "\"generator_state\": null", "\"seed\": 18446744073709551615", "\"command\": null"})
        EXPECT_NE(json.find(member), std::string::npos) << member << " in\n" << json;
    // A seed alone yields no command: this run has no generator state and no finished shuffles.
    EXPECT_FALSE(RepeatCommand(results));
}

TEST(ResultsJsonTest, CallsABiasBiased)
{
    const RunResults results = seededRun(52, 5000);
    std::string json;
    WriteJson(json, results);
    EXPECT_NE(json.find("\"verdict\": \"biased\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"seed\": 2024"), std::string::npos);
    // The command carries the full generator state even though the seed is known, and has no
    // --no-reset because this run reset the deck at each shuffle.
    EXPECT_EQ(*RepeatCommand(results),
              "card-shuffling-experiment --batch --deck-size 52 --shuffles 5000 --generator-state "
                  + FormatGeneratorState(SeededState(2024)));
}

} // namespace
