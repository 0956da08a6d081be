// The thread's one message loop, which also waits for the clock: MsgWaitForMultipleObjectsEx
// wakes on a window message or on the waitable timer, whichever comes first. A message
// box runs the same loop nested, so ticks keep being taken (and held by GameHost) under it.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "runtime/win32/clock.h"

namespace rt::win32 {

class MessageLoop {
public:
    // `woke` runs each time the clock's moment has come; `filter` sees each message
    // before it is dispatched and returns true when it has dealt with it, so that it must
    // not be dispatched.
    MessageLoop(const Clock& clock, std::function<void()> woke, std::function<bool(MSG&)> filter)
        : clock_(clock), woke_(std::move(woke)), filter_(std::move(filter)) {}

    // Runs until `done` holds (nothing returned) or WM_QUIT comes (its exit code). A
    // nested loop puts the WM_QUIT back, so that the loops around it end too.
    std::optional<int> Run(const std::function<bool()>& done);

private:
    const Clock& clock_;
    std::function<void()> woke_;
    std::function<bool(MSG&)> filter_;
    int depth_ = 0;
};

}  // namespace rt::win32
