// The scale of runtime/core/units.h at a window's dots per inch: device pixels per pixel
// at 96 dpi, so 1.25 at 120 dpi and 2 at 192.
#pragma once

#include "runtime/core/units.h"

namespace rt::win32 {

inline double ScaleAt(unsigned dpi) {
    return static_cast<double>(dpi) / kBaseDpi;
}

}  // namespace rt::win32
