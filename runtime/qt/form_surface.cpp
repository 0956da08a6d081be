#include "form_surface.h"

#include <QPainter>

namespace rt::qt {

FormSurface::FormSurface(QWidget* parent, Picture background, const QColor& back)
    : QWidget(parent), background_(std::move(background)), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A press on the bare window leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void FormSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    background_.Draw(painter, rect());
}

}  // namespace rt::qt
