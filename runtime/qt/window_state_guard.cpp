#include "window_state_guard.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace rt::qt {

namespace {

// Watches the native window, which hears of every state the platform reports; the
// widget hears only of states that differ from the one it last asked for.
class StateGuard : public QObject {
public:
    explicit StateGuard(QWidget* window) : QObject(window), window_(window) {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            // The widget takes its state from the native window once this filter has
            // run, so the state is undone on the native window itself.
            constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;
            QWindow* native = window_->windowHandle();
            if (native->windowStates() & kLarger)
                native->setWindowStates(native->windowStates() & ~kLarger);
            window_->update();
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void KeepNormalState(QWidget* window) {
    new StateGuard(window);
}

}  // namespace rt::qt
