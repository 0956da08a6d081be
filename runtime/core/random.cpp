#include "random.h"

#include <chrono>

namespace rt {

namespace {

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

TimeSeededRandom::TimeSeededRandom() {
    Reseed();
}

float TimeSeededRandom::NextRandom() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // xorshift the high bits down before taking the top 24, as PCG does.
    const std::uint64_t mixed = state_ ^ (state_ >> 22);
    return static_cast<float>(mixed >> 40) * 0x1p-24f;
}

void TimeSeededRandom::Reseed() {
    // Nanoseconds of the time of day, mixed with a count of reseeds so that two
    // reseeds within one clock tick still start different sequences.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    Seed(SplitMix(static_cast<std::uint64_t>(ns)) ^ SplitMix(++reseeds_ * 0x2545F4914F6CDD1Dull));
}

void TimeSeededRandom::Seed(std::uint64_t seed) {
    state_ = SplitMix(seed);
}

}  // namespace rt
