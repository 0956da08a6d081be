// One live control: its designed properties plus the ones handlers change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "control_spec.h"

namespace rt {

class Window;

class Control {
public:
    Control(Window& window, const ControlSpec& spec, int id);

    const ControlSpec& spec() const { return *spec_; }
    std::string_view name() const { return spec_->name; }
    ControlKind kind() const { return spec_->kind; }
    int id() const { return id_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    float Left() const { return left_; }
    float Top() const { return top_; }
    void SetLeft(float left);
    void SetTop(float top);
    float Width() const { return spec_->width; }
    float Height() const { return spec_->height; }

    // Caption and Text are one property: the words a control shows.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const std::string& Text() const { return caption_; }
    void SetText(std::string text) { SetCaption(std::move(text)); }

    // Option buttons: selecting one clears the rest of its group.
    bool Value() const { return value_; }
    void SetValue(bool value);

    // Timers: see Window's TimerListener for how starting and stopping reach the host.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    // Rises with every change of a shown property, so views can skip unchanged controls.
    std::uint64_t revision() const { return revision_; }

private:
    friend class Window;
    void Changed();
    void SetValueAlone(bool value);

    Window* window_;
    const ControlSpec* spec_;
    int id_;
    bool visible_;
    float left_, top_;
    std::string caption_;
    bool value_;
    bool enabled_;
    int interval_;
    std::uint64_t revision_ = 0;
};

}  // namespace rt
