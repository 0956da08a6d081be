// Conversions between the window tables' units and Qt's.
#pragma once

#include <QString>
#include <cmath>
#include <string_view>

namespace rt::qt {

// Twips per logical pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

inline int Pixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// The middle of a logical pixel, in twips, so that a pixel counts as inside a control
// exactly when the control's widget covers it.
inline float TwipsAt(double pixel) {
    return static_cast<float>((std::floor(pixel) + 0.5) * kTwipsPerPixel);
}

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rt::qt
