/*
 * Passes events to handlers through Run, which refuses to nest, so one handler finishes before the
 * next begins. Ticks arriving during Modal are queued by timer id and replayed through Tick after
 * the handler returns. A std::exception from a handler stops delivery for good.
 */
#include "dispatcher.h"

#include <algorithm>

namespace rt {

template <typename Deliver>
void Dispatcher::Run(Deliver&& deliver) {
    if (stopped_ || closed_ || in_message_ || running_)
        return;
    running_ = true;
    try {
        deliver();
    } catch (const std::exception& error) {
        running_ = false;
        stopped_ = true;
        held_ticks_.clear();
        if (fatal_)
            fatal_(error);
        return;
    }
    // Cleared before the held ticks are replayed, since each goes through Run again and would
    // otherwise be refused and lost.
    running_ = false;
    if (handler_done_)
        handler_done_();
    DeliverHeldTicks();
}

void Dispatcher::DeliverHeldTicks() {
    while (!held_ticks_.empty() && !stopped_ && !in_message_) {
        const int id = held_ticks_.front();
        // Removed before delivery, because the nested Run drains this same queue and would deliver
        // the tick again.
        held_ticks_.erase(held_ticks_.begin());
        Tick(window_.control(id));
    }
}

void Dispatcher::Load() {
    Run([&] { window_.Raise(kFormId, Event::Load); });
}

void Dispatcher::Tick(const Control& timer) {
    if (stopped_ || closed_)
        return;
    if (in_message_) {
        if (std::find(held_ticks_.begin(), held_ticks_.end(), timer.id()) == held_ticks_.end()) {
            held_ticks_.push_back(timer.id());
        }
        return;
    }
    // A tick that was due when its timer was stopped is never delivered.
    if (!timer.Enabled())
        return;
    Run([&] { window_.Raise(timer.id(), Event::Timer); });
}

void Dispatcher::Click(int id) {
    Run([&] { window_.Raise(id, Event::Click); });
}

void Dispatcher::KeyDown(int key_code, int shift) {
    if (!window_.spec().key_preview)
        return;
    Run([&] { window_.RaiseKeyDown(Int16(key_code), Int16(shift)); });
}

void Dispatcher::ForgetHeldTick(const Control& timer) {
    std::erase(held_ticks_, timer.id());
}

void Dispatcher::Modal(const std::function<void()>& show) {
    in_message_ = true;
    try {
        show();
    } catch (...) {
        in_message_ = false;
        throw;
    }
    in_message_ = false;
}

}  // namespace rt
