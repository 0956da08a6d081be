#include "mole_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <array>

#include "groundhog.h"
#include "noise.h"

namespace picturegen {

namespace {

// Both pictures show the same animal.
constexpr std::uint32_t kGroundhogSeed = 31;

// Crude crown: a zig-zag of four points, flat yellow with a darker outline,
// with slightly wobbly corners as if drawn by hand. `box` is the groundhog's
// box so the crown sits on its head.
void DrawCrown(QImage& canvas, const QRectF& box, int pixel_ratio) {
    const double sx = box.width() / 100.0, sy = box.height() / 118.0;
    const std::array<QPointF, 9> outline = {
        {{28, 30}, {72, 29}, {76, 7}, {64, 19}, {57, 2}, {50, 17}, {42, 1}, {36, 19}, {24, 8}}};
    Rng rng(77);
    QPolygonF crown;
    for (const QPointF& pt : outline)
        crown << QPointF(box.left() + (pt.x() + rng.Range(-1.6, 1.6)) * sx,
                         box.top() + (pt.y() + rng.Range(-1.6, 1.6)) * sy);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(150, 96, 8), 1.5 * pixel_ratio);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(QColor(250, 208, 36));
    p.drawPolygon(crown);
    // The band under the points.
    p.drawLine(QPointF(box.left() + 27 * sx, box.top() + 22.5 * sy),
               QPointF(box.left() + 73 * sx, box.top() + 21.5 * sy));
}

}  // namespace

QImage MakeMole(int pixel_ratio) {
    const double k = pixel_ratio;
    QImage img = MakeBackdrop(kMoleSize.width() * pixel_ratio, kMoleSize.height() * pixel_ratio, 5);
    // Centred on the 49 logical pixels wide visible part.
    DrawGroundhog(img, QRectF(-0.5 * k, 0, 50 * k, 59 * k), kGroundhogSeed, pixel_ratio);
    return img;
}

QImage MakeKing(int pixel_ratio) {
    const double k = pixel_ratio;
    QImage img = MakeBackdrop(kKingSize.width() * pixel_ratio, kKingSize.height() * pixel_ratio, 6);
    // Smaller than the frame and lower, leaving room for the crown; centred
    // on the 73 logical pixels wide visible part.
    const QRectF box(0.5 * k, 9.0 * k, 72.0 * k, 85.0 * k);
    DrawGroundhog(img, box, kGroundhogSeed, pixel_ratio);
    DrawCrown(img, box, pixel_ratio);
    return img;
}

}  // namespace picturegen
