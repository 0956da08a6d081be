/*
 * Blends colours and blurs images on 0..255 channels, rounding to nearest. Mix needs ToByte to
 * bring results back into range; BoxBlur averages integers, which cannot leave it.
 */
#include "pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace picturegen {

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

int ToByte(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

// `t` is not clamped: from 10 to 20, 0.25 gives 12.5, rounded to 13, and 30 gives 310, cut to 255.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor(ToByte(a.red() + (b.red() - a.red()) * t),
                  ToByte(a.green() + (b.green() - a.green()) * t),
                  ToByte(a.blue() + (b.blue() - a.blue()) * t),
                  ToByte(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QImage BoxBlur(const QImage& source, int radius, int passes) {
    // Shares pixels with `source` until the first scanLine() detaches the copy.
    QImage img = source;
    const int w = img.width(), h = img.height();
    std::vector<std::array<int, 4>> line(std::size_t(std::max(w, h)));
    auto blur_line = [&](auto pixel_at, int n) {
        // Copied first, because the loop below overwrites pixels that later sums still need.
        for (int i = 0; i < n; ++i) {
            const QRgb p = *pixel_at(i);
            line[std::size_t(i)] = {qAlpha(p), qRed(p), qGreen(p), qBlue(p)};
        }
        // Adding count / 2 rounds the division: for radius 1, a sum of 5 gives (5 + 1) / 3 = 2.
        const int count = 2 * radius + 1;
        for (int i = 0; i < n; ++i) {
            std::array<int, 4> sum{};
            for (int k = -radius; k <= radius; ++k) {
                const auto& q = line[std::size_t(std::clamp(i + k, 0, n - 1))];
                for (std::size_t c = 0; c < 4; ++c)
                    sum[c] += q[c];
            }
            *pixel_at(i) = qRgba((sum[1] + count / 2) / count, (sum[2] + count / 2) / count,
                                 (sum[3] + count / 2) / count, (sum[0] + count / 2) / count);
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            blur_line([row](int i) { return row + i; }, w);
        }
        // Blurring the row results by column covers the full square without reading every pixel in
        // it.
        for (int x = 0; x < w; ++x)
            blur_line([&img, x](int i) { return reinterpret_cast<QRgb*>(img.scanLine(i)) + x; }, h);
    }
    return img;
}

}  // namespace picturegen
