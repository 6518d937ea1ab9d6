// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RightClick.h"

#include "MouseDrag.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Taken from MouseDrag, so the cases below move along if the threshold changes.
constexpr int T = MouseDrag::ZoomThreshold;

struct Gesture {
    std::string name;
    std::vector<PixelPoint> moves; // from the press at (100, 100)
    PixelPoint release;
    bool click;
};

// Lets GoogleTest name the case when it fails.
std::ostream& operator<<(std::ostream& out, const Gesture& gesture)
{
    return out << gesture.name;
}

class RightClickGestureTest : public ::testing::TestWithParam<Gesture> {};

TEST_P(RightClickGestureTest, OnlyAPressThatStaysNearItsStartIsAClick)
{
    const Gesture& gesture = GetParam();
    RightClick click;
    click.press({100, 100});
    for (const PixelPoint to : gesture.moves)
        click.move(to);
    // The release point counts as a move too: one case has no moves and fails to be a click by its
    // release alone.
    EXPECT_EQ(click.release(gesture.release), gesture.click);
}

// The threshold itself still counts as near, and each axis is measured by itself: (T, -T) is
// farther than T in a straight line, yet a click. Once past it, coming back does not help.
INSTANTIATE_TEST_SUITE_P(
    Gestures, RightClickGestureTest,
    ::testing::Values(
        Gesture{"still", {}, {100, 100}, true},
        Gesture{"jitter at the threshold", {{100 + T, 100 - T}}, {100 - T, 100 + T}, true},
        Gesture{"released one pixel past it", {}, {100 + T + 1, 100}, false},
        Gesture{"dragged away and back", {{100, 100 + T + 1}, {100, 100}}, {100, 100}, false},
        Gesture{"dragged far on one axis only", {{100 + 200, 100}}, {100 + 200, 100}, false}),
    [](const auto& info) {
        // GoogleTest takes no spaces in the names of parameterised tests.
        std::string name;
        for (const char c : info.param.name)
            name += c == ' ' ? '_' : c;
        return name;
    });

TEST(RightClickTest, ReleaseWithoutPressOrTwiceIsNoClick)
{
    RightClick click;
    EXPECT_FALSE(click.release({5, 5}));
    click.press({5, 5});
    EXPECT_TRUE(click.release({5, 5}));
    EXPECT_FALSE(click.release({5, 5})); // the press was used up
}

TEST(RightClickTest, NewPressForgetsAnEarlierDrag)
{
    RightClick click;
    click.press({0, 0});
    click.move({500, 0});
    click.press({500, 0}); // the release went elsewhere (outside the widget)
    // One pixel from the second press but 501 from the first, so only a fresh start makes this a
    // click.
    EXPECT_TRUE(click.release({501, 1}));
}

} // namespace
