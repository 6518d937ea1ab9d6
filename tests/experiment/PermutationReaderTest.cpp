// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PermutationReader.h"
#include "PermutationSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds texts to PermutationReader in blocks of chosen sizes and checks the decks it returns or
// the error it stops with. The reader gets its input from a callback that fills a buffer, and
// next() moves on to the following deck, which deck() then gives. A false from next() means either
// the end or a fault, and only error() tells which. The first deck sets the size that later lines
// must match.
struct ReadDecks {
    std::vector<Tdeck> decks;
    std::optional<PermutationError> error;
    std::int64_t lines = 0;
};

// The block limit sets where the text is cut between reads. Its default is larger than any text
// here.
ReadDecks readAll(const std::string& text, std::size_t blockLimit = 1 << 20)
{
    PermutationReader reader = ReaderOver(text, blockLimit);
    ReadDecks read;
    // The loop ends the same way at the end of the input and at a fault, so the error is taken
    // afterwards. Decks read before a fault are kept.
    while (reader.next())
        read.decks.push_back(reader.deck());
    read.error = reader.error();
    read.lines = reader.lines();
    return read;
}

} // namespace

TEST(PermutationReaderTest, TakesEveryWayOfWritingADeck)
{
    // Each text below writes these same two decks. The first is out of order, so a reader that
    // sorted or mixed up the cards would be noticed.
    const Tdeck first{2, 0, 3, 1};
    const Tdeck second{0, 1, 2, 3};
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"blanks", "2 0 3 1\n0 1 2 3\n"},
        {"commas", "2,0,3,1\n0,1,2,3\n"},
        {"commas and blanks", "2, 0 ,3 , 1\n 0,\t1, 2,3 \n"},
        {"tabs and runs of blanks", "\t2\t\t0  3 1\n0 1 2 3\t\n"},
        {"CR LF", "2 0 3 1\r\n0 1 2 3\r\n"},
        {"no final line end", "2 0 3 1\n0 1 2 3"},
        {"comments and empty lines", "# from my game\n\n2 0 3 1\n   \n  # seed 4\n0 1 2 3\n\n"},
        {"leading zeros", "02 00 3 1\n0 1 2 03\n"},
    };
    for (const auto& c : cases) {
        // Blocks of one character put a cut at every possible place: within "02", between CR and
        // LF, and inside a comment. The largest size takes the text in one piece, and the result
        // may not depend on it.
        for (const std::size_t block : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(c.name) + ", blocks of " + std::to_string(block));
            const ReadDecks read = readAll(c.text, block);
            // The message is read only if the check fails, that is, when there is an error to read
            // it from.
            EXPECT_FALSE(read.error) << read.error->message;
            EXPECT_EQ(read.decks, (std::vector<Tdeck>{first, second}));
        }
    }
}

TEST(PermutationReaderTest, EachMalformedLineIsNamedWithWhatIsWrong)
{
    const struct {
        const char* name;
        // A string and not a plain character pointer, because one text contains a NUL, which would
        // end it early.
        std::string text;
        // A field that is not wholly a number is NotANumber, even if its digits alone are out of
        // range: 99999999999 is OutOfRange, but 99999999999x is not.
        PermutationError::Kind kind;
        // Counted from 1, with comments and empty lines included, so that it matches what an
        // editor shows. If no deck was found it is the number of lines read, which is 0 for an
        // empty text.
        std::int64_t line;
        // For a short deck the lowest missing card is named: "3 2" lacks both 0 and 1, and the
        // message says 0. In the first deck the range is known only at the line's end, so "1 2 3"
        // is three cards and 3 lies outside 0 to 2.
        const char* message;
    } cases[] = {
        {"out of range", "0 1 2\n0 3 1\n", PermutationError::Kind::OutOfRange, 2,
         "card 3 is outside 0 to 2"},
        {"negative", "0 1 2\n# x\n2 -1 0\n", PermutationError::Kind::OutOfRange, 3,
         "card -1 is outside 0 to 2"},
        {"beyond 32 bits", "0 1 2\n0 1 99999999999\n", PermutationError::Kind::OutOfRange, 2,
         "\"99999999999\" is outside 0 to 2"},
        {"duplicate", "0 1 2 3\n1 3 3 0\n", PermutationError::Kind::Duplicate, 2,
         "card 3 appears twice"},
        {"missing card", "0 1 2 3\n\n3 0 1\n", PermutationError::Kind::TooFewCards, 3,
         "3 cards where the first deck has 4: card 2 is missing"},
        {"longer line", "0 1 2\n2 1 0 3\n", PermutationError::Kind::TooManyCards, 2,
         "more than the 3 cards of the first deck"},
        {"first deck too long",
         "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 "
         "31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52\n",
         PermutationError::Kind::TooManyCards, 1, "more than 52 cards; a deck has 2 to 52"},
        {"first deck of one card", "# one\n0\n", PermutationError::Kind::DeckTooSmall, 2,
         "a deck of 1 card; a deck has 2 to 52"},
        {"first deck not a permutation", "1 2 3\n", PermutationError::Kind::OutOfRange, 1,
         "card 3 is outside 0 to 2"},
        {"digits beyond 32 bits, then more", "0 1 2\n0 1 99999999999x\n",
         PermutationError::Kind::NotANumber, 2, "\"99999999999x\" is not a card number"},
        {"a word", "0 1 2\n0 two 1\n", PermutationError::Kind::NotANumber, 2,
         "\"two\" is not a card number"},
        {"a fraction", "0 1 2\n0 1.0 2\n", PermutationError::Kind::NotANumber, 2,
         "\"1.0\" is not a card number"},
        {"a plus sign", "0 1 2\n+0 1 2\n", PermutationError::Kind::NotANumber, 2,
         "\"+0\" is not a card number"},
        {"a list as Python prints it", "[0, 1, 2]\n", PermutationError::Kind::NotANumber, 1,
         "\"[0\" is not a card number"},
        {"binary and NUL", std::string("0 1 2\n1 \x01\x00\xff 0\n", 12),
         PermutationError::Kind::NotANumber, 2, "\"\\x01\\x00\\xff\" is not a card number"},
        {"two commas", "0 1 2\n0,,1,2\n", PermutationError::Kind::EmptyValue, 2,
         "a comma with no card before it"},
        {"leading comma", "0 1 2\n,0,1,2\n", PermutationError::Kind::EmptyValue, 2,
         "a comma with no card before it"},
        {"trailing comma", "0 1 2\n0,1,2,\n", PermutationError::Kind::EmptyValue, 2,
         "a comma with no card after it"},
        {"cut short at the end", "0 1 2 3\n3 2 1 0\n3 2", PermutationError::Kind::TooFewCards, 3,
         "2 cards where the first deck has 4: card 0 is missing"},
        {"nothing but comments", "# no decks\n\n", PermutationError::Kind::NoDecks, 2,
         "no decks: the input holds no line of cards"},
        {"empty", "", PermutationError::Kind::NoDecks, 0,
         "no decks: the input holds no line of cards"},
    };
    for (const auto& c : cases) {
        // Blocks of two characters cut through numbers and words, so the message has to quote a
        // field in full even when it arrived in parts.
        for (const std::size_t block : {std::size_t{2}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(c.name) + ", blocks of " + std::to_string(block));
            const ReadDecks read = readAll(c.text, block);
            // Stops the test if there is no error, since the next lines read its fields.
            ASSERT_TRUE(read.error);
            EXPECT_EQ(read.error->kind, c.kind);
            EXPECT_EQ(read.error->line, c.line);
            EXPECT_EQ(read.error->message, c.message);
        }
    }
}

TEST(PermutationReaderTest, ALongFieldIsQuotedShort)
{
    // 3000 characters are still within the line limit, so the fault is the field and not the
    // length of the line. The message quotes only its beginning, followed by dots.
    const ReadDecks read = readAll("0 1\n" + std::string(3000, 'x') + "\n");
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->message, "\"xxxxxxxxxxxxxxxxxxxx...\" is not a card number");
}

TEST(PermutationReaderTest, AnOverlongLineStopsWithoutReadingTheRest)
{
    // A line with no end: the reader must give up after about a line's limit and a
    // block, not read the whole stream to find its end.
    std::size_t handedOver = 0;
    // The callback fills the buffer and returns how many characters it wrote. This one never
    // reports an end, so the reader's own limit is all that can stop it.
    PermutationReader reader([&handedOver](std::span<char> into) -> std::optional<std::size_t> {
        // Blanks hold neither a card nor a line end, so no other fault can be found before the
        // length is.
        std::fill(into.begin(), into.end(), ' ');
        handedOver += into.size();
        return into.size();
    });
    EXPECT_FALSE(reader.next());
    ASSERT_TRUE(reader.error());
    EXPECT_EQ(reader.error()->kind, PermutationError::Kind::LineTooLong);
    EXPECT_EQ(reader.error()->line, 1);
    EXPECT_EQ(reader.error()->message, "longer than 4096 characters, more than any deck needs");
    // The bound is twice a line's limit plus a block, which leaves the reader some freedom in how
    // it buffers while still ruling out endless reading.
    EXPECT_LE(handedOver, 2 * (PermutationReader::MaxLineLength + PermutationReader::BlockSize));

    // At the limit a line is still read, with or without a CR before its end.
    const std::string padded = "0 1" + std::string(PermutationReader::MaxLineLength - 3, ' ');
    // The padded line is exactly as long as the limit. A CR before the line end must not count
    // towards it, and the last line may also end with the input.
    for (const std::string& end : {std::string("\n"), std::string("\r\n"), std::string()}) {
        // Blocks of 1000 are shorter than the padded line, so it has to be put together from
        // several reads.
        const ReadDecks read = readAll("1 0\n" + padded + end, 1000);
        EXPECT_FALSE(read.error) << read.error->message;
        EXPECT_EQ(read.decks.size(), 2U);
    }
    const ReadDecks over = readAll("1 0\n" + padded + " \n", 1000);
    ASSERT_TRUE(over.error);
    EXPECT_EQ(over.error->kind, PermutationError::Kind::LineTooLong);
    EXPECT_EQ(over.error->line, 2);
}

TEST(PermutationReaderTest, AFailedReadIsAnErrorNotAnEnd)
{
    int calls = 0;
    PermutationReader reader([&calls](std::span<char> into) -> std::optional<std::size_t> {
        // The first call delivers two whole lines and the start of a third; from the second call
        // on the read fails, which is told by an empty optional and not by a count.
        if (++calls > 1)
            return std::nullopt;
        const std::string text = "1 0\n0 1\n1";
        std::copy(text.begin(), text.end(), into.begin());
        return text.size();
    });
    // The two complete decks are still handed out, as they arrived before the failure.
    EXPECT_TRUE(reader.next());
    EXPECT_TRUE(reader.next());
    EXPECT_FALSE(reader.next());
    ASSERT_TRUE(reader.error());
    // The unfinished "1" must not be judged as a deck with too few cards, because the rest of its
    // line may only have been lost in the failed read.
    EXPECT_EQ(reader.error()->kind, PermutationError::Kind::ReadFailed);
    EXPECT_EQ(reader.decks(), 2);
    // A reader that has stopped with an error stays stopped when it is asked again.
    EXPECT_FALSE(reader.next());
}
