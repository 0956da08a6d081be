#include "form_window.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWindow>

#include "runtime/qt/base/colours.h"
#include "runtime/qt/base/to_qstring.h"
#include "runtime/qt/base/units.h"
#include "runtime/qt/views/form_surface.h"
#include "runtime/qt/window_system/platform_choice.h"
#include "runtime/qt/window_system/title_bar.h"
#include "runtime/qt/window_system/window_state_guard.h"

namespace rt::qt {

namespace {

// Every size of the program icon that the program carries, so that each panel and
// screen density gets art drawn for it.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    if (icon.availableSizes().isEmpty())
        icon.addFile(QStringLiteral(":/app.ico"));
    return icon;
}

}  // namespace

FormWindow::FormWindow(const WindowSpec& spec, std::function<void()> closed)
    : closed_(std::move(closed)) {
    QCoreApplication::setApplicationName(ToQString(spec.message_title));
    QGuiApplication::setDesktopFileName(ToQString(spec.desktop_id));

    const Picture background(spec.picture);
    const QColor back = ToQColor(spec.back, QGuiApplication::palette());
    auto surface = std::make_unique<FormSurface>(nullptr, background, back);
    surface->setFixedSize(Pixels(spec.width), Pixels(spec.height));
    client_ = surface.get();
    if (DrawsOwnTitleBars()) {
        frame_ = std::make_unique<QWidget>();
        FrameWithTitleBar(frame_.get(), surface.release());  // the frame takes it
    } else {
        frame_ = std::move(surface);
    }
    // No minimise or maximise: the window has one size and is always on screen.
    frame_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    frame_->setWindowTitle(ToQString(spec.caption));
    QApplication::setWindowIcon(ProgramIcon());
    frame_->setWindowIcon(QApplication::windowIcon());
    frame_->setAccessibleName(ToQString(spec.caption));
    frame_->setAccessibleDescription(ToQString(spec.description));
}

FormWindow::~FormWindow() {
    frame_.reset();  // before the callback it may still call
}

QWidget* FormWindow::client() const {
    return client_;
}

void FormWindow::Show() {
    frame_->show();
    // Qt's close event for the window is the one path of every close: the title bar's
    // control, the compositor's or window manager's request, and QWindow::close().
    frame_->windowHandle()->installEventFilter(this);
    KeepNormalState(frame_.get());
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (frame_ && watched == frame_->windowHandle() && event->type() == QEvent::Close)
        closed_();  // the window goes on closing as usual
    return QObject::eventFilter(watched, event);
}

}  // namespace rt::qt
