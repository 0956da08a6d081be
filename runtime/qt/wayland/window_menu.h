// Opens the compositor's window menu (move, minimise, always on top, close...) for a
// window whose title bar the program draws itself, as a right click on any other title
// bar does. xdg-shell's show_window_menu wants the seat and the serial of the press
// that asked for it; Qt's Wayland plugin hands both out, but has no call of its own for
// the request outside its decoration plugins.
#pragma once

#include <QPoint>

class QWindow;

namespace rt::qt::wayland {

// `at` is where the press was, in the window's coordinates. Returns false where there
// is no compositor to ask (X11, where the window manager draws the title bar anyway) or
// no seat.
bool ShowWindowMenu(QWindow* window, QPoint at);

}  // namespace rt::qt::wayland
