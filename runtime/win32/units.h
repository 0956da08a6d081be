// Twips and device pixels at a window's dots per inch. A twip is 1/1440 inch, so at
// 96 dpi a pixel is 15 twips and at 192 dpi 7.5.
#pragma once

#include <cmath>

namespace rt::win32 {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr unsigned kBaseDpi = 96;

inline int Pixels(float twips, unsigned dpi) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

// The middle of a device pixel, in twips, so that a pixel counts as inside a control
// exactly when the control's window covers it.
inline float TwipsAt(int pixel, unsigned dpi) {
    return static_cast<float>((pixel + 0.5) * kTwipsPerInch / dpi);
}

// A length given in pixels at 96 dpi, at another dpi.
inline int Scaled(int pixels_at_96, unsigned dpi) {
    return static_cast<int>(std::lround(static_cast<double>(pixels_at_96) * dpi / kBaseDpi));
}

}  // namespace rt::win32
