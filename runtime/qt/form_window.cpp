#include "runtime/qt/form_window.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QWindow>

#include "runtime/core/units.h"
#include "runtime/qt/base/colours.h"
#include "runtime/qt/base/to_qstring.h"
#include "runtime/qt/views/form_surface.h"
#include "runtime/qt/window_system/last_frame.h"
#include "runtime/qt/window_system/platform_choice.h"
#include "runtime/qt/window_system/title_bar.h"
#include "runtime/qt/window_system/window_state_guard.h"

namespace rt::qt {

namespace {

// Every size of the program icon that the program carries (:/icons/<size>.png, as the
// build lists them), so that each panel and screen density gets art drawn for it.
QIcon ProgramIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& file : icons.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const int size = QFileInfo(file).completeBaseName().toInt();
        icon.addFile(icons.filePath(file), QSize(size, size));
    }
    if (icon.availableSizes().isEmpty())
        icon.addFile(QStringLiteral(":/app.ico"));
    return icon;
}

}  // namespace

FormWindow::FormWindow(const WindowSpec& spec, std::function<void()> closed)
    : closed_(std::move(closed)) {
    QCoreApplication::setApplicationName(ToQString(spec.message_title));

    const Picture background(spec.picture);
    const QColor back = ToQColor(spec.back, QGuiApplication::palette());
    auto surface = std::make_unique<FormSurface>(nullptr, background, back);
    surface->setFixedSize(DevicePixels(spec.width, 1), DevicePixels(spec.height, 1));
    client_ = surface.get();
    if (DrawsOwnTitleBars()) {
        frame_ = std::make_unique<QWidget>();
        title_bar_ = FrameWithTitleBar(frame_.get(), surface.release());  // the frame takes it
    } else {
        frame_ = std::move(surface);
    }
    // No minimise or maximise: the window has one size and is always on screen.
    frame_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    frame_->setWindowTitle(ToQString(spec.caption));
    frame_->setAccessibleName(ToQString(spec.caption));
    frame_->setAccessibleDescription(ToQString(spec.description));
}

FormWindow::~FormWindow() {
    AwaitLastFrame(frame_.get());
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
    // Where the platform exposes a window within show(), its first frame is drawn.
    if (frame_->windowHandle()->isExposed())
        QueueIcon();
}

void FormWindow::QueueIcon() {
    if (icon_queued_)
        return;
    icon_queued_ = true;
    QMetaObject::invokeMethod(this, &FormWindow::GiveIcon, Qt::QueuedConnection);
}

void FormWindow::GiveIcon() {
    // The window's own first, then the program's for the message box: in the other order
    // the window system would be handed the icon twice, once for each.
    const QIcon icon = ProgramIcon();
    frame_->setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    // The program's own title bar draws the icon, and Qt tells only the window's direct
    // children that it has changed.
    if (title_bar_)
        title_bar_->update();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!frame_ || watched != frame_->windowHandle())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        closed_();
        // The window goes on closing as usual once Qt is done with its last frame; until
        // then the close waits, and is asked for again.
        if (!MayGoNow(frame_.get(), [this] { frame_->windowHandle()->close(); })) {
            event->ignore();
            return true;
        }
    }
    // The window draws its first frame as it handles its first exposure, once this filter
    // has let the event through; the icon's sizes are decoded and handed to the window
    // system only after that, when the event loop comes round again. A window manager
    // shows the icon a frame later, which nobody can see, and the first frame waits for
    // none of that work.
    if (event->type() == QEvent::Expose && frame_->windowHandle()->isExposed())
        QueueIcon();
    return QObject::eventFilter(watched, event);
}

}  // namespace rt::qt
