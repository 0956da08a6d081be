// A random source that gives a fixed list of draws, for tests and reproducible runs.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "runtime/core/random.h"

namespace rt {

class FixedDraws : public Random {
public:
    // The largest single-precision number below 1.
    static constexpr float kLargest = 0x1.fffffep-1f;

    FixedDraws() = default;
    FixedDraws(std::initializer_list<float> draws) : draws_(draws) {}

    // Draws come from the list in turn, repeating the list once it is used up; an
    // empty list gives 0.5.
    float NextRandom() override;
    void Reseed() override { ++reseeds_; }

    void Set(std::initializer_list<float> draws);
    void Push(float draw) { draws_.push_back(draw); }
    int reseeds() const { return reseeds_; }
    std::size_t drawn() const { return next_; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
    int reseeds_ = 0;
};

}  // namespace rt
