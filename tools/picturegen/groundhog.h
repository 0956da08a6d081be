// The groundhog that both mole pictures show, and the blurred backdrop behind it.
#pragma once

#include <QImage>
#include <QRectF>
#include <cstdint>

namespace picturegen {

// An out-of-focus grey-green backdrop of w x h pixels. The noise is laid out
// in fractions of the size, so any size shows the same backdrop.
QImage MakeBackdrop(int w, int h, std::uint32_t seed);

// Draws an upright groundhog seen from the front, head and upper body, into
// `box` on the canvas. The design is laid out on a 100 x 118 grid that is
// scaled to the box; the body runs out of the box's lower edge. A
// `pixel_ratio` above 1 adds fine hairs to the outline that a 1x picture
// could not resolve.
void DrawGroundhog(QImage& canvas, const QRectF& box, std::uint32_t seed, int pixel_ratio);

}  // namespace picturegen
