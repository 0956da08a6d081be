// The window's colours as CSS colours: a system colour by the CSS name of its meaning, any
// other as #rrggbb.
#pragma once

#include <string>

#include "runtime/core/control_spec.h"

namespace rt::web {

std::string CssColour(const Colour& colour);

}  // namespace rt::web
