// The program icon that both games share.
#pragma once

#include <QImage>

namespace picturegen {

// A blank window with a light-blue title bar, turned slightly away from the
// viewer, casting a soft grey shadow, on a transparent background; `size` x `size`.
// Every icon file draws it with this: the PNGs of the Linux desktop and each image of
// the Windows .ico.
QImage MakeIcon(int size);

}  // namespace picturegen
