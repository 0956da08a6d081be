// The Qt host's clock: a monotonic clock and one precise single-shot QTimer set to the
// moment the core's schedule names, so that ticks land on each timer's grid as they do
// on every host. What a tick does, and when it is held or dropped, the GameHost decides.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

namespace rt::qt {

class Clock : public QObject {
    Q_OBJECT
public:
    // `woke` is called each time a moment asked for by WakeAt has come.
    explicit Clock(std::function<void()> woke);

    // Microseconds since the clock was made.
    std::int64_t Now() const { return elapsed_.nsecsElapsed() / 1000; }
    void WakeAt(std::optional<std::int64_t> due);
    // The one QTimer behind every wake, for tests that watch when the clock wakes.
    const QTimer* timer() const { return &timer_; }

private:
    QElapsedTimer elapsed_;
    QTimer timer_;
};

}  // namespace rt::qt
