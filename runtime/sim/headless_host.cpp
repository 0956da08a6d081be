/*
 * Runs timers on a virtual clock, with one slot per control indexed by id: arming sets a due time,
 * and Advance delivers the ticks up to its target.
 */
#include "runtime/sim/headless_host.h"

#include <algorithm>

namespace rt {

void HeadlessHost::BuildWindow() {
    timers_.assign(window().controls().size(), TimerState{});
}

void HeadlessHost::ArmTimer(const Control& timer) {
    TimerState& t = timers_[static_cast<std::size_t>(timer.id())];
    t.due = now_ + timer.Interval();
    t.order = next_order_++;
}

void HeadlessHost::DisarmTimer(const Control& timer) {
    timers_[static_cast<std::size_t>(timer.id())].due = -1;
}

void HeadlessHost::Advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    while (!stopped()) {
        TimerState* next = nullptr;
        for (TimerState& t : timers_) {
            // Timers due at the same moment go in the order they were armed.
            if (t.due >= 0 && t.due <= target &&
                (!next || t.due < next->due || (t.due == next->due && t.order < next->order))) {
                next = &t;
            }
        }
        if (!next)
            break;
        // The handler sees the tick's own time: a 100 ms timer armed at 0 fires at 100 and 200
        // during Advance(250).
        now_ = next->due;
        const int id = static_cast<int>(next - timers_.data());
        // Re-armed before delivery, as a real timer is; the handler may restart it.
        next->due += window().control(id).Interval();
        TimerDue(id);
    }
    // A handler may itself have advanced past the target, and the clock must not go back.
    now_ = std::max(now_, target);
}

void HeadlessHost::ClickOn(std::string_view name) {
    const Control& c = window()[name];
    ClickAt(c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
}

void HeadlessHost::RunMessageBox(std::string_view text) {
    messages_.emplace_back(text);
    MessageShown(text);
}

}  // namespace rt
