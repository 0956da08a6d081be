// Locale-independent conversions between numbers and the text shown in controls.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "int16.h"

namespace rt {

// Raised when text that is not a number reaches TextNumber or TextInteger.
class ConversionError : public std::invalid_argument {
public:
    explicit ConversionError(std::string_view text)
        : std::invalid_argument("Type mismatch: \"" + std::string(text) + "\" is not a number") {}
};

// Plain decimal digits, "-" first when negative.
std::string NumberText(Int16 value);
// At most 15 significant digits, no trailing zeros, no point when whole; very large or
// small magnitudes use an exponent ("1E+15"). Negative zero is written "0".
std::string NumberText(double value);

// Reads back what NumberText wrote. Never depends on the process locale.
double TextNumber(std::string_view text);
// The nearest whole number (ties to even), range-checked to 16 bits.
Int16 TextInteger(std::string_view text);

// The largest whole number not above value.
double Floor(double value);
// The same, range-checked to 16 bits.
Int16 Floor16(double value);

}  // namespace rt
