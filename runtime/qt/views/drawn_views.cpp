/*
 * Words, pictures and shapes become plain widgets here, set up once from the ControlSpec.
 * Afterwards Show carries only a label's caption over from the model; pictures and shapes repaint
 * from the members their constructors filled.
 */
#include "runtime/qt/views/drawn_views.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "runtime/core/units.h"
#include "runtime/qt/base/colours.h"
#include "runtime/qt/base/to_qstring.h"

namespace rt::qt {

LabelView::LabelView(const ControlSpec& spec, QWidget* surface) : QLabel(surface) {
    SetColours(this, spec, QPalette::Window, QPalette::WindowText);
    setAutoFillBackground(!spec.transparent);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
}

void LabelView::Show(const Control& control) {
    const QString caption = QString::fromStdString(control.Caption());
    // A control may have changed in place or visibility alone; returning here then spares a reader
    // a false name change.
    if (text() == caption)
        return;
    setText(caption);
    // The text box that this label names takes its name from the caption; a screen
    // reader that keeps names learns of the new one.
    if (buddy() && QAccessible::isActive()) {
        QAccessibleEvent renamed(buddy(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

PictureView::PictureView(const ControlSpec& spec, QWidget* surface)
    : QWidget(surface),
      picture_(spec.picture),
      back_(ToQColor(spec.back, QGuiApplication::palette())) {
    // Qt no longer clears the widget before a paint, so paintEvent must cover every pixel, hence
    // its fill before the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(ToQString(spec.description));
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    picture_.Draw(painter, rect());
}

ShapeView::ShapeView(const ControlSpec& spec, QWidget* surface)
    : QWidget(surface),
      shape_(spec.shape),
      fill_(ToQColor(spec.back, QGuiApplication::palette())),
      outline_(ToQColor(spec.outline, QGuiApplication::palette())) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A circle leaves its corners unpainted, so only a rectangle may claim to be opaque; the
    // surface must show through around a circle.
    if (shape_ == ShapeKind::Rectangle)
        setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(ToQString(spec.description));
}

void ShapeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The outline is one pixel wide and lies inside the shape's rectangle.
    painter.setPen(QPen(outline_, 1));
    painter.setBrush(fill_);
    if (shape_ == ShapeKind::Rectangle) {
        // At width 10 the pen's centre runs from 0.5 to 9.5, so the outline covers 0 to 10.
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // In a 20 by 11 widget the diameter is 10, placed at (5, 0.5).
    const qreal diameter = std::min(width(), height()) - 1;
    painter.drawEllipse(
        QRectF((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter));
}

}  // namespace rt::qt
