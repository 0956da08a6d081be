// The timers' schedule on a clock the test moves: targets counted from each timer's start,
// late wakes that do not delay the later ticks, late ticks skipped, and the order between
// timers due at once. Every host's clock wakes by this schedule.
#include "runtime/core/timer_schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

using rt::TimerSchedule;

// Wakes at each moment in turn and records (moment, timer) for every tick taken.
std::vector<std::pair<std::int64_t, int>> TicksAt(TimerSchedule& schedule,
                                                  const std::vector<std::int64_t>& wakes) {
    std::vector<std::pair<std::int64_t, int>> ticks;
    for (std::int64_t now : wakes) {
        for (int id; (id = schedule.TakeDue(now)) >= 0;)
            ticks.emplace_back(now, id);
    }
    return ticks;
}

TEST(TimerScheduleTest, TicksFallDueOnTheGridFromTheStart) {
    const struct {
        const char* what;
        std::int64_t interval;
        std::vector<std::int64_t> wakes;
        std::vector<std::int64_t> ticks;
        std::int64_t next;
        std::int64_t skipped;
    } cases[] = {
        {"no tick before one full interval", 100, {1, 99}, {}, 100, 0},
        {"the first tick one interval after the start", 100, {99, 100, 101}, {100}, 200, 0},
        {"a late wake does not move the next target", 100, {103, 199, 200}, {103, 200}, 300, 0},
        {"a tick that has passed is skipped, not caught up",
         100,
         {350, 351, 399, 400},
         {350, 400},
         500,
         2},
        {"a wake long after skips many and takes one", 15, {1000}, {1000}, 1005, 65},
        {"a wake exactly on a later target takes it once", 100, {300, 300}, {300}, 400, 2},
    };
    for (const auto& c : cases) {
        TimerSchedule schedule;
        schedule.Arm(3, 0, c.interval);
        std::vector<std::int64_t> moments;
        for (const auto& [at, id] : TicksAt(schedule, c.wakes)) {
            moments.push_back(at);
            EXPECT_EQ(id, 3) << c.what;
        }
        EXPECT_EQ(moments, c.ticks) << c.what;
        EXPECT_EQ(schedule.NextDue(), std::optional<std::int64_t>(c.next)) << c.what;
        EXPECT_EQ(schedule.skipped(3), c.skipped) << c.what;
    }
}

TEST(TimerScheduleTest, ArmingAndDisarmingChangeWhatIsDue) {
    TimerSchedule schedule;
    EXPECT_EQ(schedule.NextDue(), std::nullopt) << "nothing armed";
    schedule.Arm(0, 0, 100);
    ASSERT_EQ(schedule.TakeDue(100), 0);
    schedule.Arm(0, 150, 100);  // armed again: counts afresh from then
    EXPECT_EQ(schedule.TakeDue(200), -1);
    EXPECT_EQ(schedule.TakeDue(250), 0);
    EXPECT_EQ(schedule.NextDue(), std::optional<std::int64_t>(350));
    schedule.Disarm(0);
    EXPECT_EQ(schedule.TakeDue(10'000), -1) << "a disarmed timer takes nothing";
    EXPECT_EQ(schedule.NextDue(), std::nullopt);
    schedule.Arm(0, 0, 0);
    EXPECT_EQ(schedule.NextDue(), std::optional<std::int64_t>(1)) << "an interval below 1 is 1";
    schedule.Arm(1, 0, 50);
    schedule.DisarmAll();
    EXPECT_FALSE(schedule.armed(0) || schedule.armed(1));
    EXPECT_EQ(schedule.TakeDue(-5), -1) << "an unknown or disarmed id is never due";
    schedule.Disarm(42);  // never armed: nothing happens
}

TEST(TimerScheduleTest, TimersDueTogetherGoEarliestTargetFirstThenEarliestArmed) {
    TimerSchedule schedule;
    schedule.Arm(5, 0, 100);  // due at 100
    schedule.Arm(2, 0, 100);  // due at 100 too, armed after 5
    schedule.Arm(7, 10, 80);  // due at 90
    const std::vector<std::pair<std::int64_t, int>> expected = {{100, 7}, {100, 5}, {100, 2}};
    EXPECT_EQ(TicksAt(schedule, {100}), expected);
}

// A 100 ms countdown of 600 ticks, woken up to 15 ms late every time (as a system tick of
// 15.625 ms would wake it), still ends within one wake's lateness of 60 s: the lateness
// never adds up. A timer re-armed from each wake would drift by the sum of the lateness.
TEST(TimerScheduleTest, LateWakesDoNotAddUpOverAGame) {
    TimerSchedule schedule;
    schedule.Arm(0, 0, 100);
    std::int64_t now = 0;
    int ticks = 0;
    std::int64_t lateness = 0;
    while (ticks < 600) {
        lateness = (lateness + 7) % 16;  // 0 to 15 ms, in a fixed pattern
        now = *schedule.NextDue() + lateness;
        if (schedule.TakeDue(now) == 0)
            ++ticks;
    }
    EXPECT_LE(now, 60'000 + 15);
    EXPECT_EQ(schedule.skipped(0), 0);
}

}  // namespace
