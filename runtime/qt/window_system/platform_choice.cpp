#include "runtime/qt/window_system/platform_choice.h"

#include <wayland-client.h>
#include <QGuiApplication>
#include <cstring>

#include "runtime/qt/wayland/connection.h"

namespace rt::qt {

namespace {

bool compositor_leaves_title_bars = false;
// Where the compositor handed its connection over, its globals are read on Qt's own
// connection once that exists, before the first window is made.
bool ask_on_qts_connection = false;

constexpr const char* kDecorationManager = "zxdg_decoration_manager_v1";

void DrawOwnTitleBars() {
    compositor_leaves_title_bars = true;
    // Read when Qt makes its first window's decoration.
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

void OnGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, kDecorationManager) == 0)
        *static_cast<bool*>(data) = true;
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kListener = {OnGlobal, OnGlobalRemove};

// Whether the compositor that WAYLAND_DISPLAY names offers server-side decorations.
// A connection of its own, closed again at once: the globals are all it needs.
bool CompositorDecorates(wl_display* display) {
    bool decorates = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &decorates);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    return decorates;
}

}  // namespace

void ChoosePlatform() {
    // On X11, Qt hands the window's pixels to the server through shared memory, and
    // before it paints again over pixels that it sent that way it makes a round trip to
    // the server, which may not have read them yet. The text box's blinking caret is
    // painted over the same pixels twice a second, so every blink woke the program three
    // times (its thread for the timer and for the reply, Qt's X11 reader for the reply)
    // instead of once. Without shared memory the pixels travel in the request itself and
    // the next paint waits for nothing; the regions painted here are small, and the
    // start-up time measured the same either way.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        // A compositor (or a launcher) has made the connection and handed it over: one
        // socket, which Qt must find untouched. A probe would take it (libwayland clears
        // the variable and the disconnect closes the socket), and a probe on a copy of
        // it would leave its registry in the compositor's record of this client, where
        // Qt's first objects then take the same ids. The compositor that started the
        // program is the one to show it on, not an X server.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "wayland");
        ask_on_qts_connection = true;
        return;
    }
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    const bool decorates = CompositorDecorates(display);
    wl_display_disconnect(display);
    if (!decorates)
        DrawOwnTitleBars();
}

bool DrawsOwnTitleBars() {
    if (!QGuiApplication::platformName().startsWith("wayland"))
        return false;
    if (ask_on_qts_connection) {
        ask_on_qts_connection = false;
        if (!wayland::Offers(kDecorationManager))
            DrawOwnTitleBars();
    }
    return compositor_leaves_title_bars;
}

}  // namespace rt::qt
