// The Windows host's clock: the performance counter, and one high-resolution waitable
// timer set to the moment the core's schedule names, which the message loop waits on
// beside the window messages. Windows' SetTimer rounds every interval up to the system
// tick (15.625 ms by default), which would make a 100 ms countdown tick every 109 ms;
// a high-resolution waitable timer wakes within a fraction of a millisecond. Where the
// system has none (before Windows 10 1803), an ordinary waitable timer with the system
// tick raised to 1 ms (timeBeginPeriod) stands in. What a wake delivers, the GameHost
// decides.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace rt::win32 {

class Clock {
public:
    Clock();
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Microseconds on the performance counter.
    std::int64_t Now() const;
    // Signals handle() at the moment `due` comes (at once if it has passed), in place of
    // any moment set before; with none, never.
    void WakeAt(std::optional<std::int64_t> due);

    // The handle the message loop waits on.
    HANDLE handle() const { return timer_; }
    bool high_resolution() const { return high_resolution_; }

private:
    HANDLE timer_ = nullptr;
    bool high_resolution_ = false;
    HMODULE multimedia_ = nullptr;  // winmm, loaded only for timeBeginPeriod
    bool raised_period_ = false;
};

}  // namespace rt::win32
