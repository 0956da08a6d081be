/*
 * Keeps one slot per timer id and finds due ticks by scanning them all. Arm lays out a slot's
 * grid, NextDue gives the earliest target, and TakeDue hands out one tick per call, moving that
 * slot past now, so repeated calls with the same now end in -1.
 */
#include "timer_schedule.h"

namespace rt {

const TimerSchedule::Slot* TimerSchedule::Find(int id) const {
    const auto at = static_cast<std::size_t>(id);
    return id >= 0 && at < slots_.size() ? &slots_[at] : nullptr;
}

void TimerSchedule::Arm(int id, std::int64_t now, std::int64_t interval) {
    const auto at = static_cast<std::size_t>(id);
    if (at >= slots_.size())
        slots_.resize(at + 1);
    Slot& slot = slots_[at];
    slot.armed = true;
    slot.start = now;
    // TakeDue divides by the interval and needs it to move next forward, so zero or less becomes
    // 1.
    slot.interval = interval > 0 ? interval : 1;
    slot.next = now + slot.interval;
    slot.skipped = 0;
    slot.order = next_order_++;
}

// Clears only the flag, so skipped keeps its count until the next Arm.
void TimerSchedule::Disarm(int id) {
    const auto at = static_cast<std::size_t>(id);
    if (id >= 0 && at < slots_.size())
        slots_[at].armed = false;
}

void TimerSchedule::DisarmAll() {
    for (Slot& slot : slots_)
        slot.armed = false;
}

bool TimerSchedule::armed(int id) const {
    const Slot* slot = Find(id);
    return slot && slot->armed;
}

std::int64_t TimerSchedule::skipped(int id) const {
    const Slot* slot = Find(id);
    return slot ? slot->skipped : 0;
}

std::optional<std::int64_t> TimerSchedule::NextDue() const {
    std::optional<std::int64_t> earliest;
    for (const Slot& slot : slots_) {
        if (slot.armed && (!earliest || slot.next < *earliest))
            earliest = slot.next;
    }
    return earliest;
}

int TimerSchedule::TakeDue(std::int64_t now) {
    Slot* due = nullptr;
    for (Slot& slot : slots_) {
        if (!slot.armed || slot.next > now)
            continue;
        if (!due || slot.next < due->next || (slot.next == due->next && slot.order < due->order))
            due = &slot;
    }
    if (!due)
        return -1;
    // The grid point after now: the tick due at `next` is delivered, the ones after it
    // that have also passed are not.
    const std::int64_t passed = (now - due->start) / due->interval;
    const std::int64_t following = due->start + (passed + 1) * due->interval;
    // With start 0, interval 100, next 100 and now 350, following is 400 and two ticks, 200 and
    // 300, count as skipped.
    due->skipped += (following - due->next) / due->interval - 1;
    due->next = following;
    return static_cast<int>(due - slots_.data());
}

}  // namespace rt
