// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Deck.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What is wrong with a stream of shuffled decks, and where.
struct PermutationError {
    enum class Kind {
        NotANumber, // a field that is not a whole number
        EmptyValue, // a comma with no card before or after it
        OutOfRange, // a card outside 0 .. N - 1
        Duplicate, // a card twice in one deck
        TooManyCards, // more cards than the first deck (or than 52 on the first line)
        TooFewCards, // fewer cards than the first deck: one at least is missing
        DeckTooSmall, // a first deck of one card
        LineTooLong, // more than MaxLineLength characters
        TooManyDecks, // more decks than a run's per-position sums hold
        NoDecks, // the input ended before its first deck
        ReadFailed, // the source reported an error
    };
    Kind kind;
    std::int64_t line; // from 1; for NoDecks and ReadFailed the lines read so far
    std::string message; // what is wrong, without the line number
};

// Reads shuffled decks, one a line, from a source that fills a buffer a block at a time:
// each line holds the card values 0 .. N - 1 in deck order, separated by blanks (spaces,
// tabs) or by a comma with blanks around it or not. N comes from the first deck, 2 to
// MaxDeckSize; every line after it must be a permutation of the same N values. Empty and
// blank lines, and lines whose first character other than a blank is '#', are skipped; a
// line may end in CR LF, and the last may have no line end. The memory used is the same
// for any number of lines or any length of line: a line longer than MaxLineLength is an
// error, found without reading the rest of it.
class PermutationReader {
public:
    // Writes up to into.size() bytes into `into` and returns how many, 0 at the end of the
    // input; none when reading failed.
    using ReadBlock = std::function<std::optional<std::size_t>(std::span<char> into)>;

    static constexpr std::size_t MaxLineLength = 4096;
    static constexpr std::size_t BlockSize = 64 * 1024;

    explicit PermutationReader(ReadBlock readBlock);

    // Moves to the next deck: true when there is one (deck() holds it), false at the end
    // of the input or at the first error (error() then says which). After false it stays
    // false.
    bool next();

    const Tdeck& deck() const { return deck_; }
    std::int32_t deckSize() const { return static_cast<std::int32_t>(deck_.size()); }
    std::int64_t decks() const { return decks_; }
    // Lines read, including skipped ones: the number of the last deck's line.
    std::int64_t lines() const { return lines_; }
    std::uint64_t bytesRead() const { return bytesRead_; }
    // The bytes of the lines read so far, for a share of a file of known size.
    std::uint64_t bytesTaken() const { return bytesRead_ - (end_ - begin_); }
    const std::optional<PermutationError>& error() const { return error_; }

private:
    // The next line without its line end, or none at the end of the input or an error.
    std::optional<std::span<const char>> nextLine();
    // Parses one line into deck_; false with error_ set when it is not a deck. `isDeck`
    // is cleared for a skipped line.
    bool parseLine(std::span<const char> line, bool& isDeck);
    bool checkDeck(std::size_t cards);
    bool fail(PermutationError::Kind kind, std::string message);

    ReadBlock readBlock_;
    std::vector<char> buffer_; // a whole line that began in the last block, and a block
    std::size_t begin_ = 0; // the unread bytes are buffer_[begin_, end_)
    std::size_t end_ = 0;
    bool inputEnded_ = false;
    bool finished_ = false;
    Tdeck deck_; // MaxDeckSize long until the first deck gives N
    std::int64_t decks_ = 0;
    std::int64_t mostDecks_ = 0; // as many as a run of N cards can make
    std::int64_t lines_ = 0;
    std::uint64_t bytesRead_ = 0;
    std::optional<PermutationError> error_;
};

// A field as the messages quote it: at most a few characters, bytes outside printable
// ASCII as \xNN.
std::string QuotedField(std::span<const char> field);
