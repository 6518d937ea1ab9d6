// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PermutationsOracle.h"

#include "Deck.h"

#include <string>

namespace {

using Kind = PermutationError::Kind;

// Works out the decks, counts or error that an input should give, with the whole text at hand.
// ExpectedPermutations cuts it into lines, passes over blank ones and those starting with '#', and
// cuts the rest at commas, then at blanks, into words for number to read. The first deck fixes the
// size for all later ones, and the first broken rule ends the work. Where a line breaks several
// rules, the order of the checks decides which kind is reported.
bool blank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Empty pieces are kept, so "1,,2" gives three and an empty text gives one; that is how a missing
// value between commas gets noticed.
std::vector<std::string_view> split(std::string_view text, char at)
{
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find(at, from);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, end - from));
        from = end + 1;
    }
}

// Blank-separated words of a text with no blank at either end.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> found;
    std::string word;
    std::size_t start = 0;
    // The step past the last character ends the final word as a blank would.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || blank(text[i])) {
            if (i > start)
                found.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return found;
}

// A card number is an optional minus and decimal digits, within 32 bits.
std::optional<Kind> number(std::string_view word, std::int64_t& value)
{
    const bool negative = !word.empty() && word.front() == '-';
    const std::string_view digits = negative ? word.substr(1) : word;
    if (digits.empty())
        return Kind::NotANumber;
    // All characters are checked before any arithmetic, so a long run of digits ending in a letter
    // is NotANumber, not OutOfRange.
    for (const char c : digits)
        if (c < '0' || c > '9')
            return Kind::NotANumber;
    value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        // Stopping here keeps the next multiplication far within 64 bits. 2^31 itself passes,
        // since -2147483648 is valid; the check after the sign refuses it when positive.
        if (value > (std::int64_t{1} << 31))
            return Kind::OutOfRange;
    }
    value = negative ? -value : value;
    if (value > 2147483647 || value < -2147483648LL)
        return Kind::OutOfRange;
    return std::nullopt;
}

} // namespace

ExpectedDecks ExpectedPermutations(std::string_view input)
{
    ExpectedDecks expected;
    std::vector<std::string_view> lines = split(input, '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back(); // the input's last line end ends no line
    const auto fail = [&expected](Kind kind, std::int64_t line) {
        expected.error = kind;
        expected.errorLine = line;
        return expected;
    };
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const auto number_ = static_cast<std::int64_t>(at + 1);
        std::string_view line = lines[at];
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The length is tested after a '\r' is dropped but before comments are skipped, so an
        // overlong comment fails too.
        if (line.size() > PermutationReader::MaxLineLength)
            return fail(Kind::LineTooLong, number_);
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;

        const bool first = expected.decks == 0;
        const std::size_t room = first ? MaxDeckSize : static_cast<std::size_t>(expected.deckSize);
        std::vector<std::int64_t> cards;
        for (const std::string_view piece : split(content, ',')) {
            const std::string_view part = trimmed(piece);
            if (part.empty())
                return fail(Kind::EmptyValue, number_);
            for (const std::string_view word : words(part)) {
                std::int64_t value = 0;
                // The word is read before the room is checked, so a bad word after a full deck is
                // reported for what it is, not as TooManyCards.
                if (const std::optional<Kind> problem = number(word, value))
                    return fail(*problem, number_);
                if (cards.size() == room)
                    return fail(Kind::TooManyCards, number_);
                cards.push_back(value);
            }
        }
        if (first) {
            if (cards.size() < static_cast<std::size_t>(MinDeckSize))
                return fail(Kind::DeckTooSmall, number_);
            expected.deckSize = static_cast<std::int32_t>(cards.size());
            expected.counts.assign(cards.size() * cards.size(), 0);
        }
        // Range and duplicates go before the card count: after a first deck of 3, the line "0 0"
        // is a Duplicate, not TooFewCards.
        std::vector<bool> seen(static_cast<std::size_t>(expected.deckSize), false);
        for (const std::int64_t card : cards) {
            if (card < 0 || card >= expected.deckSize)
                return fail(Kind::OutOfRange, number_);
            if (seen[static_cast<std::size_t>(card)])
                return fail(Kind::Duplicate, number_);
            seen[static_cast<std::size_t>(card)] = true;
        }
        if (cards.size() < static_cast<std::size_t>(expected.deckSize))
            return fail(Kind::TooFewCards, number_);
        // Counting waits until the whole line has passed, so a refused line leaves no trace in the
        // counts.
        for (std::size_t position = 0; position < cards.size(); ++position)
            ++expected.counts[position * cards.size() + static_cast<std::size_t>(cards[position])];
        ++expected.decks;
    }
    if (expected.decks == 0)
        return fail(Kind::NoDecks, static_cast<std::int64_t>(lines.size()));
    return expected;
}
