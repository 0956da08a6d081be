// The clock of the Windows host: every timer control's schedule, and one high-resolution
// waitable timer set to the earliest target among them, which the message loop waits on
// beside the window messages. Windows' SetTimer rounds every interval up to the system
// tick (15.625 ms by default), which would make a 100 ms countdown tick every 109 ms;
// a high-resolution waitable timer wakes within a fraction of a millisecond. Where the
// system has none (before Windows 10 1803), an ordinary waitable timer with the system
// tick raised to 1 ms (timeBeginPeriod) stands in.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "timer_schedule.h"

namespace rt::win32 {

class WaitableClock {
public:
    // `due` delivers one tick of the timer control with that id.
    explicit WaitableClock(std::function<void(int id)> due);
    ~WaitableClock();
    WaitableClock(const WaitableClock&) = delete;
    WaitableClock& operator=(const WaitableClock&) = delete;

    void Arm(int id, int interval_ms);
    void Disarm(int id);

    // The handle the message loop waits on; it is signalled when a target has come.
    HANDLE handle() const { return timer_; }
    bool high_resolution() const { return high_resolution_; }

    // Delivers every tick that is due now, earliest target first, then sets the
    // waitable timer to the next target. Safe to call at any time and from within a
    // delivered tick (a message box's own loop calls it too).
    void DeliverDue();

    // Now on the performance counter, in 100 ns units (the waitable timer's unit).
    static std::int64_t Now();

private:
    struct Slot {
        TimerSchedule schedule;
        std::uint64_t armed_order = 0;  // ties between equal targets go to the earlier armed
    };
    void SetNextWake();

    std::function<void(int)> due_;
    std::vector<Slot> slots_;  // by control id
    std::uint64_t next_order_ = 0;
    HANDLE timer_ = nullptr;
    bool high_resolution_ = false;
    HMODULE multimedia_ = nullptr;  // winmm, loaded only for timeBeginPeriod
    bool raised_period_ = false;
};

}  // namespace rt::win32
