// The two pictures the player hits: the groundhog and the king, a groundhog
// with a crown.
#pragma once

#include <QImage>
#include <QSize>

namespace picturegen {

// Sizes in logical pixels, the sizes at which the game shows them.
inline constexpr QSize kMoleSize(50, 59);
inline constexpr QSize kKingSize(75, 88);

// Each draws its picture at `pixel_ratio` device pixels per logical pixel
// (1 or 2); every ratio shows the same picture.
QImage MakeMole(int pixel_ratio);
QImage MakeKing(int pixel_ratio);

}  // namespace picturegen
