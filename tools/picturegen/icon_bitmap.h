// Palette images for the icon file, converted from drawn icons.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>
#include <vector>

namespace picturegen {

// Classic 16-colour VGA palette.
inline constexpr std::array<QRgb, 16> kVgaPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

// One square image of an icon file: palette indices plus a transparency mask.
struct IconBitmap {
    int size = 0;
    int bits_per_pixel = 0;  // 1 or 4
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> index;  // row-major, top row first
    std::vector<bool> transparent;    // same order; a transparent pixel has index 0
};

// Both conversions make pixels less than half opaque transparent.

// 16 colours: each pixel becomes the nearest VGA colour.
IconBitmap ToVga(const QImage& image);

// Black and white: light colours white, dark ones black, and mid-tones such
// as the title bar a checkerboard so they stay apart from the white window.
IconBitmap ToMonochrome(const QImage& image);

}  // namespace picturegen
