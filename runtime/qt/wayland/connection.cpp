#include "runtime/qt/wayland/connection.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace rt::qt::wayland {

namespace {

struct Offer {
    std::string interface;
    std::uint32_t name;
    std::uint32_t version;
};

struct Bound {
    const wl_interface* interface;
    wl_proxy* object;  // null where the compositor offers no such global
};

// The program's side of Qt's connection: its own queue, the globals that the
// compositor announced when the program first asked, and those it bound since.
struct Connection {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_registry* registry = nullptr;
    std::vector<Offer> offers;
    std::vector<Bound> bound;

    bool Offers(const char* interface) const {
        return std::any_of(offers.begin(), offers.end(),
                           [&](const Offer& o) { return o.interface == interface; });
    }
};

Connection* connection = nullptr;

void OnGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    static_cast<Connection*>(data)->offers.push_back({interface, name, version});
}

void OnGlobalRemove(void* data, wl_registry*, std::uint32_t name) {
    auto& offers = static_cast<Connection*>(data)->offers;
    std::erase_if(offers, [&](const Offer& o) { return o.name == name; });
}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// Qt destroys its connection when the application object goes; the program's objects
// go just before, in the application's post routines.
void Release() {
    if (!connection)
        return;
    for (const Bound& b : connection->bound) {
        if (b.object)
            wl_proxy_destroy(b.object);
    }
    wl_registry_destroy(connection->registry);
    wl_event_queue_destroy(connection->queue);
    delete connection;
    connection = nullptr;
}

QPlatformNativeInterface* Native() {
    return QGuiApplication::platformNativeInterface();
}

Connection* Connect() {
    if (connection)
        return connection;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !Native())
        return nullptr;
    auto* display = static_cast<wl_display*>(Native()->nativeResourceForIntegration("wl_display"));
    if (!display)
        return nullptr;
    connection = new Connection;
    connection->display = display;
    connection->queue = wl_display_create_queue(display);
    // A registry made through a wrapper of the display is born on the program's queue,
    // so Qt's dispatch never sees its announcements.
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), connection->queue);
    connection->registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_registry_add_listener(connection->registry, &kRegistryListener, connection);
    wl_display_roundtrip_queue(display, connection->queue);
    qAddPostRoutine(Release);
    return connection;
}

}  // namespace

wl_display* Display() {
    Connection* c = Connect();
    return c ? c->display : nullptr;
}

wl_seat* Seat() {
    // Qt's plugin assumes a seat when asked for one: ask only where the compositor has one.
    Connection* c = Connect();
    if (!c || !c->Offers("wl_seat"))
        return nullptr;
    return static_cast<wl_seat*>(Native()->nativeResourceForIntegration("wl_seat"));
}

std::uint32_t InputSerial() {
    if (!Seat())
        return 0;
    const auto serial =
        reinterpret_cast<quintptr>(Native()->nativeResourceForIntegration("serial"));
    return static_cast<std::uint32_t>(serial);
}

wl_surface* Surface(QWindow* window) {
    if (!Connect() || !window || !window->handle())
        return nullptr;
    return static_cast<wl_surface*>(Native()->nativeResourceForWindow("surface", window));
}

xdg_toplevel* Toplevel(QWindow* window) {
    if (!Connect() || !window || !window->handle())
        return nullptr;
    return static_cast<xdg_toplevel*>(Native()->nativeResourceForWindow("xdg_toplevel", window));
}

wl_proxy* Global(const wl_interface& interface, std::uint32_t version) {
    Connection* c = Connect();
    if (!c)
        return nullptr;
    for (const Bound& b : c->bound) {
        if (b.interface == &interface)
            return b.object;
    }
    wl_proxy* object = nullptr;
    for (const Offer& o : c->offers) {
        if (o.interface == interface.name) {
            object = static_cast<wl_proxy*>(
                wl_registry_bind(c->registry, o.name, &interface, std::min(version, o.version)));
            break;
        }
    }
    c->bound.push_back({&interface, object});
    return object;
}

void UseOwnQueue(wl_proxy* object) {
    if (Connection* c = Connect())
        wl_proxy_set_queue(object, c->queue);
}

void Roundtrip() {
    if (Connection* c = Connect())
        wl_display_roundtrip_queue(c->display, c->queue);
}

}  // namespace rt::qt::wayland
