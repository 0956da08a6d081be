// Short ways to write the controls of the small windows that tests of the runtime build.
// Places and sizes are in twips; names and captions are views, so they must outlive the
// window (string literals do).
#pragma once

#include <string_view>

#include "runtime/core/control_spec.h"

namespace test_support {

// A command button captioned with its name, at `tab_index` in the tab order.
constexpr rt::ControlSpec Button(std::string_view name, float left, float top, float width,
                                 float height, int tab_index) {
    return {.name = name,
            .kind = rt::ControlKind::CommandButton,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tab_index = tab_index,
            .caption = name};
}

// An option button captioned with its name; all of a window's option buttons are one group.
constexpr rt::ControlSpec Option(std::string_view name, float left, float top, float width,
                                 float height, int tab_index, bool selected) {
    return {.name = name,
            .kind = rt::ControlKind::OptionButton,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tab_index = tab_index,
            .caption = name,
            .selected = selected};
}

// An opaque label captioned with its name.
constexpr rt::ControlSpec Label(std::string_view name, float left, float top, float width,
                                float height) {
    return {.name = name,
            .kind = rt::ControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = name};
}

// A text box that shows its name.
constexpr rt::ControlSpec TextBox(std::string_view name, float left, float top, float width,
                                  float height) {
    return {.name = name,
            .kind = rt::ControlKind::TextBox,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = name};
}

// A picture box with no picture.
constexpr rt::ControlSpec Picture(std::string_view name, float left, float top, float width,
                                  float height) {
    return {.name = name,
            .kind = rt::ControlKind::PictureBox,
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

constexpr rt::ControlSpec Shape(std::string_view name, float left, float top, float width,
                                float height, rt::ShapeKind shape = rt::ShapeKind::Rectangle) {
    return {.name = name,
            .kind = rt::ControlKind::Shape,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .shape = shape};
}

// A timer of `interval` milliseconds, stopped unless `enabled`.
constexpr rt::ControlSpec Timer(std::string_view name, int interval, bool enabled = false) {
    return {.name = name, .kind = rt::ControlKind::Timer, .enabled = enabled, .interval = interval};
}

constexpr rt::ControlSpec Hidden(rt::ControlSpec control) {
    control.visible = false;
    return control;
}

// A label through which the window shows around its letters.
constexpr rt::ControlSpec Transparent(rt::ControlSpec label) {
    label.transparent = true;
    return label;
}

}  // namespace test_support
