#include "runtime/qt/views/form_surface.h"

#include <QPainter>
#include <QShowEvent>

namespace rt::qt {

FormSurface::FormSurface(QWidget* parent, Picture background, const QColor& back)
    : QWidget(parent), background_(std::move(background)), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A press on the bare window leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void FormSurface::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A new window may be drawn into only once the window system has mapped it, which
    // takes it a few milliseconds; the background is decoded in that time instead of in
    // the first paint. The call waits until show() has returned to the event loop.
    QMetaObject::invokeMethod(
        this, [this] { background_.Prepare(devicePixelRatioF(), size()); }, Qt::QueuedConnection);
}

void FormSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    background_.Draw(painter, rect());
}

}  // namespace rt::qt
