#pragma once

#include <cstdint>

// The one random operation the shuffles need: draw(n), uniform on 0 .. n - 1 for n >= 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::int32_t draw(std::int32_t n) = 0;
};

// PCG32 (O'Neill's permuted congruential generator, XSH-RR output) with Lemire's
// multiply-and-reject bounded draw, so every n gets exactly uniform results.
class Pcg32Source final : public RandomSource {
public:
    explicit Pcg32Source(std::uint64_t seed = 0x853c49e6748fea9bULL,
                         std::uint64_t stream = 0xda3e39cb94b95bdbULL);
    void seed(std::uint64_t seed, std::uint64_t stream = 0xda3e39cb94b95bdbULL);
    std::uint32_t next();
    std::int32_t draw(std::int32_t n) override;

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

// The program-wide source that the shuffles draw from.
RandomSource& Random();

// Seeds the program-wide generator; the window does this once, from the clock.
void SeedRandom(std::uint64_t seed);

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
