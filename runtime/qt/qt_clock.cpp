#include "runtime/qt/qt_clock.h"

namespace rt::qt {

QtClock::QtClock(const Window& window, std::function<void(int)> due)
    : timers_(window.controls().size(), nullptr) {
    for (const Control& c : window.controls()) {
        if (c.kind() != ControlKind::Timer)
            continue;
        auto* timer = new QTimer(this);
        // A coarse timer fires anywhere within 5 % of its interval and snaps to others'.
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [due, id = c.id()] { due(id); });
        timers_[static_cast<std::size_t>(c.id())] = timer;
    }
}

void QtClock::Arm(const Control& timer) {
    // start() on a running QTimer counts afresh from now.
    timers_[static_cast<std::size_t>(timer.id())]->start(timer.Interval());
}

void QtClock::Disarm(const Control& timer) {
    timers_[static_cast<std::size_t>(timer.id())]->stop();
}

}  // namespace rt::qt
