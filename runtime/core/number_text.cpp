#include "number_text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace rt {

namespace {

Int16 WholeToInt16(double whole) {
    if (!(whole >= Int16::kMin && whole <= Int16::kMax))
        throw RangeError();  // NaN fails too
    return Int16(static_cast<int>(whole));
}

// The shortest general form with at most 15 significant digits, and its reading back.
// Where the standard library has no floating-point <charconv> (the libc++ of Emscripten
// 3.1), the C library's printf and strtod do the same: their numeric locale there is
// always "C", since nothing can set another.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
char* WriteGeneral15(char* first, char* last, double value) {
    auto [end, ec] = std::to_chars(first, last, value, std::chars_format::general, 15);
    if (ec != std::errc())
        throw std::logic_error("NumberText: buffer too small");
    return end;
}

bool ReadGeneral(std::string_view text, double& value) {
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::general);
    return ec == std::errc() && end == last;
}
#else
char* WriteGeneral15(char* first, char* last, double value) {
    const int n = std::snprintf(first, static_cast<std::size_t>(last - first), "%.15g", value);
    if (n < 0 || n >= last - first)
        throw std::logic_error("NumberText: buffer too small");
    return first + n;
}

bool ReadGeneral(std::string_view text, double& value) {
    // from_chars takes no leading blank or plus sign and no hexadecimal form; strtod does.
    if (text.empty() || text.front() == '+' ||
        std::isspace(static_cast<unsigned char>(text.front())) ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    const std::string terminated(text);
    char* end = nullptr;
    value = std::strtod(terminated.c_str(), &end);
    return end == terminated.c_str() + terminated.size();
}
#endif

}  // namespace

std::string NumberText(Int16 value) {
    return std::to_string(value.value());
}

std::string NumberText(double value) {
    if (value == 0)
        return "0";  // also -0
    std::array<char, 32> buffer{};
    char* end = WriteGeneral15(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), end);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    return text;
}

double TextNumber(std::string_view text) {
    double value = 0;
    if (text.empty() || !ReadGeneral(text, value))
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
