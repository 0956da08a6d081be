// The Qt widgets that show a window's controls. Each is a view of a control of the
// model; the host writes the model's properties into it after every handler.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "runtime/core/control_spec.h"

namespace rt::qt {

using ClickHandler = std::function<void()>;

// A press and a release of the left button inside the same widget.
class ClickTracker {
public:
    void Press(QMouseEvent* event);
    bool Release(QMouseEvent* event, const QWidget& widget);

private:
    bool pressed_ = false;
};

// The client area: draws the background and takes the clicks that no control takes.
class FormSurface : public QWidget {
    Q_OBJECT
public:
    FormSurface(const QPixmap& background, const QColor& back);
    void SetClickHandler(ClickHandler on_click) { on_click_ = std::move(on_click); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap background_;
    QColor back_;
    ClickTracker clicks_;
    ClickHandler on_click_;
};

// A label takes a click anywhere in its rectangle, even where it is transparent, so
// that the click never reaches the window beneath.
class LabelView : public QLabel {
    Q_OBJECT
public:
    explicit LabelView(QWidget* parent);
    void SetClickHandler(ClickHandler on_click) { on_click_ = std::move(on_click); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker clicks_;
    ClickHandler on_click_;
};

// A picture at its natural size from the top-left corner, clipped to the box.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(QWidget* parent, const QPixmap& picture, const QColor& back);
    void SetClickHandler(ClickHandler on_click) { on_click_ = std::move(on_click); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    QColor back_;
    ClickTracker clicks_;
    ClickHandler on_click_;
};

// A circle or rectangle with a one-pixel outline. Shapes only draw: clicks pass through.
class ShapeView : public QWidget {
    Q_OBJECT
public:
    ShapeView(QWidget* parent, ShapeKind shape, const QColor& fill, const QColor& outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeKind shape_;
    QColor fill_;
    QColor outline_;
};

// A one-line box whose text the player can select and copy, and move the caret in,
// but not change. Qt's own read-only mode hides the caret, so edits are refused here.
class TextBoxView : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBoxView(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// A push button that Enter presses as well as Space and a click.
class ButtonView : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonView(QWidget* parent);
};

}  // namespace rt::qt
