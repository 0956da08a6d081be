/*
 * Asks the compositor to open its own menu for a window at a given point, returning false when the
 * toplevel or seat is missing.
 */
#include "window_menu.h"

#include <wayland-client.h>
#include <QWindow>

#include "wayland_native.h"
#include "xdg-shell-client.h"

namespace rt::qt {

bool ShowWindowMenu(QWindow* window, QPoint at) {
    xdg_toplevel* toplevel = wayland::Toplevel(window);
    wl_seat* seat = wayland::Seat();
    if (!toplevel || !seat)
        return false;
    xdg_toplevel_show_window_menu(toplevel, seat, wayland::InputSerial(), at.x(), at.y());
    return true;
}

}  // namespace rt::qt
