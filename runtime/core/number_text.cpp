#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace rt {

namespace {

Int16 WholeToInt16(double whole) {
    if (!(whole >= Int16::kMin && whole <= Int16::kMax))
        throw RangeError();  // NaN fails too
    return Int16(static_cast<int>(whole));
}

}  // namespace

std::string NumberText(Int16 value) {
    return std::to_string(value.value());
}

std::string NumberText(double value) {
    if (value == 0)
        return "0";  // also -0
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, 15);
    if (ec != std::errc())
        throw std::logic_error("NumberText: buffer too small");
    std::string text(buffer.data(), end);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    return text;
}

double TextNumber(std::string_view text) {
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last || text.empty())
        throw ConversionError(text);
    return value;
}

Int16 TextInteger(std::string_view text) {
    return WholeToInt16(std::nearbyint(TextNumber(text)));
}

double Floor(double value) {
    return std::floor(value);
}

Int16 Floor16(double value) {
    return WholeToInt16(std::floor(value));
}

}  // namespace rt
