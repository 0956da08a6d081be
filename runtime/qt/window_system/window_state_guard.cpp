#include "runtime/qt/window_system/window_state_guard.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace rt::qt {

namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

// How long the window waits for the compositor's answer before it draws again anyway: a
// compositor that never answers (or a request that Qt never passed on, since it found
// the compositor's state already normal) must not leave the window frozen. KWin answers
// within a few milliseconds.
constexpr int kLongestHoldMs = 250;

// Watches the native window, which hears of every state the platform reports; the
// widget hears only of states that differ from the one it last asked for.
class StateGuard : public QObject {
public:
    explicit StateGuard(QWidget* window) : QObject(window), window_(window) {
        release_.setSingleShot(true);
        release_.setInterval(kLongestHoldMs);
        connect(&release_, &QTimer::timeout, this, &StateGuard::Release);
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange)
            return false;
        QWindow* native = window_->windowHandle();
        if (native->windowStates() & kLarger) {
            // The widget takes its state from the native window once this filter has
            // run, so the state is undone on the native window itself.
            native->setWindowStates(native->windowStates() & ~kLarger);
            window_->setUpdatesEnabled(false);
            release_.start();
        } else {
            Release();
        }
        return false;
    }

private:
    void Release() {
        release_.stop();
        window_->setUpdatesEnabled(true);
        window_->update();
    }

    QWidget* window_;
    QTimer release_;
};

}  // namespace

void KeepNormalState(QWidget* window) {
    new StateGuard(window);
}

}  // namespace rt::qt
