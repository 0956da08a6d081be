#include "icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "pixels.h"

namespace picturegen {

// Corners sit on pixel centres so the outline stays sharp. Sizes up to 32 are drawn
// without antialiasing.
QImage MakeIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const bool aliased = size <= 32;
    const int line = std::max(1, int(std::lround(size / 42.0)));

    // Corners in fractions of the icon size: the right edge is shorter
    // (further away), the top and bottom edges converge towards it.
    const std::array<QPointF, 4> unit_corners = {
        {{0.07, 0.08}, {0.86, 0.15}, {0.86, 0.79}, {0.07, 0.87}}};
    const double snap = line % 2 == 1 ? 0.5 : 0.0;
    std::array<QPointF, 4> c;  // top left, top right, bottom right, bottom left
    for (std::size_t i = 0; i < 4; ++i) {
        const QPointF pt = unit_corners[i] * size;
        c[i] = QPointF(std::floor(pt.x()) + snap, std::floor(pt.y()) + snap);
    }
    auto quad = [&](double shift) {
        QPolygonF q;
        for (const QPointF& pt : c)
            q << pt + QPointF(shift, shift);
        return q;
    };

    // The title bar takes a fifth of each side; small sizes keep at least
    // two pixel rows of blue with the same steps as the top edge.
    const double title_share = 0.2;
    double left_title = title_share * (c[3].y() - c[0].y());
    double right_title = title_share * (c[2].y() - c[1].y());
    if (aliased)
        left_title = right_title = std::max(3.0, std::round(left_title));
    const QPointF title_left = c[0] + QPointF(0, left_title);
    const QPointF title_right = c[1] + QPointF(0, right_title);

    const QColor outline(30, 32, 40);
    const QColor title_blue(106, 158, 246);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, !aliased);
    p.setPen(Qt::NoPen);

    // Shadow, down and to the right.
    const double shadow_shift = std::max(1.0, std::round(size * 0.055));
    QImage shadow(img.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter sp(&shadow);
    sp.setRenderHint(QPainter::Antialiasing, !aliased);
    sp.setPen(Qt::NoPen);
    sp.setBrush(QColor(0, 0, 0, 110));
    sp.drawPolygon(quad(shadow_shift));
    sp.end();
    const int radius = size / 40;
    p.drawImage(0, 0, radius > 0 ? BoxBlur(shadow, radius, 2) : shadow);

    p.setBrush(Qt::white);
    p.drawPolygon(quad(0));
    const QPolygonF title = QPolygonF() << c[0] << c[1] << title_right << title_left;
    QLinearGradient g((c[0] + c[1]) / 2, (title_left + title_right) / 2);
    g.setColorAt(0.0, title_blue.lighter(118));
    g.setColorAt(1.0, title_blue);
    p.setBrush(g);
    p.drawPolygon(title);

    QPen pen(title_blue.darker(150), line);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(title_left, title_right);
    pen.setColor(outline);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(quad(0));
    return img;
}

}  // namespace picturegen
