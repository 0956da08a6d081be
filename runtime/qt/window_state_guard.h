// Keeps a fixed-size window in its normal state: a request to maximise it or to fill the
// screen, from the compositor or the window manager by any route (a menu, a key, a
// script), is undone, and the window stays at its size with its title bar.
//
// Undoing is not enough on its own under KWin. Qt acknowledges each configure that the
// compositor sends and commits a frame only when it has something to draw, while KWin
// applies an acknowledged state only with the next committed frame. When the window
// drew a frame after accepting full screen (a pointer landing on it as a menu closes is
// enough), KWin applied full screen and then waited, with the window at 0,0 and no title
// bar, for a frame that would carry the acknowledged return to normal. So every state
// change the platform reports is followed by a frame of the whole window.
#pragma once

class QWidget;

namespace rt::qt {

// From now on, for as long as `window` lives. The window must have its native window.
void KeepNormalState(QWidget* window);

}  // namespace rt::qt
