#include "runtime/qt/window_system/last_frame.h"

#include <QtCore/private/qobject_p.h>
#include <qpa/qplatformwindow.h>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace rt::qt {

namespace {

// How long a window waits for the answer to its last frame. A mutter nested in an X server
// answered on a quiet machine mostly within 0.1 s (once in 22 not within a second); on one
// overloaded (twelve sessions and five busy processes on five cores) within 1.6 s or, 22
// times in 718, not at all. A compositor that does not show the window (minimised, say)
// may never answer, and the window must go all the same.
constexpr int kLongestWaitMs = 3000;

// A window as Qt's Wayland plugin has it; both null off Wayland and while not shown.
struct PluginWindow {
    QPlatformWindow* platform = nullptr;
    QObject* object = nullptr;  // the same object, to which the plugin posts its calls
};

PluginWindow PluginWindowOf(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || !handle->isVisible() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return {};
    }
    return {handle->handle(), dynamic_cast<QObject*>(handle->handle())};
}

// Whether the plugin still awaits the compositor's answer to a frame of the window. Asked
// for an update, the plugin posts a call to itself to deliver it at once, unless it awaits
// an answer; it reads that under the lock that its frame thread holds while it deals with
// an answer. The request is the plugin's own, so the window is not asked to draw.
bool AwaitsAnswer(const PluginWindow& window) {
    const QAtomicInt& posted = QObjectPrivate::get(window.object)->postedEvents;
    const int before = posted.loadAcquire();
    window.platform->requestUpdate();
    // Only the frame thread may post meanwhile, as it deals with the answer; the end of
    // that is what LetFrameThreadGo() waits for.
    return posted.loadAcquire() == before;
}

// Takes the frame thread's lock once more: when it returns, that thread has let go of the
// window.
void LetFrameThreadGo(const PluginWindow& window) {
    window.platform->requestUpdate();
}

const QString kWaitName = QStringLiteral("last frame wait");

// A window that waits for the answer to its last frame with its drawing held, checking
// every millisecond from the event loop.
class LastFrameWait : public QObject {
public:
    LastFrameWait(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        setObjectName(kWaitName);
        window->setUpdatesEnabled(false);
        poll_.setTimerType(Qt::PreciseTimer);
        connect(&poll_, &QTimer::timeout, this, &LastFrameWait::Check);
        poll_.start(1);
    }

    // Whether the wait is over: `then` is running, and the window may go when it asks.
    bool over() const { return over_; }

private:
    void Check() {
        const PluginWindow plugin_window = PluginWindowOf(window_);
        if (plugin_window.object && AwaitsAnswer(plugin_window) && !deadline_.hasExpired())
            return;
        poll_.stop();
        over_ = true;
        deleteLater();
        // `then` may take the window, and this with it.
        const QPointer<QWidget> window = window_;
        const std::function<void()> then = then_;
        then();
        if (window)
            window->setUpdatesEnabled(true);
    }

    QWidget* window_;
    std::function<void()> then_;
    QTimer poll_;
    const QDeadlineTimer deadline_{kLongestWaitMs};
    bool over_ = false;
};

}  // namespace

bool MayGoNow(QWidget* window, std::function<void()> then) {
    const PluginWindow plugin_window = PluginWindowOf(window);
    if (!plugin_window.object)
        return true;
    if (auto* wait = static_cast<LastFrameWait*>(
            window->findChild<QObject*>(kWaitName, Qt::FindDirectChildrenOnly))) {
        if (!wait->over())
            return false;
        // Asked again by the wait's own `then`: the answer has come, or will not.
        LetFrameThreadGo(plugin_window);
        return true;
    }
    if (AwaitsAnswer(plugin_window)) {
        new LastFrameWait(window, std::move(then));
        return false;
    }
    LetFrameThreadGo(plugin_window);
    return true;
}

void AwaitLastFrame(QWidget* window) {
    const PluginWindow plugin_window = PluginWindowOf(window);
    if (!plugin_window.object)
        return;
    // The window draws nothing meanwhile: the program runs nothing. The plugin's frame
    // thread reads the answer by itself.
    const QDeadlineTimer deadline(kLongestWaitMs);
    while (AwaitsAnswer(plugin_window) && !deadline.hasExpired())
        QThread::msleep(1);
    LetFrameThreadGo(plugin_window);
}

}  // namespace rt::qt
