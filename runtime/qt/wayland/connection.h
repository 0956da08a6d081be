// What the program reaches of Qt's Wayland connection to speak a protocol that Qt's
// Wayland plugin does not: the display, the seat and its latest input serial, a window's
// surface and toplevel, and the compositor's globals. Off Wayland every call gives null
// (or 0), so the callers fall back to what the platform does by itself.
//
// The program's own objects live on Qt's connection, beside Qt's. Their events (the few
// that the program listens to) go to a queue of the program's own, which only
// Roundtrip() reads, so no callback of the program's runs inside Qt's event dispatch.
#pragma once

#include <cstdint>

class QWindow;
struct wl_display;
struct wl_interface;
struct wl_proxy;
struct wl_seat;
struct wl_surface;
struct xdg_toplevel;

namespace rt::qt::wayland {

// Qt's connection to the compositor, or null when the program does not run on Wayland.
wl_display* Display();
// The seat of the keyboard and pointer, and the serial of its latest input event (a
// press, a release, a key, or the pointer entering a surface), as a compositor wants
// them for requests that a user's action must have prompted.
wl_seat* Seat();
std::uint32_t InputSerial();
// A shown window's surface and its xdg-shell toplevel; null while the window has none.
wl_surface* Surface(QWindow* window);
xdg_toplevel* Toplevel(QWindow* window);

// The compositor's global of this interface, bound at most at `version`, or null where
// the compositor offers none. Bound once on first use and kept until the application
// ends; its events are dropped.
wl_proxy* Global(const wl_interface& interface, std::uint32_t version);

// Puts an object's events on the program's own queue, and waits until the compositor
// has answered every request sent so far and their events on that queue have run.
void UseOwnQueue(wl_proxy* object);
void Roundtrip();

}  // namespace rt::qt::wayland
