#include "game_host.h"

#include <algorithm>

#include "host_seam.h"
#include "key_rule.h"

namespace rt {

template <typename F>
auto GameHost::Deliver(F&& event) {
    ++delivering_;
    struct Done {
        GameHost& host;
        ~Done() {
            if (--host.delivering_ == 0)
                host.Present();
        }
    } done{*this};
    return event();
}

template <typename Handler>
void GameHost::Run(Handler&& handler) {
    if (blocked() || running_)
        return;
    running_ = true;
    try {
        handler();
    } catch (const std::exception& error) {
        running_ = false;
        stopped_ = true;
        held_ticks_.clear();
        DisarmAll();
        ShowFatal(error.what());
        return;
    }
    running_ = false;
    DeliverHeldTicks();
}

GameHost::GameHost(Random& random) : random_(random) {}

GameHost::~GameHost() {
    // The window's timers report to the host; they stop reporting before it goes.
    if (window_)
        window_->AttachClock(nullptr);
}

void GameHost::Attach(std::unique_ptr<Game> game) {
    game_ = std::move(game);
    window_ = &game_->window();
    Window& form = *window_;
    input_ = std::make_unique<Input>(form, static_cast<EventSink&>(*this));
    BuildWindow();
    form.AttachClock(this);
    Deliver([&] { Run([&] { form.Raise(kFormId, Event::Load); }); });
    if (stopped_)
        return;
    input_->Open();
    ShowWindow();
    Present();
}

void GameHost::DeliverHeldTicks() {
    while (!held_ticks_.empty() && !blocked()) {
        const int id = held_ticks_.front();
        held_ticks_.erase(held_ticks_.begin());
        TimerDue(id);
    }
}

InputResult GameHost::Press(float x, float y) {
    return Deliver([&] { return input_->Press(x, y); });
}

InputResult GameHost::Release(float x, float y) {
    return Deliver([&] { return input_->Release(x, y); });
}

InputResult GameHost::Click(float x, float y) {
    return Deliver([&] { return input_->Click(x, y); });
}

InputResult GameHost::Key(int key_code, int shift, bool repeat) {
    // The keys of the box's one button. They reach the window, not the box, when the
    // player has activated the window under the box; the box answers them all the same.
    if (in_message_ && !closed_ && AnswersMessageBox(key_code)) {
        CloseMessageBox();
        return InputResult::Taken;
    }
    return Deliver([&] { return input_->Key(key_code, shift, repeat); });
}

InputResult GameHost::OtherInput() {
    return input_->Other();  // acts on nothing, so there is nothing to present
}

void GameHost::WindowActivated() {
    if (in_message_ && !closed_)
        RecallMessageBox();
}

void GameHost::Woke() {
    const std::int64_t now = Now();
    // Each delivery may arm or disarm timers, the one delivered among them; the schedule
    // then says what is still due by the moment of this wake.
    for (int id; (id = schedule_.TakeDue(now)) >= 0;)
        TimerDue(id);
    WakeAtNext();
}

void GameHost::DeliverClick(int id) {
    Run([&] { window().Raise(id, Event::Click); });
}

void GameHost::PreviewKey(int key_code, int shift) {
    if (!window().spec().key_preview)
        return;
    Run([&] { window().RaiseKeyDown(Int16(key_code), Int16(shift)); });
}

void GameHost::TimerDue(int id) {
    if (stopped_ || closed_)
        return;
    if (in_message_) {
        // Ticks that fall due under the box come once, after it.
        if (std::find(held_ticks_.begin(), held_ticks_.end(), id) == held_ticks_.end())
            held_ticks_.push_back(id);
        return;
    }
    // A tick that was due when its timer was stopped is never delivered.
    if (!window().control(id).Enabled())
        return;
    Deliver([&] { Run([&] { window().Raise(id, Event::Timer); }); });
}

void GameHost::TimerStarted(const Control& timer) {
    // A tick held for the old count belongs to it.
    std::erase(held_ticks_, timer.id());
    if (timer.Interval() > 0) {
        schedule_.Arm(timer.id(), Now(), std::int64_t{timer.Interval()} * 1000);
    } else {
        schedule_.Disarm(timer.id());  // an interval of 0 never ticks
    }
    WakeAtNext();
}

void GameHost::TimerStopped(const Control& timer) {
    std::erase(held_ticks_, timer.id());
    schedule_.Disarm(timer.id());
    WakeAtNext();
}

void GameHost::DisarmAll() {
    schedule_.DisarmAll();
    WakeAtNext();
}

void GameHost::Close() {
    if (closed_)
        return;
    // Before anything else: no handler and no tick may run once the player has closed
    // the window, whatever was going on.
    closed_ = true;
    held_ticks_.clear();
    DisarmAll();
    if (in_message_)
        CloseMessageBox();
}

void GameHost::ShowMessage(std::string_view text) {
    // After the close there is no window to show a box over, and no player to close it.
    if (closed_)
        return;
    Present();  // the player sees the window as the handler has left it so far
    in_message_ = true;
    struct Done {
        bool& in_message;
        ~Done() { in_message = false; }
    } done{in_message_};
    RunMessageBox(text);
}

void GameHost::MessageShown(std::string_view text) {
    if (message_shown_)
        message_shown_(text);
}

void HostSeam::RaiseClick(GameHost& host, int id) {
    host.Deliver([&] { host.DeliverClick(id); });
}

void HostSeam::OnMessageShown(GameHost& host, std::function<void(std::string_view)> hook) {
    host.message_shown_ = std::move(hook);
}

}  // namespace rt
