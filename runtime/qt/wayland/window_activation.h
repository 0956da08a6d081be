// Gives a window the keyboard focus and brings it into view, restoring it if it was
// minimised, as a user's action on another of the program's windows asks for.
//
// On Wayland a client cannot take the focus: it asks the compositor through
// xdg_activation_v1, with a token that carries the seat, the serial of the user's latest
// input and the surface that received it, and the compositor weighs the request (mutter
// grants it only when that input went to that surface; KWin also when the token names
// the program that owns the window). Where the compositor offers no such protocol
// (weston 10) nothing can be done. On X11 the window manager is asked as usual.
#pragma once

class QWindow;

namespace rt::qt::wayland {

// `prompted_by` is the program's window that received the input which prompts the
// request; it must still be shown.
void ActivateWindow(QWindow* target, QWindow* prompted_by);

}  // namespace rt::qt::wayland
