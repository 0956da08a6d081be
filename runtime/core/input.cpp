/*
 * Decides what mouse and keyboard input does to a window: where the focus goes and which clicks
 * are delivered. Press remembers what it hit and Release compares its own hit with that, while Key
 * lets the preview handler run before it acts on the focused control. Both paths end in Activate,
 * which hands the click to the sink.
 */
#include "input.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "key_codes.h"

namespace rt {

void Input::Open() {
    focus_ = window_.FirstFocus();
}

// focus_ keeps its control while that is hidden, so MoveFocus can still go on from its place.
// kFormId is tested first because control(-1) would throw.
int Input::focus() const {
    if (focus_ == kFormId || !window_.control(focus_).Visible())
        return kFormId;
    return focus_;
}

InputResult Input::Press(float x, float y) {
    if (sink_.Blocked()) {
        // With the press forgotten, a release that arrives after the block ends makes no click.
        press_down_ = false;
        return InputResult::Dropped;
    }
    pressed_ = window_.HitTest(x, y);
    press_down_ = true;
    if (pressed_ != kFormId && CanTakeFocus(window_.control(pressed_).kind()))
        focus_ = pressed_;
    return InputResult::Passed;
}

InputResult Input::Release(float x, float y) {
    if (sink_.Blocked()) {
        press_down_ = false;
        return InputResult::Dropped;
    }
    if (!press_down_)
        return InputResult::Passed;
    press_down_ = false;
    const WindowSpec& spec = window_.spec();
    // HitTest gives kFormId outside the window too, so without this test a press on the bare
    // window released outside would click it.
    const bool inside = x >= 0 && y >= 0 && x < spec.width && y < spec.height;
    if (inside && window_.HitTest(x, y) == pressed_)
        Activate(pressed_);
    return InputResult::Passed;
}

InputResult Input::Click(float x, float y) {
    if (Press(x, y) == InputResult::Dropped)
        return InputResult::Dropped;
    return Release(x, y);
}

InputResult Input::Other() const {
    return sink_.Blocked() ? InputResult::Dropped : InputResult::Passed;
}

void Input::Activate(int id) {
    // Selected before the click goes out, so the handler already sees the new choice.
    if (id != kFormId && window_.control(id).kind() == ControlKind::OptionButton)
        window_.control(id).SetValue(true);
    sink_.DeliverClick(id);
}

InputResult Input::Key(int key_code, int shift, bool repeat) {
    if (sink_.Blocked())
        return InputResult::Dropped;
    sink_.PreviewKey(key_code, shift);
    if (sink_.Blocked())
        return InputResult::Taken;  // the handler showed a message or failed
    if (key_code == kKeyTab) {
        MoveFocus((shift & kShiftBit) == 0);
        return InputResult::Taken;
    }
    // Read after the preview, since its handler may have hidden the focused control.
    const int id = focus();
    if (id == kFormId)
        return InputResult::Passed;
    switch (window_.control(id).kind()) {
        case ControlKind::CommandButton:
            // A held key presses a button once.
            if ((key_code == kKeySpace || key_code == kKeyEnter) && !repeat) {
                Activate(id);
                return InputResult::Taken;
            }
            break;
        case ControlKind::OptionButton:
            if (key_code == kKeySpace && !repeat) {
                Activate(id);
                return InputResult::Taken;
            }
            if (key_code == kKeyUp || key_code == kKeyLeft) {
                MoveInGroup(-1);
                return InputResult::Taken;
            }
            if (key_code == kKeyDown || key_code == kKeyRight) {
                MoveInGroup(+1);
                return InputResult::Taken;
            }
            break;
        default:
            break;
    }
    return InputResult::Passed;
}

bool Input::IsTabStop(const Control& c) const {
    // Of a group of option buttons only the selected one is a stop.
    return c.Visible() && c.spec().tab_stop && (c.kind() != ControlKind::OptionButton || c.Value());
}

void Input::MoveFocus(bool forward) {
    std::vector<int> order = window_.TabOrder();
    if (order.empty())
        return;
    if (!forward)
        std::reverse(order.begin(), order.end());
    // From the focused control (hidden or not) on to the next stop, wrapping round.
    const auto here = std::find(order.begin(), order.end(), focus_);
    // With the order 4, 7, 9 and the focus on 9, start is 2 and step 1 gives index 3 % 3 = 0,
    // control 4. A focus not in the order starts at the last index, so the first entry is tried
    // first. If no stop is found, focus_ stays.
    const std::size_t start =
        here == order.end() ? order.size() - 1 : static_cast<std::size_t>(here - order.begin());
    for (std::size_t step = 1; step <= order.size(); ++step) {
        const int id = order[(start + step) % order.size()];
        if (IsTabStop(window_.control(id))) {
            focus_ = id;
            return;
        }
    }
}

void Input::MoveInGroup(int step) {
    std::vector<int> group;
    for (int id : window_.TabOrder()) {
        const Control& c = window_.control(id);
        if (c.kind() == ControlKind::OptionButton && c.Visible())
            group.push_back(id);
    }
    const auto here = std::find(group.begin(), group.end(), focus_);
    if (here == group.end())
        return;
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    // Adding n keeps the dividend from going negative: in a group of 3, one step back from index 0
    // gives (0 - 1 + 3) % 3 = 2.
    const std::ptrdiff_t next = ((here - group.begin()) + step + n) % n;
    focus_ = group[static_cast<std::size_t>(next)];
    Activate(focus_);
}

}  // namespace rt
