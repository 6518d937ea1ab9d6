// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RandomSource.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Decides which random source the program draws from. That is `current` while a ScopedRandomSource
// is in force, otherwise one generator built on first use. Seeding and fixing the start act on
// that generator even while another source stands in for it, and a fixed start overrides later
// seeds.
Xoshiro256Source& programGenerator()
{
    static Xoshiro256Source generator;
    return generator;
}

RandomSource* current = nullptr;

std::optional<GeneratorState> fixedStart;

} // namespace

// Any spare low half belongs to the old state and is dropped, so that equal seeds give equal
// draws.
void Xoshiro256Source::seed(std::uint64_t seed)
{
    // SplitMix64 spreads one 64-bit seed over the four words; it never yields an
    // all-zero state.
    spareLow_ = false;
    for (std::uint64_t& word : state_) {
        seed += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31U);
    }
}

void Xoshiro256Source::emptyRange(std::int32_t n)
{
    std::fprintf(stderr, "RandomSource::draw: range %d is empty\n", static_cast<int>(n));
    std::abort();
}

RandomSource& Random()
{
    return current != nullptr ? *current : programGenerator();
}

Xoshiro256Source* ProgramGenerator()
{
    return current != nullptr ? nullptr : &programGenerator();
}

void SeedRandom(std::uint64_t seed)
{
    if (fixedStart)
        programGenerator().restore(*fixedStart);
    else
        programGenerator().seed(seed);
}

// A start takes effect at once and again at each SeedRandom; passing none leaves the generator
// where it stands.
void FixProgramStart(const std::optional<GeneratorState>& start)
{
    fixedStart = start;
    if (start)
        programGenerator().restore(*start);
}

GeneratorState SeededState(std::uint64_t seed)
{
    return Xoshiro256Source(seed).saved();
}

std::optional<GeneratorState> ProgramGeneratorState()
{
    if (current != nullptr)
        return std::nullopt;
    return programGenerator().saved();
}

std::uint64_t ClockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())
        ^ (static_cast<std::uint64_t>(steady.count()) << 17U);
}

// Remembering the source it replaces lets scopes nest, provided they end in reverse order. The
// source given must outlive the scope.
ScopedRandomSource::ScopedRandomSource(RandomSource& source)
    : previous_(current)
{
    current = &source;
}

ScopedRandomSource::~ScopedRandomSource()
{
    current = previous_;
}
