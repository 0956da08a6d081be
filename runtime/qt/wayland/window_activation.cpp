#include "runtime/qt/wayland/window_activation.h"

#include <wayland-client.h>
#include <QGuiApplication>
#include <QWindow>
#include <string>

#include "runtime/qt/wayland/connection.h"
#include "xdg-activation-v1-client.h"

namespace rt::qt::wayland {

namespace {

void OnTokenDone(void* data, xdg_activation_token_v1*, const char* token) {
    *static_cast<std::string*>(data) = token;
}

const xdg_activation_token_v1_listener kTokenListener = {OnTokenDone};

// The token for an activation prompted by the latest input to `source`; empty when the
// compositor gave none.
std::string RequestToken(xdg_activation_v1* activation, QWindow* source) {
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    std::string token;
    UseOwnQueue(reinterpret_cast<wl_proxy*>(request));
    xdg_activation_token_v1_add_listener(request, &kTokenListener, &token);
    if (wl_seat* seat = Seat())
        xdg_activation_token_v1_set_serial(request, InputSerial(), seat);
    if (wl_surface* surface = Surface(source))
        xdg_activation_token_v1_set_surface(request, surface);
    QString app_id = QGuiApplication::desktopFileName();
    app_id.remove(QLatin1String(".desktop"));
    if (!app_id.isEmpty())
        xdg_activation_token_v1_set_app_id(request, app_id.toUtf8().constData());
    xdg_activation_token_v1_commit(request);
    // mutter and KWin answer the commit at once, so the token is there once the
    // compositor has answered all that was sent before.
    Roundtrip();
    xdg_activation_token_v1_destroy(request);
    return token;
}

}  // namespace

void ActivateWindow(QWindow* target, QWindow* prompted_by) {
    if (!Display()) {
        target->requestActivate();
        return;
    }
    auto* activation = reinterpret_cast<xdg_activation_v1*>(Global(xdg_activation_v1_interface, 1));
    wl_surface* surface = Surface(target);
    if (!activation || !surface)
        return;
    const std::string token = RequestToken(activation, prompted_by);
    if (!token.empty())
        xdg_activation_v1_activate(activation, token.c_str(), surface);
}

}  // namespace rt::qt::wayland
