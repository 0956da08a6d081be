#include "choices.h"

namespace fuzz {

std::uint32_t SeededChoices::Below(std::uint32_t bound) {
    // Draws are multiples of 2^-24, so this is exact and uniform for a power-of-two bound.
    const auto value = static_cast<std::uint32_t>(random_.NextRandom() * 0x1p24f);
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(value) * bound) >> 24);
}

std::uint32_t ByteChoices::Below(std::uint32_t bound) {
    std::uint32_t value = 0;
    for (int i = 0; i < 2 && next_ < bytes_.size(); ++i)
        value = (value << 8) | bytes_[next_++];
    return value % bound;
}

}  // namespace fuzz
