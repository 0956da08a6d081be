#include "headless_host.h"

#include <algorithm>

namespace rt {

namespace {
constexpr int kSpace = 32;
constexpr int kEnter = 13;
}  // namespace

HeadlessHost::~HeadlessHost() {
    // The window goes first, so no timer reports to a host that is half gone.
    if (game_)
        game_->window().AttachClock(nullptr);
}

void HeadlessHost::Attach(std::unique_ptr<Game> game) {
    game_ = std::move(game);
    Window& window = game_->window();
    timers_.assign(window.controls().size(), TimerState{});
    dispatcher_ = std::make_unique<Dispatcher>(window);
    dispatcher_->OnFatal([this](const std::exception& e) { fatal_error_ = e.what(); });
    window.AttachClock(this);
    dispatcher_->Load();
    focus_ = window.FirstFocus();
}

void HeadlessHost::TimerStarted(const Control& timer) {
    TimerState& t = timers_[static_cast<std::size_t>(timer.id())];
    t.due = timer.Interval() > 0 ? now_ + timer.Interval() : -1;  // interval 0 never ticks
    t.order = next_order_++;
    dispatcher_->ForgetHeldTick(timer);
}

void HeadlessHost::TimerStopped(const Control& timer) {
    timers_[static_cast<std::size_t>(timer.id())].due = -1;
    dispatcher_->ForgetHeldTick(timer);
}

void HeadlessHost::Advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    while (!dispatcher_->stopped()) {
        TimerState* next = nullptr;
        for (TimerState& t : timers_) {
            if (t.due >= 0 && t.due <= target &&
                (!next || t.due < next->due || (t.due == next->due && t.order < next->order))) {
                next = &t;
            }
        }
        if (!next)
            break;
        now_ = next->due;
        const int id = static_cast<int>(next - timers_.data());
        // Re-armed before delivery, as a real timer is; the handler may restart it.
        next->due += window().control(id).Interval();
        dispatcher_->Tick(window().control(id));
    }
    now_ = std::max(now_, target);
}

void HeadlessHost::ClickAt(float x, float y) {
    if (dispatcher_->in_message() || dispatcher_->stopped())
        return;
    const int id = window().HitTest(x, y);
    if (id != kFormId) {
        Control& c = window().control(id);
        if (CanTakeFocus(c.kind()))
            focus_ = id;
        if (c.kind() == ControlKind::OptionButton)
            c.SetValue(true);
    }
    dispatcher_->Click(id);
}

void HeadlessHost::ClickOn(std::string_view name) {
    const Control& c = window()[name];
    ClickAt(c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
}

void HeadlessHost::KeyDown(int key_code, int shift) {
    if (dispatcher_->in_message() || dispatcher_->stopped())
        return;
    dispatcher_->KeyDown(key_code, shift);
    const int id = focus();
    if (id != kFormId && window().control(id).kind() == ControlKind::CommandButton &&
        (key_code == kSpace || key_code == kEnter)) {
        dispatcher_->Click(id);
    }
}

int HeadlessHost::focus() const {
    if (focus_ == kFormId || !game_->window().control(focus_).Visible())
        return kFormId;
    return focus_;
}

void HeadlessHost::ShowMessage(std::string_view text) {
    messages_.emplace_back(text);
    dispatcher_->Modal([&] {
        if (while_up_)
            while_up_(text);
    });
}

}  // namespace rt
