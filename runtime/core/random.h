// The random source that game handlers draw from. Hosts pass one in, so tests can
// give fixed draws while the programs seed from the time of day.
#pragma once

#include <cstdint>

namespace rt {

class Random {
public:
    virtual ~Random() = default;
    // A uniform single-precision number in [0, 1).
    virtual float NextRandom() = 0;
    // Starts a fresh sequence from the time of day.
    virtual void Reseed() = 0;
};

// A 64-bit permuted congruential generator whose top 24 bits become the draw, so every
// draw is an exact multiple of 2^-24 and never reaches 1.
class TimeSeededRandom : public Random {
public:
    TimeSeededRandom();
    float NextRandom() override;
    void Reseed() override;
    // For reproducible runs (benchmarks, fuzzing).
    void Seed(std::uint64_t seed);

private:
    std::uint64_t state_ = 0;
    std::uint64_t reseeds_ = 0;
};

}  // namespace rt
