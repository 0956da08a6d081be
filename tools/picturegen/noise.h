// Deterministic randomness for the pictures: a seeded generator and lattice noise.
// Nothing here uses the standard library's distributions, so every platform draws
// the same pictures.
#pragma once

#include <cstdint>

namespace picturegen {

// Small generator (splitmix64) for sequences of random choices.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Uniform();
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Roughly normal, mean 0 and deviation 1 (sum of four uniforms).
    double Gauss();

private:
    std::uint64_t state_;
};

std::uint32_t Hash(int x, int y, std::uint32_t seed);

// Random value in [0, 1) for an integer lattice point.
double Lattice(int x, int y, std::uint32_t seed);

// Smoothly interpolated lattice noise in [0, 1).
double ValueNoise(double x, double y, std::uint32_t seed);

// Sum of noise octaves, each twice as fine and half as strong; in [0, 1).
double Fbm(double x, double y, std::uint32_t seed, int octaves);

}  // namespace picturegen
