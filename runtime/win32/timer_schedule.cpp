#include "timer_schedule.h"

namespace rt::win32 {

void TimerSchedule::Start(std::int64_t now, std::int64_t interval) {
    running_ = true;
    start_ = now;
    interval_ = interval > 0 ? interval : 1;
    next_ = now + interval_;
    skipped_ = 0;
}

bool TimerSchedule::TakeDue(std::int64_t now) {
    if (!running_ || now < next_)
        return false;
    // The grid point after now: the tick due at next_ is delivered, the ones after it
    // that have also passed are not.
    const std::int64_t passed = (now - start_) / interval_;
    const std::int64_t following = start_ + (passed + 1) * interval_;
    skipped_ += (following - next_) / interval_ - 1;
    next_ = following;
    return true;
}

}  // namespace rt::win32
