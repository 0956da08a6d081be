// The views that the window's surface carries without Qt controls of their own: labels,
// picture boxes and shapes.
#pragma once

#include <QLabel>
#include <QWidget>

#include "runtime/qt/views/control_view.h"
#include "runtime/qt/views/picture.h"

namespace rt::qt {

// Words drawn from the top-left corner of a fixed rectangle and clipped to it.
class LabelView : public QLabel, public ControlView {
    Q_OBJECT
public:
    LabelView(const ControlSpec& spec, QWidget* surface);
    QWidget* widget() override { return this; }
    void Show(const Control& control) override;
};

// A picture at its natural size from the top-left corner, clipped to the box.
class PictureView : public QWidget, public ControlView {
    Q_OBJECT
public:
    PictureView(const ControlSpec& spec, QWidget* surface);
    QWidget* widget() override { return this; }
    void Show(const Control&) override {}
    const Picture& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    QColor back_;
};

// A circle or rectangle with a one-pixel outline. Shapes only draw: presses pass through.
class ShapeView : public QWidget, public ControlView {
    Q_OBJECT
public:
    ShapeView(const ControlSpec& spec, QWidget* surface);
    QWidget* widget() override { return this; }
    void Show(const Control&) override {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeKind shape_;
    QColor fill_;
    QColor outline_;
};

}  // namespace rt::qt
