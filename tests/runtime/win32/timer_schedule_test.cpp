// The Windows host's timer schedule on a clock the test moves: targets counted from the
// start, late wakes that do not delay the later ticks, and late ticks skipped.
#include "runtime/win32/timer_schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using rt::win32::TimerSchedule;

// Wakes at each moment in turn and records the moments at which a tick was taken.
std::vector<std::int64_t> TicksAt(TimerSchedule& schedule, const std::vector<std::int64_t>& wakes) {
    std::vector<std::int64_t> ticks;
    for (std::int64_t now : wakes) {
        if (schedule.TakeDue(now))
            ticks.push_back(now);
    }
    return ticks;
}

struct Case {
    const char* what;
    std::int64_t interval;
    std::vector<std::int64_t> wakes;
    std::vector<std::int64_t> ticks;
    std::int64_t next;
};

TEST(TimerSchedule, TicksFallDueOnTheGridFromTheStart) {
    const Case cases[] = {
        {"no tick before one full interval", 100, {1, 99}, {}, 100},
        {"the first tick one interval after the start", 100, {99, 100, 101}, {100}, 200},
        {"a late wake does not move the next target", 100, {103, 199, 200}, {103, 200}, 300},
        {"a tick that has passed is skipped, not caught up",
         100,
         {350, 351, 399, 400},
         {350, 400},
         500},
        {"a wake long after skips many and takes one", 15, {1000}, {1000}, 1005},
        {"a wake exactly on a later target takes it once", 100, {300, 300}, {300}, 400},
    };
    for (const Case& c : cases) {
        TimerSchedule schedule;
        schedule.Start(0, c.interval);
        EXPECT_EQ(TicksAt(schedule, c.wakes), c.ticks) << c.what;
        EXPECT_EQ(schedule.next(), c.next) << c.what;
    }
}

TEST(TimerSchedule, SkippedTicksAreCounted) {
    TimerSchedule schedule;
    schedule.Start(0, 100);
    ASSERT_TRUE(schedule.TakeDue(350));  // 100 taken late; 200 and 300 passed by
    EXPECT_EQ(schedule.skipped(), 2);
}

TEST(TimerSchedule, StartingAgainCountsAfreshFromThen) {
    TimerSchedule schedule;
    schedule.Start(0, 100);
    ASSERT_TRUE(schedule.TakeDue(100));
    schedule.Start(150, 100);
    EXPECT_FALSE(schedule.TakeDue(200));
    EXPECT_TRUE(schedule.TakeDue(250));
    EXPECT_EQ(schedule.next(), 350);
}

TEST(TimerSchedule, StoppedTakesNothing) {
    TimerSchedule schedule;
    schedule.Start(0, 100);
    schedule.Stop();
    EXPECT_FALSE(schedule.TakeDue(1000));
    EXPECT_FALSE(schedule.running());
}

// A 100 ms countdown of 600 ticks, woken up to 15 ms late every time (as a system tick
// of 15.625 ms would wake it), still ends within one wake's lateness of 60 s: the
// lateness never adds up. A timer re-armed from each wake, as SetTimer is, would drift
// by the sum of the lateness.
TEST(TimerSchedule, LateWakesDoNotAddUpOverAGame) {
    TimerSchedule schedule;
    schedule.Start(0, 100);
    std::int64_t now = 0;
    int ticks = 0;
    std::int64_t lateness = 0;
    while (ticks < 600) {
        lateness = (lateness + 7) % 16;  // 0 to 15 ms, in a fixed pattern
        now = schedule.next() + lateness;
        if (schedule.TakeDue(now))
            ++ticks;
    }
    EXPECT_LE(now, 60'000 + 15);
    EXPECT_EQ(schedule.skipped(), 0);
}

}  // namespace
