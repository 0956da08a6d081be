// The program icon that both games share.
#pragma once

#include <QImage>

namespace picturegen {

// A blank window with a light-blue title bar, turned slightly away from the
// viewer, casting a grey shadow, on a transparent background; `size` x `size`.
//
// `palette` selects the variant for the 16-colour and monochrome images: flat
// colours, an opaque shadow and a dark title-bar line, every colour close to
// one of the 16-colour palette's.
QImage MakeIcon(int size, bool palette);

}  // namespace picturegen
