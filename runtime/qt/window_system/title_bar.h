// A title bar that the program draws itself (see platform_choice.h): the window's icon, its
// caption and a close control, and nothing that could resize the window. A press on
// the bar moves the window, and a right click opens the compositor's window menu; the
// close control asks the window system to close it, so the close takes the same path as
// a close from the compositor.
#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace rt::qt {

// The close control: a cross in the bar's text colour, on a lighter square under the pointer.
class CloseButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CloseButton(QWidget* bar);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget* window);

    QAbstractButton* close_button() const { return close_; }
    // The bar's height for the desktop's title font.
    static int Height();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    CloseButton* close_;
};

// Puts `content` below a title bar of the program's own in `window`, inside a one-pixel
// border, and returns the bar.
TitleBar* FrameWithTitleBar(QWidget* window, QWidget* content);

}  // namespace rt::qt
