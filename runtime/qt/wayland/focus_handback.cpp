#include "runtime/qt/wayland/focus_handback.h"

#include <wayland-client.h>
#include <QWindow>

#include "runtime/qt/wayland/connection.h"
#include "runtime/qt/wayland/window_activation.h"

namespace rt::qt::wayland {

void HandFocusBack(QWindow* closing, QWindow* to) {
    ActivateWindow(to, closing);
    // A commit without a buffer unmaps an xdg-shell toplevel; Qt destroys the toplevel
    // and the surface when the window hides, right after, before anything repaints.
    if (wl_surface* surface = Surface(closing)) {
        wl_surface_attach(surface, nullptr, 0, 0);
        wl_surface_commit(surface);
    }
}

}  // namespace rt::qt::wayland
