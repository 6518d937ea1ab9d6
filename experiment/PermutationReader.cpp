// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PermutationReader.h"

#include "ExperimentRun.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace {

// Pulls blocks of bytes from a callback, cuts them into lines and turns each line that is not
// skipped into a checked permutation. Control runs from next() through nextLine() and parseLine()
// to checkDeck(), and any of the last three can end the reading through fail(). The first deck
// fixes N by shrinking deck_, and later lines are measured against that size. decks_ goes up only
// after a line has passed every check, so it is still 0 while the first deck is being judged.
constexpr std::size_t QuotedLength = 20;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',';
}

const char* skipBlanks(const char* p, const char* end)
{
    while (p != end && isBlank(*p))
        ++p;
    return p;
}

std::string cardText(std::int32_t card)
{
    return "card " + std::to_string(card);
}

} // namespace

std::string QuotedField(std::span<const char> field)
{
    constexpr char hexDigits[] = "0123456789abcdef";
    std::string text = "\"";
    for (std::size_t i = 0; i < field.size() && i < QuotedLength; ++i) {
        // Taken as unsigned so that bytes from 0x80 up compare as large values even where char is
        // signed. A line feed comes out as \x0a, and quotes and backslashes are escaped too, so
        // the quoted text has one reading.
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte < 0x20 || byte >= 0x7f || byte == '"' || byte == '\\') {
            text.append("\\x");
            text.push_back(hexDigits[byte >> 4U]);
            text.push_back(hexDigits[byte & 0xFU]);
        } else {
            text.push_back(field[i]);
        }
    }
    if (field.size() > QuotedLength)
        text.append("...");
    text.push_back('"');
    return text;
}

PermutationReader::PermutationReader(ReadBlock readBlock)
    : readBlock_(std::move(readBlock))
    , buffer_(MaxLineLength + 1 + BlockSize)
    , deck_(static_cast<std::size_t>(MaxDeckSize))
{
}

// Records the error with the current line number and stops the reader for good. It returns false
// so that a check can report and leave in one statement.
bool PermutationReader::fail(PermutationError::Kind kind, std::string message)
{
    error_ = PermutationError{kind, lines_, std::move(message)};
    finished_ = true;
    return false;
}

// Returns a view into buffer_, not a copy; it holds only until the next call, which may move the
// bytes or read over them.
std::optional<std::span<const char>> PermutationReader::nextLine()
{
    for (;;) {
        const char* const from = buffer_.data() + begin_;
        const std::size_t unread = end_ - begin_;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', unread));
        // Once the input has ended, leftover bytes count as a last line without a line end. Taking
        // them empties the unread range, so the call after that returns none.
        if (newline != nullptr || (inputEnded_ && unread > 0)) {
            const std::size_t length = newline != nullptr ? static_cast<std::size_t>(newline - from)
                                                          : unread;
            ++lines_;
            begin_ += newline != nullptr ? length + 1 : length;
            std::size_t kept = length;
            if (kept > 0 && from[kept - 1] == '\r')
                --kept;
            // Measured without the CR, so 4096 characters followed by CR LF are still accepted.
            if (kept > MaxLineLength) {
                fail(PermutationError::Kind::LineTooLong,
                     "longer than " + std::to_string(MaxLineLength)
                         + " characters, more than any deck needs");
                return std::nullopt;
            }
            return std::span<const char>(from, kept);
        }
        if (inputEnded_)
            return std::nullopt;
        // A line end may follow one CR past the limit, hence the one character more.
        if (unread > MaxLineLength + 1) {
            // The unfinished line is counted here, so the error carries its number.
            ++lines_;
            fail(PermutationError::Kind::LineTooLong,
                 "longer than " + std::to_string(MaxLineLength)
                     + " characters, more than any deck needs");
            return std::nullopt;
        }
        // The start of a line moves to the front, and a block follows it.
        std::memmove(buffer_.data(), from, unread);
        begin_ = 0;
        end_ = unread;
        // At most 4097 of the buffer's 69633 bytes are kept, which leaves at least BlockSize free.
        // The space offered is therefore never empty, and a result of 0 can only mean the end of
        // the input.
        const std::optional<std::size_t> got = readBlock_(
            std::span<char>(buffer_.data() + end_, buffer_.size() - end_));
        if (!got) {
            fail(PermutationError::Kind::ReadFailed, "cannot be read");
            return std::nullopt;
        }
        if (*got == 0)
            inputEnded_ = true;
        end_ += std::min(*got, buffer_.size() - end_);
        bytesRead_ += *got;
    }
}

// Loops past skipped lines until a deck, the end or an error. The deck is parsed in place, so a
// caller that wants to keep one has to copy it before calling again.
bool PermutationReader::next()
{
    while (!finished_) {
        const std::optional<std::span<const char>> line = nextLine();
        if (!line) {
            // finished_ is already set when nextLine() failed, so a read error or an overlong line
            // is not replaced by NoDecks.
            if (!finished_ && decks_ == 0)
                return fail(PermutationError::Kind::NoDecks,
                            "no decks: the input holds no line of cards");
            finished_ = true;
            return false;
        }
        bool isDeck = true;
        if (!parseLine(*line, isDeck))
            return false;
        if (isDeck) {
            ++decks_;
            return true;
        }
    }
    return false;
}

bool PermutationReader::parseLine(std::span<const char> line, bool& isDeck)
{
    const char* p = skipBlanks(line.data(), line.data() + line.size());
    const char* const end = line.data() + line.size();
    if (p == end || *p == '#') {
        isDeck = false;
        return true;
    }
    const bool first = decks_ == 0;
    // Tested after the skip above, so comments and blank lines may still follow the last deck
    // allowed.
    if (!first && decks_ >= mostDecks_)
        return fail(PermutationError::Kind::TooManyDecks,
                    "more decks than a run counts: at most " + std::to_string(mostDecks_) + " of "
                        + std::to_string(deckSize()) + " cards");
    const std::size_t room = deck_.size();
    std::size_t cards = 0;
    for (;;) {
        const char* const field = p;
        while (p != end && !isSeparator(*p))
            ++p;
        // Blanks are already skipped and the end is ruled out, so an empty field means a comma
        // stands here, as at the start of ",3" or at the second comma of "3,,4".
        if (p == field)
            return fail(PermutationError::Kind::EmptyValue, "a comma with no card before it");
        std::int32_t value = 0;
        const auto [stop, problem] = std::from_chars(field, p, value);
        const std::span<const char> text(field, static_cast<std::size_t>(p - field));
        // A field with more than digits is no number, however many digits it starts with.
        if (problem == std::errc::invalid_argument || stop != p)
            return fail(PermutationError::Kind::NotANumber,
                        QuotedField(text) + " is not a card number");
        // Reached only by numbers too large for 32 bits. Others, such as -1 or 60, parse normally
        // and are refused in checkDeck(), once N is known.
        if (problem == std::errc::result_out_of_range)
            return fail(PermutationError::Kind::OutOfRange,
                        QuotedField(text) + " is outside 0 to "
                            + std::to_string((first ? MaxDeckSize : deckSize()) - 1));
        // Comes before the store, so a line with too many cards cannot write past deck_.
        if (cards == room)
            return fail(PermutationError::Kind::TooManyCards,
                        first
                            ? "more than " + std::to_string(MaxDeckSize) + " cards; a deck has "
                                + std::to_string(MinDeckSize) + " to " + std::to_string(MaxDeckSize)
                            : "more than the " + std::to_string(room) + " cards of the first deck");
        deck_[cards++] = value;
        p = skipBlanks(p, end);
        if (p == end)
            break;
        // A comma is optional, since blanks alone also separate; "3 4", "3,4" and "3 , 4" read the
        // same.
        if (*p == ',') {
            p = skipBlanks(p + 1, end);
            if (p == end)
                return fail(PermutationError::Kind::EmptyValue, "a comma with no card after it");
        }
    }
    return checkDeck(cards);
}

// Proves that the line is a permutation: N values, each in range and none repeated, must be all of
// 0 to N - 1.
bool PermutationReader::checkDeck(std::size_t cards)
{
    if (decks_ == 0) {
        if (cards < static_cast<std::size_t>(MinDeckSize))
            return fail(PermutationError::Kind::DeckTooSmall,
                        "a deck of 1 card; a deck has " + std::to_string(MinDeckSize) + " to "
                            + std::to_string(MaxDeckSize));
        // Smaller, a vector keeps its storage: no deck after this one allocates.
        deck_.resize(cards);
        mostDecks_ = LargestShuffleCount(static_cast<std::int32_t>(cards));
    }
    const auto n = static_cast<std::int32_t>(deck_.size());
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < cards; ++i) {
        const std::int32_t card = deck_[i];
        // Also guards the shift below: a card under N, at most 52, always has its own bit in the
        // 64-bit mask.
        if (card < 0 || card >= n)
            return fail(PermutationError::Kind::OutOfRange,
                        cardText(card) + " is outside 0 to " + std::to_string(n - 1));
        const std::uint64_t bit = std::uint64_t{1} << static_cast<unsigned>(card);
        if ((seen & bit) != 0)
            return fail(PermutationError::Kind::Duplicate, cardText(card) + " appears twice");
        seen |= bit;
    }
    // Fewer than N distinct cards leave a gap below N, so the search ends. With N = 4, the line "0
    // 1 3" sets bits 0, 1 and 3, and card 2 is named.
    if (cards < deck_.size()) {
        std::int32_t missing = 0;
        while ((seen & (std::uint64_t{1} << static_cast<unsigned>(missing))) != 0)
            ++missing;
        return fail(PermutationError::Kind::TooFewCards,
                    std::to_string(cards) + " cards where the first deck has " + std::to_string(n)
                        + ": " + cardText(missing) + " is missing");
    }
    return true;
}
