// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ResultsJson.h"

#include "CountsSignificance.h"
#include "ProgramIdentity.h"
#include "RepeatCommand.h"
#include "RoundTripNumber.h"
#include "TextFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <type_traits>

namespace {

// Writes a run as indented JSON by appending to one string. Members opens an object and hands that
// string back after each key; the caller must append exactly one value before asking for the next
// key, and must close inner objects before going on with the outer one. WriteJson chooses between
// two shapes: writeTestedRun for decks read from elsewhere, or both methods followed by what
// repeats the run. Unknown figures keep their keys and become null, while a method's matrices are
// left out altogether when there are none.
void appendString(std::string& out, std::string_view text)
{
    constexpr char hexDigits[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character below; as unsigned it is 195 and goes through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            // JSON allows no raw control characters in a string, so a line feed, byte 0x0A, is
            // written as its four-digit escape ending in 000a: the high half gives the 0, the low
            // half the a.
            out.append("\\u00");
            out.push_back(hexDigits[byte >> 4U]);
            out.push_back(hexDigits[byte & 0xFU]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// JSON has no infinities or NaN; none is expected, but none would make the file invalid.
void appendNumber(std::string& out, double value)
{
    out.append(std::isfinite(value) ? RoundTripText(value) : std::string("null"));
}

void appendBool(std::string& out, bool value)
{
    out.append(value ? "true" : "false");
}

// One JSON object being written into a string that the caller owns and must keep alive. The
// constructor writes the opening brace, but no destructor writes the closing one, so each object
// needs one call of close().
class Members {
public:
    // The depth is that of the braces, and keys stand one level further in: at depth 1 the closing
    // brace is indented by 2 spaces and the keys by 4.
    Members(std::string& out, int depth)
        : out_(out)
        , indent_(static_cast<std::size_t>(2 * depth), ' ')
    {
        out_.push_back('{');
    }

    // The comma goes before each key but the first, not after each value, so the last member is
    // never followed by one. The string returned ends just after the colon, ready for the value.
    std::string& key(std::string_view name)
    {
        out_.append(first_ ? "\n" : ",\n").append(indent_).append("  ");
        first_ = false;
        appendString(out_, name);
        return out_.append(": ");
    }

    void close() { out_.append("\n").append(indent_).append("}"); }

private:
    std::string& out_;
    std::string indent_;
    bool first_ = true;
};

// The same four keys are written with or without a figure, so a reader can rely on finding them.
void appendSignificance(Members& members, const std::optional<Significance>& significance)
{
    if (significance) {
        appendNumber(members.key("chi_square"), static_cast<double>(significance->statistic));
        members.key("degrees_of_freedom").append(FormatInt(significance->degreesOfFreedom));
        appendNumber(members.key("p_value"), significance->pValue);
        appendString(members.key("verdict"),
                     IsBiased(*significance) ? "biased" : "consistent with a fair shuffle");
    } else {
        for (const char* name : {"chi_square", "degrees_of_freedom", "p_value", "verdict"})
            members.key(name).append("null");
    }
}

// An N × N position-major table, a row per position on a line of its own.
template <typename Cell>
void appendRows(std::string& out, std::int32_t n, std::span<const Cell> cells)
{
    out.push_back('[');
    for (std::int32_t position = 0; position < n; ++position) {
        out.append(position > 0 ? ",\n      [" : "\n      [");
        // In a table for 52 cards, row 2 starts at cell 104 and takes 52 cells. The span must hold
        // n * n cells, as subspan does not check its bounds.
        const std::span<const Cell> row = cells.subspan(static_cast<std::size_t>(position)
                                                            * static_cast<std::size_t>(n),
                                                        static_cast<std::size_t>(n));
        for (std::size_t card = 0; card < row.size(); ++card) {
            if (card > 0)
                out.append(", ");
            // Chosen at compile time for the cell type: chances need round-trip text and a null
            // for what is not finite, counts are plain integers.
            if constexpr (std::is_same_v<Cell, double>)
                appendNumber(out, row[card]);
            else
                out.append(FormatInt(row[card]));
        }
        out.push_back(']');
    }
    // An empty table closes at once as []; otherwise the bracket goes on its own line, level with
    // a key at depth 1.
    out.append(n > 0 ? "\n    ]" : "]");
}

void appendNumbers(std::string& out, std::span<const double> values)
{
    out.push_back('[');
    for (std::size_t j = 0; j < values.size(); ++j) {
        if (j > 0)
            out.append(", ");
        appendNumber(out, values[j]);
    }
    out.push_back(']');
}

// The counts and the exact chances share one layout, so a cell in one table can be compared with
// the cell at the same place in the other.
void appendMatrices(Members& members, const MethodMatrices& matrices)
{
    appendRows<std::int32_t>(members.key("counts"), matrices.deckSize, matrices.counts);
    appendRows<double>(members.key("exact_probabilities"), matrices.deckSize,
                       matrices.exactProbabilities);
    appendNumbers(members.key("exact_averages"), matrices.exactAverages);
}

// Writes the value only; the caller has already written the key. The fixed depth of 1 makes it fit
// directly inside the run's object.
void appendMethod(std::string& out, const std::vector<double>& averages, Extended deviationSum,
                  const std::optional<Significance>& significance, bool passed,
                  const std::optional<MethodMatrices>& matrices)
{
    Members members(out, 1);
    std::string& averagesOut = members.key("averages");
    averagesOut.push_back('[');
    for (std::size_t j = 0; j < averages.size(); ++j) {
        if (j > 0)
            averagesOut.append(", ");
        appendNumber(averagesOut, averages[j]);
    }
    averagesOut.push_back(']');
    // Without a pass there is no deviation to sum, so null stands here in place of a number that
    // could be taken for a measured one.
    if (passed)
        appendNumber(members.key("deviation_sum"), static_cast<double>(deviationSum));
    else
        members.key("deviation_sum").append("null");
    appendSignificance(members, significance);
    if (matrices)
        appendMatrices(members, *matrices);
    members.close();
}

// Does for decks read from elsewhere what appendMethod does for a built-in method, and adds where
// they came from, the lines read and a second test, made on the table of counts.
void appendTested(std::string& out, const TestedShuffle& tested, bool passed)
{
    Members members(out, 1);
    appendString(members.key("source"), tested.source);
    members.key("lines_read").append(std::to_string(tested.lines));
    std::string& averagesOut = members.key("averages");
    averagesOut.push_back('[');
    for (std::size_t j = 0; j < tested.averages.size(); ++j) {
        if (j > 0)
            averagesOut.append(", ");
        appendNumber(averagesOut, tested.averages[j]);
    }
    averagesOut.push_back(']');
    if (passed)
        appendNumber(members.key("deviation_sum"), static_cast<double>(tested.deviationSum));
    else
        members.key("deviation_sum").append("null");
    appendSignificance(members, tested.significance);

    // Rows by position, each a count per card.
    std::string& countsOut = members.key("counts");
    countsOut.push_back('[');
    for (std::int32_t position = 0; position < tested.counts.deckSize(); ++position) {
        countsOut.append(position > 0 ? ",\n      [" : "\n      [");
        const std::span<const std::int32_t> row = tested.counts.row(position);
        for (std::size_t card = 0; card < row.size(); ++card) {
            if (card > 0)
                countsOut.append(", ");
            countsOut.append(FormatInt(row[card]));
        }
        countsOut.push_back(']');
    }
    countsOut.append(tested.counts.deckSize() > 0 ? "\n    ]" : "]");

    // Too few decks for the table's test: its figures are null, and the verdict says why.
    Members table(members.key("counts_test"), 2);
    if (tested.countsSignificance) {
        appendSignificance(table, tested.countsSignificance);
    } else {
        for (const char* name : {"chi_square", "degrees_of_freedom", "p_value"})
            table.key(name).append("null");
        appendString(table.key("verdict"), "too few shuffles");
    }
    // A table smaller than MinDeckSize, such as an empty one, is reckoned as if it had that size,
    // so this member is a number even when no deck was read.
    table.key("shuffles_needed")
        .append(
            std::to_string(PassesForCountsTest(std::max(tested.counts.deckSize(), MinDeckSize))));
    // The inner object closes first: both append to the same string, so the other order would give
    // the braces the wrong indentation.
    table.close();
    members.close();
}

// Decks read from another program: no second method, no generator, nothing asked of it.
void writeTestedRun(Members& run, const RunResults& results, bool passed)
{
    appendString(run.key("program"), ProgramName);
    appendString(run.key("version"), ProgramVersion());
    run.key("deck_size").append(FormatInt(results.deckSize));
    run.key("shuffles_done").append(FormatInt(results.shufflesDone));
    appendBool(run.key("stopped"), results.stopped);
    appendNumber(run.key("expected_mean"), static_cast<double>(results.expectedMean));
    appendTested(run.key("tested"), *results.tested, passed);
    // Closes the object that WriteJson opened, which leaves only the final line break to its
    // caller.
    run.close();
}

} // namespace

void WriteJson(std::string& out, const RunResults& results)
{
    const bool passed = results.shufflesDone > 0;
    // The opening brace is written here, before the shape is chosen, so both branches go on with
    // the same object and each must see that it is closed once.
    Members run(out, 0);
    if (results.tested) {
        writeTestedRun(run, results, passed);
        out.push_back('\n');
        return;
    }
    appendString(run.key("program"), ProgramName);
    appendString(run.key("version"), ProgramVersion());
    run.key("deck_size").append(FormatInt(results.deckSize));
    // The two figures differ when a run was stopped early: 300 done of 1000 asked.
    run.key("shuffles_done").append(FormatInt(results.shufflesDone));
    run.key("shuffles_asked").append(FormatInt(results.shufflesAsked));
    appendBool(run.key("reset_each_shuffle"), results.resetEachShuffle);
    appendBool(run.key("stopped"), results.stopped);
    appendNumber(run.key("expected_mean"), static_cast<double>(results.expectedMean));
    appendMethod(run.key("old"), results.oldAverages, results.oldDeviationSum,
                 results.oldSignificance, passed, results.oldMatrices);
    appendMethod(run.key("new"), results.newAverages, results.newDeviationSum,
                 results.newSignificance, passed, results.newMatrices);

    // Starts only after both methods have closed their objects, since this one writes its brace as
    // soon as it is made.
    Members repeat(run.key("repeat"), 1);
    if (results.origin.generatorAtStart)
        appendString(repeat.key("generator_state"),
                     FormatGeneratorState(*results.origin.generatorAtStart));
    else
        repeat.key("generator_state").append("null");
    if (results.origin.seed)
        repeat.key("seed").append(std::to_string(*results.origin.seed));
    else
        repeat.key("seed").append("null");
    // The command rests on the generator's state and not on the seed, so it can be present when
    // the seed is null. It is null in a run without a pass, even if the state is known.
    if (const std::optional<std::string> command = RepeatCommand(results))
        appendString(repeat.key("command"), *command);
    else
        repeat.key("command").append("null");
    repeat.close();
    run.close();
    out.push_back('\n');
}

void WriteJson(std::ostream& out, const RunResults& results)
{
    // Numbers are turned into text before they reach the stream, so its own locale and precision
    // do not affect them.
    std::string text;
    WriteJson(text, results);
    out << text;
}
