// Where something of one colour lies on a screen read off the X server (screen.h).
#pragma once

#include <QColor>
#include <QRect>
#include <algorithm>

#include "support/qt/nested_screen.h"

namespace wayland_test {

// The rectangle spanned by the rows of the screen in which at least `per_row` pixels
// have the colour: a title bar or a window's body, with the odd stray pixel of the same
// colour elsewhere left out. Empty where there is none.
inline QRect Covered(const Pixels& pixels, QRgb colour, int per_row) {
    const std::uint32_t wanted = colour & 0xffffff;
    QRect covered;
    for (int y = 0; y < pixels.height; ++y) {
        int count = 0, left = pixels.width, right = -1;
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.at(x, y) == wanted) {
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (count >= per_row)
            covered |= QRect(left, y, right - left + 1, 1);
    }
    return covered;
}

// The pixels of the colour within `area`, as the smallest rectangle holding them all.
inline QRect Bounds(const Pixels& pixels, QRgb colour, const QRect& area) {
    const std::uint32_t wanted = colour & 0xffffff;
    QRect bounds;
    const QRect inside = area & QRect(0, 0, pixels.width, pixels.height);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (pixels.at(x, y) == wanted)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace wayland_test
