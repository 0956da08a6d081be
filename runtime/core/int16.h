// Signed 16-bit integers whose arithmetic raises RangeError instead of wrapping.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace rt {

// Raised when a 16-bit result leaves -32768..32767. No handler catches it; the
// host ends the program with a message naming it.
class RangeError : public std::overflow_error {
public:
    RangeError() : std::overflow_error("Overflow: a 16-bit integer left -32768..32767") {}
};

class Int16 {
public:
    static constexpr int kMin = -32768;
    static constexpr int kMax = 32767;

    constexpr Int16() = default;
    // Implicit, so handler code reads `hitcount = hitcount + 3`; out-of-range values throw.
    constexpr Int16(int value) : value_(Checked(value)) {}

    constexpr int value() const { return value_; }

    friend constexpr Int16 operator+(Int16 a, Int16 b) { return Int16(a.value_ + b.value_); }
    friend constexpr Int16 operator-(Int16 a, Int16 b) { return Int16(a.value_ - b.value_); }
    friend constexpr Int16 operator*(Int16 a, Int16 b) { return Int16(a.value_ * b.value_); }
    constexpr Int16 operator-() const { return Int16(-value_); }

    friend constexpr bool operator==(Int16 a, Int16 b) = default;
    friend constexpr auto operator<=>(Int16 a, Int16 b) = default;

private:
    static constexpr std::int16_t Checked(int value) {
        if (value < kMin || value > kMax)
            throw RangeError();
        return static_cast<std::int16_t>(value);
    }

    std::int16_t value_ = 0;
};

}  // namespace rt
