/*
 * Catches the window manager's close message for one window among the raw xcb events, before Qt
 * handles them. The constructor looks up the two atoms that mark such a message and installs the
 * filter on the application; nativeEventFilter compares client messages with them and calls
 * on_close_ on a match. Without an X11 connection the filter is not installed and the atoms stay
 * 0.
 */
#include "close_request.h"

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace rt::qt {

namespace {

std::uint32_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return 0;
    const std::uint32_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

CloseRequestWatch::CloseRequestWatch(const QWidget& window, std::function<void()> on_close)
    : on_close_(std::move(on_close)) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    window_ = static_cast<std::uint32_t>(window.winId());
    protocols_atom_ = Atom(x11->connection(), "WM_PROTOCOLS");
    delete_atom_ = Atom(x11->connection(), "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseRequestWatch::~CloseRequestWatch() {
    // The instance is null once the application object is gone, and then there is nothing to
    // remove the filter from.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CloseRequestWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || delete_atom_ == 0)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event that another client sent, as a window manager does, so it is
    // masked off: 161 & 0x7f gives 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->window != window_ || client->type != protocols_atom_ || client->format != 32 ||
        client->data.data32[0] != delete_atom_) {
        return false;
    }
    on_close_();
    return true;
}

}  // namespace rt::qt
