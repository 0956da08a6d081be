/*
 * Keeps a window's controls in a vector where a control's id is its index, and its handlers in one
 * flat table addressed by id and event. Game code binds handlers by name; Raise and RaiseKeyDown
 * run them by id or key. Hit tests and focus orders are worked out afresh on each call, so they
 * follow the controls' current properties. Timer reports pass through to the attached clock.
 */
#include "window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

// Load, Click and Timer have a slot for the window and each control; KeyDown has one
// handler of its own.
constexpr int kSlotsPerSource = 3;

bool TakesClicks(const Control& c) {
    return c.Visible() && c.kind() != ControlKind::Shape && c.kind() != ControlKind::Timer;
}

// The right and bottom edges are outside: with Left 100 and Width 50, x = 100 hits and x = 150
// does not, so adjoining controls share no point.
bool Contains(const Control& c, float x, float y) {
    return x >= c.Left() && x < c.Left() + c.Width() && y >= c.Top() && y < c.Top() + c.Height();
}

}  // namespace

// Only a reference to the spec is kept, so the spec must outlive the window.
Window::Window(const WindowSpec& spec)
    : spec_(spec), handlers_((spec.controls.size() + 1) * kSlotsPerSource) {
    controls_.reserve(spec.controls.size());  // never grows again: controls are held by reference
    for (const ControlSpec& c : spec.controls) {
        controls_.emplace_back(*this, c, static_cast<int>(controls_.size()));
    }
}

int Window::IdOf(std::string_view name) const {
    if (name == spec_.name)
        return kFormId;
    for (const Control& c : controls_) {
        if (c.name() == name)
            return c.id();
    }
    throw std::logic_error("no control named " + std::string(name));
}

Control& Window::operator[](std::string_view name) {
    const int id = IdOf(name);
    if (id == kFormId)
        throw std::logic_error("the window is not a control");
    return control(id);
}

const Control& Window::operator[](std::string_view name) const {
    return const_cast<Window&>(*this)[name];
}

// The window's id of -1 takes slots 0 to 2 and control 0 takes 3 to 5; Click on control 2 is 3 * 3
// + 1 = 10. This relies on Load, Click and Timer being the first three events; KeyDown, as 3,
// would land in the next source's slots.
std::size_t Window::Slot(int id, Event event) const {
    if (event == Event::KeyDown)
        throw std::logic_error("KeyDown has a handler of its own");
    return static_cast<std::size_t>((id + 1) * kSlotsPerSource + static_cast<int>(event));
}

void Window::On(std::string_view source, Event event, Handler handler) {
    handlers_[Slot(IdOf(source), event)] = std::move(handler);
}

void Window::OnKeyDown(std::string_view source, KeyHandler handler) {
    if (IdOf(source) != kFormId)
        throw std::logic_error("only the window takes KeyDown: " + std::string(source));
    key_handler_ = std::move(handler);
}

bool Window::Handles(int id, Event event) const {
    if (event == Event::KeyDown)
        return id == kFormId && key_handler_ != nullptr;
    return handlers_[Slot(id, event)] != nullptr;
}

void Window::Raise(int id, Event event) const {
    if (const Handler& handler = handlers_[Slot(id, event)])
        handler();
}

void Window::RaiseKeyDown(Int16 key_code, Int16 shift) const {
    if (key_handler_)
        key_handler_(key_code, shift);
}

// Windowed controls come before the rest, and within each group the earlier created is in front.
// Hidden controls are listed too; HitTest skips them.
std::vector<int> Window::FrontToBack() const {
    std::vector<int> order;
    for (bool windowed : {true, false}) {
        for (const Control& c : controls_) {
            if (c.kind() != ControlKind::Timer && IsWindowed(c.kind()) == windowed) {
                order.push_back(c.id());
            }
        }
    }
    return order;
}

int Window::HitTest(float x, float y) const {
    for (int id : FrontToBack()) {
        const Control& c = control(id);
        if (TakesClicks(c) && Contains(c, x, y))
            return id;
    }
    return kFormId;
}

// Hidden controls stay in the list, so callers check visibility themselves; a negative tab index
// keeps a control out.
std::vector<int> Window::TabOrder() const {
    std::vector<int> order;
    for (const Control& c : controls_) {
        if (CanTakeFocus(c.kind()) && c.spec().tab_index >= 0)
            order.push_back(c.id());
    }
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return control(a).spec().tab_index < control(b).spec().tab_index;
    });
    return order;
}

int Window::FirstFocus() const {
    for (int id : TabOrder()) {
        if (control(id).Visible())
            return id;
    }
    return kFormId;
}

// Timer reports made before a clock is attached are dropped, so the timers enabled by now are
// reported here. A null clock detaches.
void Window::AttachClock(TimerListener* clock) {
    clock_ = clock;
    for (const Control& c : controls_) {
        if (c.kind() == ControlKind::Timer && c.Enabled() && clock_)
            clock_->TimerStarted(c);
    }
}

void Window::TimerStarted(const Control& timer) {
    if (clock_)
        clock_->TimerStarted(timer);
}

void Window::TimerStopped(const Control& timer) {
    if (clock_)
        clock_->TimerStopped(timer);
}

// All option buttons of the window count as one group.
void Window::ClearOtherOptions(const Control& selected) {
    for (Control& c : controls_) {
        if (c.kind() == ControlKind::OptionButton && c.id() != selected.id())
            c.SetValueAlone(false);
    }
}

}  // namespace rt
