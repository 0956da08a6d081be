// Comparisons of grabbed windows with the art they were drawn from, in device pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace hidpi_test {

// The largest difference in a colour channel, 0..255, at which two pixels still count as
// the same drawing. Drawing a picture at its own ratio copies it (measured: 0); the same
// scaling done twice by Qt's painter agrees within 1.
inline constexpr int kSamePixel = 4;

inline QImage Opaque(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// A picture of the program's resources, as decoded.
inline QImage Art(const QString& path) {
    return Opaque(QImage(path));
}

// The widget as it draws itself, at its own device pixel ratio.
inline QImage Grab(QWidget* widget) {
    return Opaque(widget->grab().toImage());
}

// `art`, carried at `art_ratio` device pixels per logical pixel, as it looks drawn at its
// logical size from the top-left corner of a device of `ratio` device pixels per logical
// pixel: the art scaled by ratio / art_ratio, smoothly or not.
inline QImage Drawn(const QImage& art, qreal art_ratio, qreal ratio, bool smooth) {
    const QSizeF size = QSizeF(art.size()) * (ratio / art_ratio);
    QImage drawn(QSize(static_cast<int>(std::ceil(size.width())),
                       static_cast<int>(std::ceil(size.height()))),
                 QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(QRectF(QPointF(0, 0), size), art);
    return drawn;
}

// A logical rectangle in device pixels, each edge rounded to the nearest, as Qt lays out
// widgets at a fractional ratio.
inline QRect DeviceRect(QRect logical, qreal ratio) {
    const auto device = [ratio](int pixels) {
        return static_cast<int>(std::lround(pixels * ratio));
    };
    return QRect(QPoint(device(logical.left()), device(logical.top())),
                 QPoint(device(logical.left() + logical.width()) - 1,
                        device(logical.top() + logical.height()) - 1));
}

// The largest difference in a colour channel, 0..255.
inline int Difference(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))});
}

struct Differences {
    int max = 0;
    double mean = 0;
};

// How `a` over `area` differs from `b` over the area of the same size at `b_at`.
inline Differences Compare(const QImage& a, QRect area, const QImage& b, QPoint b_at) {
    Differences d;
    double sum = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const int diff = Difference(a.pixel(area.left() + x, area.top() + y),
                                        b.pixel(b_at.x() + x, b_at.y() + y));
            d.max = std::max(d.max, diff);
            sum += diff;
        }
    }
    d.mean = sum / (area.width() * area.height());
    return d;
}

inline Differences Compare(const QImage& a, QRect area, const QImage& b) {
    return Compare(a, area, b, area.topLeft());
}

// The one-pixel-wide strips just outside each edge of `box`.
inline std::array<QRect, 4> Surround(QRect box) {
    return {QRect(box.left() - 1, box.top(), 1, box.height()),
            QRect(box.right() + 1, box.top(), 1, box.height()),
            QRect(box.left(), box.top() - 1, box.width(), 1),
            QRect(box.left(), box.bottom() + 1, box.width(), 1)};
}

// The share of the aligned 2x2 blocks of `area` whose four pixels are all equal.
inline double UniformBlocks(const QImage& image, QRect area) {
    int blocks = 0, uniform = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            uniform += p == image.pixel(x + 1, y) && p == image.pixel(x, y + 1) &&
                       p == image.pixel(x + 1, y + 1);
            ++blocks;
        }
    }
    return static_cast<double>(uniform) / blocks;
}

}  // namespace hidpi_test
