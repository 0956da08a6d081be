// The window's colours as CSS colours: a system colour by the CSS name of its meaning, any
// other as #rrggbb.
#pragma once

#include "runtime/core/control_spec.h"

namespace rt::web {

// The text of a CSS colour, NUL-terminated: the longest is "CanvasText".
struct CssColourText {
    char text[12];
};

CssColourText CssColour(const Colour& colour);

// Whether the control is drawn in a colour of the game's own, not the system's: its
// element keeps its colours where the browser forces the player's palette on the page.
bool HasOwnColour(const ControlSpec& spec);

}  // namespace rt::web
