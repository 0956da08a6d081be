#include "runtime/qt/window_system/platform_choice.h"

#include <wayland-client.h>
#include <QGuiApplication>
#include <cstring>

namespace rt::qt {

namespace {

bool compositor_leaves_title_bars = false;

void OnGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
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
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    compositor_leaves_title_bars = !CompositorDecorates(display);
    wl_display_disconnect(display);
    if (compositor_leaves_title_bars)
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

bool DrawsOwnTitleBars() {
    return compositor_leaves_title_bars && QGuiApplication::platformName().startsWith("wayland");
}

}  // namespace rt::qt
