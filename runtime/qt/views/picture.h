// A picture of the program's resources, drawn from art at 1x or, on denser screens, 2x.
//
// Nothing is decoded until the picture is first drawn, and then only the art for the
// device that it is drawn on, and of that art only the part that its box can show: a
// picture that stays hidden costs nothing but its header, and a screen of one density
// never pays for the other's art.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>

namespace rt::qt {

class Picture {
public:
    Picture() = default;
    // `name` is the resource's base name: ":/<name>.jpg", with ":/<name>@2x.jpg" beside it.
    explicit Picture(std::string_view name);

    bool isNull() const { return size_.isEmpty(); }
    // The size in logical pixels, which is the 1x art's size in pixels, read from the
    // art's header alone.
    QSize size() const { return size_; }
    // The scale of the art held decoded: 1 or 2, or 0 while none is.
    int decoded_scale() const { return decoded_scale_; }

    // Decodes now what drawing into `box` on a device of this ratio will need.
    void Prepare(qreal device_pixel_ratio, QSize box);

    // Draws the picture at its natural logical size from the top-left corner of `box`,
    // which the painter clips to, from the art for the painter's device: 1x up to ratio 1,
    // else 2x, scaled down smoothly where the ratio is below 2.
    void Draw(QPainter& painter, QRect box);

private:
    // The art for a device pixel ratio, covering a box of `shown` logical pixels, decoded
    // now unless it is held already; the art for another ratio is let go.
    const QPixmap& ArtFor(qreal device_pixel_ratio, QSize shown);

    QString base_;  // ":/<name>"
    QSize size_;
    bool has_dense_art_ = false;
    QPixmap art_;
    int decoded_scale_ = 0;
    QSize decoded_for_;  // the box that art_ covers, in logical pixels
};

}  // namespace rt::qt
