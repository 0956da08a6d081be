// A picture of the program's resources, drawn from art at 1x or, on denser screens, 2x.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <string_view>

namespace rt::qt {

class Picture {
public:
    Picture() = default;
    // `name` is the resource's base name: ":/<name>.jpg", with ":/<name>@2x.jpg" beside it.
    explicit Picture(std::string_view name);

    bool isNull() const { return normal_.isNull(); }
    // The size in logical pixels, which is the 1x art's size in pixels.
    QSize size() const { return normal_.size(); }
    // The art for a device pixel ratio: 1x up to ratio 1, else 2x (scaled down smoothly
    // by the painter where the ratio is below 2).
    const QPixmap& For(qreal device_pixel_ratio) const;

    // Draws the picture at its natural logical size with its top-left corner at `at`, from
    // the art for the painter's device.
    void Draw(QPainter& painter, QPoint at) const;

private:
    QPixmap normal_;
    QPixmap dense_;
};

}  // namespace rt::qt
