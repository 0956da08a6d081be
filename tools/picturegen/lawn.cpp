#include "lawn.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "noise.h"
#include "pixels.h"

namespace picturegen {

// A mown lawn photographed from a low viewpoint. The ground plane recedes
// towards a horizon above the top edge: every row has a scale factor (1 at
// the bottom edge) by which blade size and spacing shrink with distance.
//
// Geometry is laid out in logical pixels; only the per-pixel passes (ground,
// grain, blur) work in device pixels.
QImage MakeLawn(int pixel_ratio) {
    const double k = pixel_ratio;
    const double W = kLawnWidth, H = kLawnHeight;
    const double horizon = -62.0;
    auto scale_at = [&](double y) { return (y - horizon) / (H - horizon); };
    // Ground-plane coordinates in units of bottom-row pixels; depth is
    // foreshortened because the view is oblique.
    auto ground_x = [&](double x, double s) { return (x - W / 2.0) / s; };
    auto ground_z = [&](double s) { return 2.4 * (H - horizon) / s; };
    // Mowing stripes run towards the vanishing point: +1 light, -1 dark.
    auto stripe = [&](double gx) {
        return std::tanh(2.2 * std::sin(2 * std::numbers::pi * gx / 300.0 + 0.7));
    };

    QImage img(kLawnWidth * pixel_ratio, kLawnHeight * pixel_ratio, QImage::Format_RGB32);
    const int w = img.width(), h = img.height();

    // Ground layer visible between blades: deep shadow near, dim green far.
    const QColor near_ground(18, 32, 10), far_ground(78, 104, 50);
    for (int py = 0; py < h; ++py) {
        const double s = scale_at((py + 0.5) / k);
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < w; ++px) {
            const double n = Fbm(ground_x(px / k, s) / 60.0, ground_z(s) / 60.0, 11, 3);
            const QColor c = Mix(near_ground, far_ground, Clamp01(1.15 - s));
            const double f = 0.75 + 0.5 * n;
            row[px] = qRgb(ToByte(c.red() * f), ToByte(c.green() * f), ToByte(c.blue() * f));
        }
    }

    // Blades, far rows first so nearer ones overlap them. Their number and
    // places do not depend on the pixel ratio.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    Rng rng(20240601);
    for (double y = -1.0; y < H + 30.0;) {
        const double s = scale_at(y);
        const double row_step = std::max(2.0 * s, 0.55);
        const double gap_step = std::max(2.8 * s, 0.75);
        for (double x = -25.0 * s - rng.Range(0, gap_step); x < W + 25.0 * s;
             x += gap_step * rng.Range(0.4, 1.6)) {
            const double bx = x, by = y + rng.Range(0, row_step);
            const double gx = ground_x(bx, s), gz = ground_z(s);
            const double st = stripe(gx);
            const double len = 60.0 * s * rng.Range(0.45, 1.2) * (1.0 - 0.12 * st);
            const double width = std::max(4.8 * s * rng.Range(0.6, 1.4), 0.45);
            // Blades in the light stripes lean away, in the dark ones towards the viewer.
            const double lean = 0.28 * rng.Gauss() + 0.1 * st * (rng.Uniform() - 0.3);
            const double bend = 0.25 * rng.Gauss();
            const double tip_x = bx + len * std::sin(lean);
            const double tip_y = by - len * std::cos(lean);
            const double mid_x = bx + 0.5 * len * std::sin(lean - bend);
            const double mid_y = by - 0.5 * len * std::cos(lean - bend);

            // Colour: varied greens, patchy in ground coordinates, darker near,
            // lighter and greyer with distance.
            const double patch = Fbm(gx / 220.0, gz / 220.0, 23, 4);
            double hue = rng.Range(70, 106) + 14.0 * (patch - 0.5);
            double sat = rng.Range(0.4, 0.78);
            double val = rng.Range(0.32, 0.72) * (0.86 + 0.28 * patch) * (1.0 + 0.07 * st);
            val *= 0.78 + 0.32 * (1.0 - s);
            if (rng.Uniform() < 0.1) {  // sunlit blades
                val *= 1.35;
                sat *= 0.9;
            } else if (rng.Uniform() < 0.04) {  // a few dry, yellowish blades
                hue = rng.Range(50, 65);
                sat *= 0.7;
                val *= 1.1;
            }
            QColor c =
                QColor::fromHsvF(float(hue / 360.0), float(Clamp01(sat)), float(Clamp01(val)));
            const double haze = 0.55 * std::pow(1.0 - s, 2.5);
            c = Mix(c, QColor(168, 186, 150), haze);

            QPainterPath blade;
            blade.moveTo(bx - width / 2, by);
            blade.quadTo(mid_x - width * 0.35, mid_y, tip_x, tip_y);
            blade.quadTo(mid_x + width * 0.35, mid_y, bx + width / 2, by);
            blade.closeSubpath();
            // Shading shows once a blade is more than five device pixels long.
            if (len * k > 5.0) {
                QLinearGradient g(QPointF(bx, by), QPointF(tip_x, tip_y));
                g.setColorAt(0.0, c.darker(220));
                g.setColorAt(0.55, c);
                g.setColorAt(1.0, c.lighter(112));
                p.setBrush(g);
            } else {
                p.setBrush(c);
            }
            p.drawPath(blade);
        }
        y += row_step;
    }
    p.end();

    // Atmosphere: the distance is softer, paler and slightly out of focus;
    // film grain and a gentle vignette everywhere.
    const QImage soft = BoxBlur(img, pixel_ratio, 2);
    const QColor haze(176, 192, 160);
    const double haze_rgb[3] = {double(haze.red()), double(haze.green()), double(haze.blue())};
    for (int py = 0; py < h; ++py) {
        const double s = scale_at((py + 0.5) / k);
        const double blur_weight = Clamp01((0.5 - s) / 0.35) * 0.85;
        const double haze_weight = 0.38 * std::pow(Clamp01(1.0 - s), 3.0);
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(py));
        const auto* soft_row = reinterpret_cast<const QRgb*>(soft.constScanLine(py));
        for (int px = 0; px < w; ++px) {
            const double dx = (px - w / 2.0) / w, dy = (py - h / 2.0) / h;
            const double vignette = 1.0 - 0.35 * (dx * dx + dy * dy);
            const double grain = (Lattice(px, py, 99) - 0.5) * 9.0;
            double rgb[3] = {double(qRed(row[px])), double(qGreen(row[px])),
                             double(qBlue(row[px]))};
            const double soft_rgb[3] = {double(qRed(soft_row[px])), double(qGreen(soft_row[px])),
                                        double(qBlue(soft_row[px]))};
            for (int c = 0; c < 3; ++c) {
                rgb[c] += (soft_rgb[c] - rgb[c]) * blur_weight;
                rgb[c] += (haze_rgb[c] - rgb[c]) * haze_weight;
                rgb[c] = rgb[c] * vignette + grain;
            }
            row[px] = qRgb(ToByte(rgb[0]), ToByte(rgb[1]), ToByte(rgb[2]));
        }
    }
    return img;
}

}  // namespace picturegen
