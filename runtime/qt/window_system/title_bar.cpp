/*
 * Draws a title bar and a thin border with plain widgets, and leaves moving, closing and the
 * window menu to the window system. FrameWithTitleBar nests the bar and the content in a bordered
 * frame inside the window. The bar reads caption, icon and active state from the top-level window
 * each time it paints, so it keeps no copy of them.
 */
#include "runtime/qt/window_system/title_bar.h"

#include "runtime/qt/base/fonts.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "runtime/qt/wayland/window_menu.h"

namespace rt::qt {

namespace {

constexpr int kIconSize = 16;
constexpr int kPadding = 6;

// The bar and the border around the window paint in the same colours.
class BorderedFrame : public QWidget {
public:
    explicit BorderedFrame(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        // A one-pixel outline reaches one pixel past the rectangle's right and bottom, so a 100 by
        // 50 widget draws 99 by 49 to keep those edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

CloseButton::CloseButton(QWidget* bar) : QAbstractButton(bar) {
    // A click on the button leaves the keyboard focus where it was in the content.
    setFocusPolicy(Qt::NoFocus);
    setToolTip(tr("Close"));
    setAccessibleName(tr("Close"));
    setAttribute(Qt::WA_Hover);
}

bool CloseButton::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(event);
}

void CloseButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool active = window()->isActiveWindow();
    const QColor ink = palette().color(active ? QPalette::HighlightedText : QPalette::Text);
    if (underMouse() || isDown()) {
        QColor under = ink;
        under.setAlpha(isDown() ? 90 : 50);
        painter.fillRect(rect(), under);
    }
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    // Insets of 30 percent on each side: a 24-pixel button gets a cross from 7.2 to 16.8.
    const QRectF cross =
        QRectF(rect()).adjusted(width() * 0.3, height() * 0.3, -width() * 0.3, -height() * 0.3);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

TitleBar::TitleBar(QWidget* window) : QWidget(window), close_(new CloseButton(this)) {
    setFixedHeight(Height());
    // Qt does not erase the background under this attribute, so paintEvent has to fill the whole
    // bar.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const int side = Height() - 4;
    close_->setFixedSize(side, side);
    connect(close_, &QAbstractButton::clicked, this, [this] {
        if (QWindow* handle = this->window()->windowHandle())
            handle->close();
    });
}

int TitleBar::Height() {
    // The icon sets a minimum of 16 + 12 = 28 pixels; a title font 20 pixels high raises the bar
    // to 32.
    return std::max(kIconSize + 2 * kPadding, QFontMetrics(TitleFont()).height() + 2 * kPadding);
}

bool TitleBar::event(QEvent* event) {
    // No layout holds the button, so it is placed by hand, two pixels from the top and right; its
    // side of Height() - 4 leaves two below.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        close_->move(width() - close_->width() - 2, 2);
    // Repaint in the colours of an active or an inactive window.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool active = window()->isActiveWindow();
    painter.fillRect(rect(), palette().color(active ? QPalette::Highlight : QPalette::Mid));
    const QIcon icon = window()->windowIcon();
    const int icon_top = (height() - kIconSize) / 2;
    icon.paint(&painter, QRect(kPadding, icon_top, kIconSize, kIconSize));
    painter.setFont(TitleFont());
    painter.setPen(palette().color(active ? QPalette::HighlightedText : QPalette::Text));
    const int left = kPadding + kIconSize + kPadding;
    // The caption starts at 6 + 16 + 6 = 28 and is cut off six pixels before the button.
    painter.drawText(QRect(left, 0, close_->x() - left - kPadding, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, window()->windowTitle());
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    QWindow* handle = window()->windowHandle();
    if (handle && event->button() == Qt::LeftButton)
        handle->startSystemMove();
    if (handle && event->button() == Qt::RightButton)
        wayland::ShowWindowMenu(handle, mapTo(window(), event->position().toPoint()));
    event->accept();
}

TitleBar* FrameWithTitleBar(QWidget* window, QWidget* content) {
    auto* frame = new BorderedFrame(window);
    auto* bar = new TitleBar(window);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);
    // Adding the bar and content to this layout makes them children of the frame.
    inner->addWidget(bar);
    inner->addWidget(content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    return bar;
}

}  // namespace rt::qt
