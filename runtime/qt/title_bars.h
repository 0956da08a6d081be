// Who draws the windows' title bars. The window system does on X11 and on Wayland
// compositors that decorate their clients (xdg-decoration: sway, KDE). Other Wayland
// compositors (weston, GNOME's mutter) leave title bars to the client, and Qt's own
// decoration offers minimise and maximise on fixed-size windows and cannot be told
// otherwise; there the program draws its own title bar instead.
#pragma once

namespace rt::qt {

// Called before the application object exists: asks a Wayland compositor, if there is
// one, whether it decorates windows, and turns Qt's own decoration off if it does not.
void ChooseTitleBars();

// After the application object exists: whether this program's windows carry a title bar
// that the program draws.
bool DrawsOwnTitleBars();

}  // namespace rt::qt
