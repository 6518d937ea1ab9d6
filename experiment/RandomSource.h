// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "GeneratorState.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

// The one random operation the shuffles need: draw(n), uniform on 0 .. n - 1 for n >= 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::int32_t draw(std::int32_t n) = 0;
};

// xoshiro256** (Blackman and Vigna), seeded through SplitMix64 as its authors advise,
// with Lemire's multiply-and-reject bounded draw, so every n gets exactly uniform
// results; each 64-bit output serves two draws. Its state update is a short chain of
// shifts and xors, so a shuffle's draws overlap in the processor.
class Xoshiro256Source final : public RandomSource {
public:
    using State = std::array<std::uint64_t, 4>;

    explicit Xoshiro256Source(std::uint64_t seed = 0x853c49e6748fea9bULL) { this->seed(seed); }
    void seed(std::uint64_t seed);
    // Starts from the state given, which must not be all zero.
    void setState(const State& state)
    {
        state_ = state;
        spareLow_ = false;
    }
    // Where it stands; after restore() of what saved() gave, the same draws follow.
    GeneratorState saved() const
    {
        return {state_, spareLow_ ? std::optional<std::uint32_t>(spare_) : std::nullopt};
    }
    // The state's words must not be all zero (ParseGeneratorState refuses them).
    void restore(const GeneratorState& state)
    {
        state_ = state.words;
        spare_ = state.spare.value_or(0);
        spareLow_ = state.spare.has_value();
    }

    std::uint64_t next()
    {
        const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17U;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }

    std::int32_t draw(std::int32_t n) override
    {
        if (n < 1) [[unlikely]]
            emptyRange(n);
        // Lemire: the high half of a 32-bit value times n is uniform once the few low
        // halves that would favour some results are rejected.
        const auto range = static_cast<std::uint32_t>(n);
        std::uint64_t product = std::uint64_t{next32()} * range;
        if (static_cast<std::uint32_t>(product) < range) [[unlikely]] {
            const std::uint32_t threshold = (0U - range) % range;
            while (static_cast<std::uint32_t>(product) < threshold)
                product = std::uint64_t{next32()} * range;
        }
        return static_cast<std::int32_t>(product >> 32U);
    }

    // Both halves of each 64-bit output serve as 32-bit values, the high half first.
    std::uint32_t next32()
    {
        if (spareLow_) {
            spareLow_ = false;
            return spare_;
        }
        const std::uint64_t value = next();
        spare_ = static_cast<std::uint32_t>(value);
        spareLow_ = true;
        return static_cast<std::uint32_t>(value >> 32U);
    }

private:
    [[noreturn]] static void emptyRange(std::int32_t n);

    State state_{};
    std::uint32_t spare_ = 0;
    bool spareLow_ = false;
};

// The program-wide source that the shuffles draw from.
RandomSource& Random();

// The program's own generator when no other source has been put in its place, so the
// shuffles can call it directly; null while a ScopedRandomSource is in force.
Xoshiro256Source* ProgramGenerator();

// Seeds the program-wide generator; the window does this once, from the clock. After
// FixProgramStart the generator starts where that says instead.
void SeedRandom(std::uint64_t seed);

// Where the program's generator starts from now on, whatever seed SeedRandom is given: the
// command line's --seed or --generator-state, so that a session started the same way with
// the same settings gives the same runs. None lets SeedRandom seed it again.
void FixProgramStart(const std::optional<GeneratorState>& start);

// The state that seeding with `seed` gives.
GeneratorState SeededState(std::uint64_t seed);

// Where the program's own generator stands; none while a ScopedRandomSource is in force.
std::optional<GeneratorState> ProgramGeneratorState();

// A seed taken from the clock.
std::uint64_t ClockSeed();

// Puts another source in place of the program-wide one for its lifetime (tests).
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource& source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource* previous_;
};
