// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A random source that answers from a rule and records the range of every draw.
class ScriptedSource final : public RandomSource {
public:
    using Rule = std::function<std::int32_t(std::int32_t range, std::size_t drawIndex)>;

    explicit ScriptedSource(Rule rule)
        : rule_(std::move(rule))
    {
    }

    static ScriptedSource alwaysZero()
    {
        return ScriptedSource([](std::int32_t, std::size_t) { return 0; });
    }
    static ScriptedSource alwaysLargest()
    {
        return ScriptedSource([](std::int32_t range, std::size_t) { return range - 1; });
    }
    static ScriptedSource sequence(std::vector<std::int32_t> draws)
    {
        // The closure owns the list, and at() throws std::out_of_range once a caller draws more
        // often than the list is long.
        return ScriptedSource([draws = std::move(draws)](std::int32_t, std::size_t index) {
            return draws.at(index);
        });
    }

    std::int32_t draw(std::int32_t range) override
    {
        // The count of ranges recorded so far is the index of this draw, so the rule has to run
        // before the push: the first draw gets index 0. A rule that throws leaves its range
        // unrecorded.
        const std::int32_t result = rule_(range, ranges.size());
        ranges.push_back(range);
        return result;
    }

    std::vector<std::int32_t> ranges;

private:
    Rule rule_;
};
