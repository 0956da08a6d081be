/*
 * Supplies repeatable randomness in two forms. Rng advances a state, so its values depend on the
 * order of draws; the functions built on Hash depend only on position and seed, so they can be
 * sampled in any order.
 */
#include "noise.h"

#include <cmath>

namespace picturegen {

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Uniform() {
    // The top 53 bits fill a double's precision exactly, giving values from 0 up to but excluding
    // 1.
    return double(Next() >> 11) * 0x1.0p-53;
}

double Rng::Gauss() {
    // Four uniforms have mean 2 and variance 1/3; scaling by the root of 3 gives variance 1,
    // bounded near ±3.46.
    return (Uniform() + Uniform() + Uniform() + Uniform() - 2.0) * 1.7320508;
}

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        seed * 0x9E3779B9u ^ std::uint32_t(x) * 0x85EBCA6Bu ^ std::uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double Lattice(int x, int y, std::uint32_t seed) {
    return Hash(x, y, seed) / 4294967296.0;
}

double ValueNoise(double x, double y, std::uint32_t seed) {
    // Floor keeps negative coordinates continuous: -0.3 falls in cell -1 at 0.7.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double tx = x - fx, ty = y - fy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double Fbm(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, seed + std::uint32_t(i) * 101u);
        total += amplitude;
        amplitude *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    // Dividing by the summed weights, 0.875 for three octaves, keeps the range of one octave;
    // octaves must be at least 1.
    return sum / total;
}

}  // namespace picturegen
