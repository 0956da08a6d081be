#include "groundhog.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "noise.h"
#include "pixels.h"

namespace picturegen {

namespace {

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// Short tufts sticking out along the outline, `count` of them evenly spread,
// `pen_width` design units thick.
void DrawTufts(QPainter& p, const QPainterPath& silhouette, int count, double pen_width, Rng& rng) {
    QPen tuft(QColor(92, 64, 40), pen_width);
    tuft.setCapStyle(Qt::RoundCap);
    p.setPen(tuft);
    for (int i = 0; i < count; ++i) {
        const double t = i / double(count);
        const QPointF at = silhouette.pointAtPercent(t);
        if (at.y() > 118)
            continue;
        const double angle = silhouette.angleAtPercent(t) * std::numbers::pi / 180.0;
        // Across the outline, bent downwards like lying fur.
        const QPointF out(std::sin(angle) * 0.6, std::cos(angle) * 0.6 + 0.5);
        const double length = rng.Range(1.5, 3.5);
        p.drawLine(at - out, at + out * length);
    }
    p.setPen(Qt::NoPen);
}

}  // namespace

QImage MakeBackdrop(int w, int h, std::uint32_t seed) {
    QImage img(w, h, QImage::Format_RGB32);
    const QColor dark(92, 104, 86), light(158, 168, 146);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            const double n = Fbm(u * 2.5, v * 2.5, seed, 3);
            const QColor c = Mix(dark, light, Clamp01(1.6 * n - 0.3 + 0.25 * (0.5 - v)));
            row[x] = c.rgb();
        }
    }
    return img;
}

void DrawGroundhog(QImage& canvas, const QRectF& box, std::uint32_t seed, int pixel_ratio) {
    const double unit = box.width() / 100.0;  // pixels per design unit
    QTransform to_canvas;
    to_canvas.translate(box.left(), box.top());
    to_canvas.scale(unit, box.height() / 118.0);

    // Fur layer: everything that gets fur texture.
    QImage fur(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    fur.fill(Qt::transparent);
    QPainter p(&fur);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(to_canvas);
    p.setPen(Qt::NoPen);

    // Broad shoulders run straight into the head, as on a real groundhog.
    const QPainterPath body = Ellipse(50, 114, 44, 58).united(Ellipse(50, 76, 37, 20));
    const QPainterPath head =
        Ellipse(50, 43, 29, 24).united(Ellipse(34, 53, 15, 12)).united(Ellipse(66, 53, 15, 12));
    const QPainterPath ears = Ellipse(27, 26, 7, 6.5).united(Ellipse(73, 26, 7, 6.5));
    const QPainterPath silhouette = body.united(head).united(ears);

    // Ragged outline. The finer hairs come from their own sequence, so the
    // main tufts stand at the same places at every pixel ratio.
    Rng rng(seed);
    DrawTufts(p, silhouette, 260, 1.3, rng);
    if (pixel_ratio > 1) {
        Rng fine(seed + 1);
        DrawTufts(p, silhouette, 260 * pixel_ratio, 1.3 / pixel_ratio, fine);
    }

    QRadialGradient body_shade(QPointF(42, 88), 62);
    body_shade.setColorAt(0.0, QColor(150, 108, 66));
    body_shade.setColorAt(0.6, QColor(118, 82, 48));
    body_shade.setColorAt(1.0, QColor(70, 47, 28));
    p.setBrush(body_shade);
    p.drawPath(body);

    QRadialGradient chest(QPointF(50, 98), 26);
    chest.setColorAt(0.0, QColor(176, 136, 92, 200));
    chest.setColorAt(1.0, QColor(176, 136, 92, 0));
    p.setBrush(chest);
    p.drawEllipse(QPointF(50, 98), 26, 26);

    // Shadow under the chin.
    QRadialGradient chin(QPointF(50, 66), 30);
    chin.setColorAt(0.0, QColor(40, 26, 16, 150));
    chin.setColorAt(1.0, QColor(40, 26, 16, 0));
    p.setBrush(chin);
    p.drawEllipse(QPointF(50, 68), 30, 9);

    p.setBrush(QColor(80, 54, 32));
    p.drawPath(ears);
    p.setBrush(QColor(52, 34, 22));
    p.drawEllipse(QPointF(28.5, 27), 3.8, 3.5);
    p.drawEllipse(QPointF(71.5, 27), 3.8, 3.5);

    QLinearGradient head_shade(QPointF(50, 18), QPointF(50, 66));
    head_shade.setColorAt(0.0, QColor(78, 53, 32));
    head_shade.setColorAt(0.45, QColor(128, 90, 54));
    head_shade.setColorAt(1.0, QColor(146, 106, 66));
    p.setBrush(head_shade);
    p.drawPath(head);

    // Pale muzzle: two whisker pads above a chin.
    p.setBrush(QColor(204, 180, 146));
    p.drawPath(Ellipse(43.5, 55, 9.5, 7.5)
                   .united(Ellipse(56.5, 55, 9.5, 7.5))
                   .united(Ellipse(50, 62, 8, 5)));
    // Light brows above the eyes.
    p.setBrush(QColor(160, 124, 86));
    p.drawEllipse(QPointF(36, 34), 7, 3.5);
    p.drawEllipse(QPointF(64, 34), 7, 3.5);

    // Arms bent up to the chest, front paws held together under the chin.
    QPen arm(QColor(96, 66, 40), 9.0);
    arm.setCapStyle(Qt::RoundCap);
    p.setPen(arm);
    p.drawLine(QPointF(21, 98), QPointF(38, 84));
    p.drawLine(QPointF(79, 98), QPointF(62, 84));
    p.setPen(QPen(QColor(62, 42, 26), 1.0));
    p.setBrush(QColor(104, 72, 44));
    p.drawEllipse(QPointF(42, 82), 6.5, 5.5);
    p.drawEllipse(QPointF(58, 82), 6.5, 5.5);
    p.end();

    // Fur texture: grain at the size of a pixel plus short vertical streaks
    // laid out in design units.
    for (int y = 0; y < fur.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(fur.scanLine(y));
        for (int x = 0; x < fur.width(); ++x) {
            const int a = qAlpha(row[x]);
            if (a == 0)
                continue;
            const double grain = Lattice(x, y, seed) - 0.5;
            const double streak = ValueNoise(x / (1.2 * unit), y / (4.0 * unit), seed + 7) - 0.5;
            const double f = 1.0 + 0.2 * grain + 0.34 * streak;
            row[x] = qRgba(std::min(ToByte(qRed(row[x]) * f), a),
                           std::min(ToByte(qGreen(row[x]) * f), a),
                           std::min(ToByte(qBlue(row[x]) * f), a), a);
        }
    }

    QPainter c(&canvas);
    c.setRenderHint(QPainter::Antialiasing);
    c.drawImage(0, 0, fur);
    c.setTransform(to_canvas);
    c.setPen(Qt::NoPen);

    // Dark eyes with a glint.
    for (const double ex : {37.0, 63.0}) {
        c.setBrush(QColor(14, 9, 7));
        c.drawEllipse(QPointF(ex, 39), 4.6, 5.0);
        c.setBrush(QColor(255, 255, 255, 200));
        c.drawEllipse(QPointF(ex - 1.4, 37.2), 1.4, 1.4);
    }
    // Nose.
    QPainterPath nose;
    nose.moveTo(44.5, 48.5);
    nose.cubicTo(46, 46.5, 54, 46.5, 55.5, 48.5);
    nose.cubicTo(55, 51.5, 52, 53, 50, 53);
    nose.cubicTo(48, 53, 45, 51.5, 44.5, 48.5);
    c.setBrush(QColor(34, 22, 18));
    c.drawPath(nose);
    // Mouth line and the two front teeth.
    QPen mouth(QColor(70, 48, 34), 1.4);
    mouth.setCapStyle(Qt::RoundCap);
    c.setPen(mouth);
    c.drawLine(QPointF(50, 53), QPointF(50, 57));
    c.setPen(QPen(QColor(120, 96, 70), 0.8));
    c.setBrush(QColor(242, 234, 212));
    c.drawRect(QRectF(46.5, 57.5, 7, 7));
    c.drawLine(QPointF(50, 57.5), QPointF(50, 64.5));
}

}  // namespace picturegen
