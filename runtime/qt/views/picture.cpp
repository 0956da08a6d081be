#include "runtime/qt/views/picture.h"

#include <QFile>
#include <QImageReader>
#include <QPaintEngine>

#include "runtime/core/units.h"
#include "runtime/qt/base/to_qstring.h"

namespace rt::qt {

namespace {

QString ArtPath(const QString& base, int scale) {
    return base + (scale == 2 ? QStringLiteral("@2x.jpg") : QStringLiteral(".jpg"));
}

}  // namespace

Picture::Picture(std::string_view name) {
    if (name.empty())
        return;
    base_ = QStringLiteral(":/") + ToQString(name);
    size_ = QImageReader(ArtPath(base_, 1)).size();
    has_dense_art_ = QFile::exists(ArtPath(base_, 2));
}

const QPixmap& Picture::ArtFor(qreal device_pixel_ratio, QSize shown) {
    const int scale = ShowsDoubleArt(device_pixel_ratio) && has_dense_art_ ? 2 : 1;
    if (scale == decoded_scale_ && decoded_for_.expandedTo(shown) == decoded_for_)
        return art_;
    QImageReader reader(ArtPath(base_, scale));
    // One logical pixel more than the box shows, so that where the art is scaled (at
    // ratios between 1 and 2) the pixels at the box's edges blend the same neighbours
    // as they would from the whole picture.
    const QRect needed = QRect(QPoint(0, 0), (shown + QSize(1, 1)) * scale)
                             .intersected(QRect(QPoint(0, 0), reader.size()));
    if (needed.size() != reader.size())
        reader.setClipRect(needed);
    art_ = QPixmap::fromImage(reader.read());
    art_.setDevicePixelRatio(scale);
    decoded_scale_ = scale;
    decoded_for_ = shown;
    return art_;
}

void Picture::Prepare(qreal device_pixel_ratio, QSize box) {
    if (!isNull())
        ArtFor(device_pixel_ratio, box);
}

void Picture::Draw(QPainter& painter, QRect box) {
    if (isNull())
        return;
    // The engine's device is the real target: while a widget renders into a pixmap (or
    // just after a window moves to another screen) painter.device() is the widget.
    const qreal device_pixel_ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const QPixmap& art = ArtFor(device_pixel_ratio, box.size());
    if (art.devicePixelRatio() != device_pixel_ratio)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(box.topLeft(), art);
}

}  // namespace rt::qt
