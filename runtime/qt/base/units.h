// Twips, the window tables' unit, in Qt's logical pixels and back.
#pragma once

#include <cmath>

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

}  // namespace rt::qt
