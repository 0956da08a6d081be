// Twips in the page's CSS pixels, on the device pixel grid: an edge lies where the core's
// DevicePixels rounds it at the device pixel ratio, so that an element covers exactly the
// device pixels whose middles the core's TwipsAt finds inside its control.
#pragma once

#include "runtime/core/units.h"

namespace rt::web {

// A place in twips as CSS pixels, on the edge of a device pixel.
inline double CssPixels(double twips, double ratio) {
    return DevicePixels(twips, ratio) / ratio;
}

// An element's box in CSS pixels, each edge on the device pixel grid: its size is the
// distance between its rounded edges, not its own length rounded.
struct CssBox {
    double left, top, width, height;
};

inline CssBox CssBoxOf(double left, double top, double width, double height, double ratio) {
    const double x = CssPixels(left, ratio);
    const double y = CssPixels(top, ratio);
    return {x, y, CssPixels(left + width, ratio) - x, CssPixels(top + height, ratio) - y};
}

}  // namespace rt::web
