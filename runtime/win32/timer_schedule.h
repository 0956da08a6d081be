// When one timer's ticks fall due, on any clock: its targets lie on a grid counted from
// the moment it was started (start + k * interval), so waking a little late never moves
// the later ticks; a tick whose moment has passed while an earlier one waited is skipped,
// never caught up. Pure, so that it is tested on a clock the test controls.
#pragma once

#include <cstdint>

namespace rt::win32 {

class TimerSchedule {
public:
    // Counts afresh from `now`: the first tick is due one full interval later.
    void Start(std::int64_t now, std::int64_t interval);
    void Stop() { running_ = false; }
    bool running() const { return running_; }

    // The moment the next tick falls due; only while running.
    std::int64_t next() const { return next_; }

    // Whether a tick is due at `now`. If so, the next target becomes the first point of
    // the grid after `now`, and any points in between are skipped.
    bool TakeDue(std::int64_t now);

    // Ticks passed over by TakeDue since the start, for the benchmarks.
    std::int64_t skipped() const { return skipped_; }

private:
    bool running_ = false;
    std::int64_t start_ = 0;
    std::int64_t interval_ = 1;
    std::int64_t next_ = 0;
    std::int64_t skipped_ = 0;
};

}  // namespace rt::win32
