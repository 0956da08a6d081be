// How the program meets the desktop it starts on: which window system it talks to, and
// who draws its windows' title bars.
//
// In a Wayland session the program is a native Wayland client, also on GNOME, where Qt
// would otherwise choose XWayland: there, on a screen of twice the density, the window
// is drawn at the old density and enlarged, blurring text and pictures alike.
//
// The window system draws the title bars on X11 and on Wayland compositors that decorate
// their clients (xdg-decoration: sway, KDE). Other Wayland compositors (weston, GNOME's
// mutter) leave title bars to the client, and Qt's own decoration offers minimise and
// maximise on fixed-size windows and cannot be told otherwise; there the program draws
// its own title bar instead.
#pragma once

namespace rt::qt {

// Called before the application object exists. Picks Wayland where the session is one
// (unless QT_QPA_PLATFORM says otherwise; X11 remains the fallback), asks the compositor
// whether it decorates windows, and turns Qt's own decoration off if it does not. On
// X11 the window's pixels go to the server in the requests, not through shared memory.
void ChoosePlatform();

// After the application object exists: whether this program's windows carry a title bar
// that the program draws.
bool DrawsOwnTitleBars();

}  // namespace rt::qt
