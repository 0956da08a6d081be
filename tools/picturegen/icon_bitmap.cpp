/*
 * Reduces drawn icons to palette indices and a transparency mask. ToBitmap walks the pixels and
 * decides transparency, while ToVga and ToMonochrome each pass it a rule for choosing an index.
 */
#include "icon_bitmap.h"

namespace picturegen {

namespace {

// Smallest squared RGB distance; on a tie the lower index wins.
int Nearest(QRgb colour, const std::vector<QRgb>& palette) {
    int best = 0, best_distance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette[i]), dg = qGreen(colour) - qGreen(palette[i]),
                  db = qBlue(colour) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < best_distance) {
            best_distance = d;
            best = int(i);
        }
    }
    return best;
}

// Converts an image to palette indices with `index_of(colour, x, y)`.
template <typename IndexOf>
IconBitmap ToBitmap(const QImage& image, int bits_per_pixel, const std::vector<QRgb>& palette,
                    IndexOf index_of) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    IconBitmap bmp;
    // Only the width is kept, so the image must be square.
    bmp.size = argb.width();
    bmp.bits_per_pixel = bits_per_pixel;
    bmp.palette = palette;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb px = argb.pixel(x, y);
            const bool clear = qAlpha(px) < 128;
            bmp.transparent.push_back(clear);
            // Index 0 is black in both palettes, which the icon's mask needs to leave the
            // background unchanged.
            bmp.index.push_back(std::uint8_t(clear ? 0 : index_of(px, x, y)));
        }
    }
    return bmp;
}

}  // namespace

IconBitmap ToVga(const QImage& image) {
    const std::vector<QRgb> palette(kVgaPalette.begin(), kVgaPalette.end());
    return ToBitmap(image, 4, palette, [&](QRgb px, int, int) { return Nearest(px, palette); });
}

IconBitmap ToMonochrome(const QImage& image) {
    return ToBitmap(image, 1, {0xFF000000, 0xFFFFFFFF}, [](QRgb px, int x, int y) {
        // The flat title blue (106, 158, 246) has grey 153, so it becomes black where x + y is
        // even and white where it is odd.
        const int grey = qGray(px);
        return grey > 200 ? 1 : grey < 100 ? 0 : (x + y) % 2;
    });
}

}  // namespace picturegen
