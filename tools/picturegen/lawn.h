// The mole game's background picture: a mown lawn.
#pragma once

#include <QImage>

namespace picturegen {

// The lawn's size in logical pixels, the size at which the game shows it.
inline constexpr int kLawnWidth = 700;
inline constexpr int kLawnHeight = 525;

// The part of the lawn that the game's window shows, its client area, in logical pixels:
// the rest lies beyond the window's right and bottom edges.
inline constexpr int kLawnSeenWidth = 684;
inline constexpr int kLawnSeenHeight = 420;

// Draws the lawn at `pixel_ratio` device pixels per logical pixel (1 or 2), so
// the image is kLawnWidth x kLawnHeight times that. Every ratio draws the same
// blades at the same places; a higher one resolves them finer.
QImage MakeLawn(int pixel_ratio);

}  // namespace picturegen
