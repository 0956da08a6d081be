// Colour arithmetic and blurring shared by the pictures and the icons.
#pragma once

#include <QColor>
#include <QImage>

namespace picturegen {

double Clamp01(double v);

// Rounds to the nearest channel value in 0..255.
int ToByte(double v);

// Linear blend of every channel, alpha included: `t` = 0 gives a, 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);

// Box blur of every channel, repeated `passes` times (approaching a Gaussian).
// Works on 32-bit formats; edges are clamped.
QImage BoxBlur(const QImage& source, int radius, int passes);

}  // namespace picturegen
