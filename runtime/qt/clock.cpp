#include "runtime/qt/clock.h"

namespace rt::qt {

Clock::Clock(std::function<void()> woke) {
    elapsed_.start();
    // A coarse timer fires anywhere within 5 % of its interval and snaps to others'; a
    // precise one holds its millisecond.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, std::move(woke));
}

void Clock::WakeAt(std::optional<std::int64_t> due) {
    if (!due) {
        timer_.stop();
        return;
    }
    // QTimer counts whole milliseconds: rounded up, so that the wake never comes before
    // the tick is due and finds nothing to deliver.
    const std::int64_t wait_us = std::max<std::int64_t>(*due - Now(), 0);
    timer_.start(static_cast<int>((wait_us + 999) / 1000));
}

}  // namespace rt::qt
