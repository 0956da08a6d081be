#include "picture.h"

#include <QPaintEngine>

#include "units.h"

namespace rt::qt {

Picture::Picture(std::string_view name) {
    if (name.empty())
        return;
    const QString base = QStringLiteral(":/") + ToQString(name);
    normal_ = QPixmap(base + QStringLiteral(".jpg"));
    normal_.setDevicePixelRatio(1);
    dense_ = QPixmap(base + QStringLiteral("@2x.jpg"));
    dense_.setDevicePixelRatio(2);
}

const QPixmap& Picture::For(qreal device_pixel_ratio) const {
    if (device_pixel_ratio > 1 && !dense_.isNull())
        return dense_;
    return normal_;
}

void Picture::Draw(QPainter& painter, QPoint at) const {
    // The engine's device is the real target: while a widget renders into a pixmap (or
    // just after a window moves to another screen) painter.device() is the widget.
    const qreal device_pixel_ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const QPixmap& art = For(device_pixel_ratio);
    if (art.devicePixelRatio() != device_pixel_ratio)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(at, art);
}

}  // namespace rt::qt
