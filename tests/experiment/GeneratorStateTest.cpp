// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "GeneratorState.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GeneratorStateTest, TextReadsBackToTheSameState)
{
    const std::vector<GeneratorState> states{
        {{1, 2, 3, 4}, std::nullopt},
        {{0xffffffffffffffffULL, 0, 0, 0x8000000000000000ULL}, 0xdeadbeefU},
        {{0, 0, 0, 1}, 0U},
        SeededState(42),
    };
    for (const GeneratorState& state : states) {
        const std::string text = FormatGeneratorState(state);
        EXPECT_EQ(text.size(), state.spare ? 72U : 64U) << text;
        EXPECT_EQ(ParseGeneratorState(text), state) << text;
    }
    EXPECT_EQ(FormatGeneratorState({{0x0123456789abcdefULL, 1, 2, 3}, 0xaU}),
              "0123456789abcdef000000000000000100000000000000020000000000000003"
              "0000000a");
}

TEST(GeneratorStateTest, UpperCaseDigitsAreRead)
{
    const std::optional<GeneratorState> state = ParseGeneratorState(
        "0123456789ABCDEF0000000000000001000000000000000200000000000000030000000A");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->words[0], 0x0123456789abcdefULL);
    EXPECT_EQ(state->spare, 0xaU);
}

TEST(GeneratorStateTest, AnythingButItsDigitsIsRefused)
{
    const std::string good(63, '0');
    const std::vector<std::string> refused{
        "",
        good, // 63 digits
        good + "10", // 65
        good + "1" + "0000000", // 71
        good + "1" + "000000000", // 73
        std::string(64, '0'), // four zero words
        std::string(64, '0') + "00000001", // zero words, whatever the spare
        "+" + good.substr(1) + "1", // from_chars alone takes no sign, but a chunk must not either
        "-" + good + "",
        "0x" + std::string(61, '0') + "1",
        " " + good,
        good + " ",
        std::string(15, '0') + "g" + std::string(48, '0'),
        std::string(60, '0') + "\xef\xbc\x91" + "0", // a full-width digit, 3 bytes
        good.substr(0, 30) + std::string(1, '\0') + good.substr(30, 32) + "1",
    };
    for (const std::string& text : refused)
        EXPECT_FALSE(ParseGeneratorState(text)) << '"' << text << '"';
}

// A run that starts where another stood must draw what the other would have drawn next,
// also when the last 64-bit output has served only one draw.
TEST(GeneratorStateTest, RestoringGoesOnWithTheSameDraws)
{
    for (const int drawsBefore : {0, 1, 2, 7}) {
        Xoshiro256Source original(2024);
        for (int k = 0; k < drawsBefore; ++k)
            original.draw(52);
        const GeneratorState saved = original.saved();
        EXPECT_EQ(saved.spare.has_value(), drawsBefore % 2 == 1) << drawsBefore;

        Xoshiro256Source copy(1);
        copy.restore(*ParseGeneratorState(FormatGeneratorState(saved)));
        for (int k = 0; k < 100; ++k)
            ASSERT_EQ(copy.draw(52 - k % 50), original.draw(52 - k % 50))
                << drawsBefore << " draws before, draw " << k;
    }
}

TEST(GeneratorStateTest, SeedingGivesTheSeededState)
{
    Xoshiro256Source seeded(7);
    EXPECT_EQ(seeded.saved(), SeededState(7));
    EXPECT_NE(SeededState(7), SeededState(8));
}

} // namespace
