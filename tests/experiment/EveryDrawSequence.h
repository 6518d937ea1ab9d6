// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

// A random source that goes through every possible sequence of draws, one sequence per
// round: the draws of a round are the digits of an odometer whose wheels have the draws'
// ranges, learned in the first round, and next() turns it on by one. A shuffle made once
// per round is so made with every draw sequence exactly once.
//
//     EveryDrawSequence source;
//     ScopedRandomSource scoped(source);
//     do { … shuffle … } while (source.next());
class EveryDrawSequence final : public RandomSource {
public:
    std::int32_t draw(std::int32_t n) override
    {
        if (index_ == digits_.size()) {
            digits_.push_back(0);
            ranges_.push_back(n);
        } else if (ranges_[index_] != n) {
            throw std::logic_error("a round's draws changed their ranges");
        }
        return digits_[index_++];
    }

    // Starts the next sequence; false, starting over, after the last one.
    bool next()
    {
        if (index_ != digits_.size())
            throw std::logic_error("a round made fewer draws than the first");
        index_ = 0;
        for (std::size_t wheel = digits_.size(); wheel-- > 0;) {
            if (++digits_[wheel] < ranges_[wheel])
                return true;
            digits_[wheel] = 0;
        }
        return false;
    }

private:
    std::vector<std::int32_t> digits_;
    std::vector<std::int32_t> ranges_;
    std::size_t index_ = 0;
};
