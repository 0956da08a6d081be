/*
 * Keeps a control's live state and signals changes in two ways. Setters of shown properties raise
 * the revision, while timer setters notify the window and leave the revision alone. Repeating a
 * current value is ignored, except for positions and intervals. The spec is held by pointer and
 * must outlive the control.
 */
#include "control.h"

#include "window.h"

namespace rt {

Control::Control(Window& window, const ControlSpec& spec, int id)
    : window_(&window),
      spec_(&spec),
      id_(id),
      visible_(spec.visible),
      left_(spec.left),
      top_(spec.top),
      caption_(spec.caption),
      value_(spec.selected),
      enabled_(spec.enabled),
      interval_(spec.interval) {}

void Control::Changed() {
    ++revision_;
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    Changed();
}

void Control::SetLeft(float left) {
    left_ = left;
    Changed();
}

void Control::SetTop(float top) {
    top_ = top;
    Changed();
}

void Control::SetCaption(std::string caption) {
    if (caption_ == caption)
        return;
    caption_ = std::move(caption);
    Changed();
}

void Control::SetValue(bool value) {
    // Clearing a button does not select another, so a group can end up with none chosen.
    SetValueAlone(value);
    if (value)
        window_->ClearOtherOptions(*this);
}

void Control::SetValueAlone(bool value) {
    if (value_ == value)
        return;
    value_ = value;
    Changed();
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;  // enabling a running timer keeps its count
    // Stored before the window is told, so code reached from the notification already sees the new
    // state.
    enabled_ = enabled;
    if (enabled) {
        window_->TimerStarted(*this);
    } else {
        window_->TimerStopped(*this);
    }
}

void Control::SetInterval(int interval) {
    interval_ = interval;
    if (enabled_)
        window_->TimerStarted(*this);  // a running timer counts afresh
}

}  // namespace rt
