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

}  // namespace rt::web
