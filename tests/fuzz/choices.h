// Where a random event stream takes its choices from: a seeded generator for the
// reproducible runs, or the bytes of a fuzzer's input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/core/random.h"

namespace fuzz {

class Choices {
public:
    virtual ~Choices() = default;
    // A whole number in 0..bound-1; bound is at least 1 and at most 2^24.
    virtual std::uint32_t Below(std::uint32_t bound) = 0;
    // False once the source has nothing more to give.
    virtual bool more() const { return true; }
};

// The games reseed their random source from the clock before drawing, which would make
// a run unrepeatable. This source keeps its sequence going instead, so one seed fixes
// every draw the games make.
class ReplayRandom : public rt::TimeSeededRandom {
public:
    explicit ReplayRandom(std::uint64_t seed) { Seed(seed); }
    void Reseed() override {}
};

class SeededChoices : public Choices {
public:
    explicit SeededChoices(std::uint64_t seed) : random_(seed) {}
    std::uint32_t Below(std::uint32_t bound) override;

private:
    ReplayRandom random_;
};

// Reads the choices from a byte string, two bytes each; past its end every choice is 0.
class ByteChoices : public Choices {
public:
    explicit ByteChoices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint32_t Below(std::uint32_t bound) override;
    bool more() const override { return next_ < bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

}  // namespace fuzz
