/*
 * Sends the window-menu request once both the toplevel and the seat are at hand; true means that
 * it was sent, not that a menu opened.
 */
#include "runtime/qt/wayland/window_menu.h"

#include <wayland-client.h>
#include <QWindow>

#include "runtime/qt/wayland/connection.h"
#include "xdg-shell-client.h"

namespace rt::qt::wayland {

bool ShowWindowMenu(QWindow* window, QPoint at) {
    xdg_toplevel* toplevel = Toplevel(window);
    wl_seat* seat = Seat();
    if (!toplevel || !seat)
        return false;
    xdg_toplevel_show_window_menu(toplevel, seat, InputSerial(), at.x(), at.y());
    return true;
}

}  // namespace rt::qt::wayland
