// When a window's timers tick, on whatever clock the host reads. Each armed timer's ticks
// lie on a grid counted from the moment it was armed (start + k * interval), so a wake
// that comes a little late never moves the later ticks and a 60 s countdown of 600 ticks
// of 100 ms lasts 60 s. A tick whose moment passed while an earlier one waited is
// skipped, never caught up: a host that falls behind (a busy machine, a hidden browser
// tab) only makes the game slower. Between equal moments the timer armed first goes
// first. Pure, so that it is tested on a clock the test moves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

class TimerSchedule {
public:
    // Counts the timer afresh from `now`, whether it ran or not: its first tick falls due
    // one whole interval later. Times are in any one unit, the same for every call.
    void Arm(int id, std::int64_t now, std::int64_t interval);
    void Disarm(int id);
    void DisarmAll();
    bool armed(int id) const;

    // The moment the next tick of any timer falls due; none while no timer is armed.
    std::optional<std::int64_t> NextDue() const;

    // The timer whose tick is due at `now`, earliest first, or -1 when none is. Its next
    // target becomes the first point of its grid after `now`; the points in between are
    // skipped. Asked again with the same `now`, it names the next timer that is due.
    int TakeDue(std::int64_t now);

    // Ticks passed over since the timer was armed, for the benchmarks.
    std::int64_t skipped(int id) const;

private:
    struct Slot {
        bool armed = false;
        std::int64_t start = 0;
        std::int64_t interval = 1;
        std::int64_t next = 0;
        std::int64_t skipped = 0;
        std::uint64_t order = 0;  // when it was armed, for ties between equal targets
    };
    const Slot* Find(int id) const;

    std::vector<Slot> slots_;  // by timer id
    std::uint64_t next_order_ = 0;
};

}  // namespace rt
