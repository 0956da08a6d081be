// Twips, the unit of the window tables, in device pixels and back, with one rounding rule
// for every host, and the choice of the pictures' art at a scale. A twip is 1/1440 inch:
// at 96 dots per inch a pixel is 15 twips. The scale is device pixels per pixel at 96 dpi:
// a window's dpi / 96 on Windows, the device pixel ratio in the browser, and 1 where a
// host lays out in logical pixels and leaves the rest to its toolkit (Qt).
#pragma once

#include <cmath>

namespace rt {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kBaseDpi = 96;
inline constexpr int kTwipsPerPixel = kTwipsPerInch / kBaseDpi;

// A place in twips, in device pixels at the scale: the edge of the pixel nearest to it,
// the lower one when it lies half-way. So a control's element covers a pixel exactly when
// the pixel's middle (TwipsAt) lies inside the control, as the hit test counts it: its
// left and top edges in, its right and bottom edges out. A length is the difference of
// its two edges' places.
inline int DevicePixels(double twips, double scale) {
    return static_cast<int>(std::ceil(twips * scale / kTwipsPerPixel - 0.5));
}

// The middle of the device pixel that holds a point (in device pixels, maybe between
// two), in twips: a pixel counts as inside a control exactly when the control's element
// covers that pixel, wherever in it the pointer was.
inline float TwipsAt(double device_pixel, double scale) {
    return static_cast<float>((std::floor(device_pixel) + 0.5) * kTwipsPerPixel / scale);
}

// A length given in pixels at 96 dpi, at the scale.
inline int Scaled(int pixels_at_96, double scale) {
    return static_cast<int>(std::lround(pixels_at_96 * scale));
}

// Whether the pictures show their art drawn at twice the size: at any scale above 1,
// where the 1x art would be blown up and blurred.
inline bool ShowsDoubleArt(double scale) {
    return scale > 1;
}

}  // namespace rt
