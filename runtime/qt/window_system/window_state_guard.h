// Keeps a fixed-size window in its normal state: a request to maximise it or to fill the
// screen, from the compositor or the window manager by any route (a menu, a key, a
// script), is undone, and the window stays where it was, at its size, with its title bar.
//
// Undoing the state is not enough on its own under KWin, which applies a state that the
// client has acknowledged only with the next frame the client commits. Qt acknowledges
// every configure at once and commits a frame whenever it has something to draw. When
// it drew one between acknowledging full screen and the compositor's answer to the undo
// (a pointer landing on the window as KWin's menu closes was enough), KWin applied full
// screen, moved the window to 0,0 without its title bar, and kept it so until yet another
// frame came. So the window draws nothing between a request for a larger state and the
// compositor's answer to the undo (that answer is a report of the normal state), and
// draws a whole frame after every report, so that the last acknowledged state is the
// one that applies.
#pragma once

class QWidget;

namespace rt::qt {

// From now on, for as long as `window` lives. The window must have its native window.
void KeepNormalState(QWidget* window);

}  // namespace rt::qt
