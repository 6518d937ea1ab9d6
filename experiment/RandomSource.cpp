#include "RandomSource.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

Pcg32Source& programGenerator()
{
    static Pcg32Source generator;
    return generator;
}

RandomSource* current = nullptr;

} // namespace

Pcg32Source::Pcg32Source(std::uint64_t seed, std::uint64_t stream)
{
    this->seed(seed, stream);
}

void Pcg32Source::seed(std::uint64_t seed, std::uint64_t stream)
{
    state_ = 0;
    increment_ = (stream << 1U) | 1U;
    next();
    state_ += seed;
    next();
}

std::uint32_t Pcg32Source::next()
{
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<int>(old >> 59U);
    return std::rotr(xorshifted, rotation);
}

std::int32_t Pcg32Source::draw(std::int32_t n)
{
    if (n < 1) [[unlikely]] {
        std::fprintf(stderr, "RandomSource::draw: range %d is empty\n", static_cast<int>(n));
        std::abort();
    }
    // Lemire: the high half of next() * n is uniform once the few low halves that
    // would favour some results are rejected.
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = std::uint64_t{next()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0U - range) % range;
        while (low < threshold) {
            product = std::uint64_t{next()} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::int32_t>(product >> 32U);
}

RandomSource& Random()
{
    return current != nullptr ? *current : programGenerator();
}

void SeedRandom(std::uint64_t seed)
{
    programGenerator().seed(seed);
}

std::uint64_t ClockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())
        ^ (static_cast<std::uint64_t>(steady.count()) << 17U);
}

ScopedRandomSource::ScopedRandomSource(RandomSource& source)
    : previous_(current)
{
    current = &source;
}

ScopedRandomSource::~ScopedRandomSource()
{
    current = previous_;
}
