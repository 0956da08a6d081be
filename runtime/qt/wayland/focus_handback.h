// Hands the keyboard focus back to a window as another of the program's windows (a
// dialog) closes, so that the player can go on with the keyboard at once.
//
// Compositors differ in what they do by themselves when the focused surface goes:
// mutter and KWin focus the dialog's parent; weston 10 fades the surface out and, when
// it goes after the fade, focuses nothing. So, while the closing window still holds the
// focus, the parent is asked for (xdg_activation_v1, where offered), and the closing
// window's surface is taken off the screen at once, before Qt's plugin destroys it:
// weston then focuses the window below straight away.
#pragma once

class QWindow;

namespace rt::qt::wayland {

// Call it just before `closing` hides; `to` must be shown.
void HandFocusBack(QWindow* closing, QWindow* to);

}  // namespace rt::qt::wayland
