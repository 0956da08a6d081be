/*
 * Times the first drawing in new top-level X windows, using the DAMAGE extension over one xcb
 * connection. The constructor subscribes to window creation on the root; NextFirstPaint then
 * attaches a damage object to each new top-level window not created by the window manager, and
 * returns when a damage event arrives. Reset drops those objects and empties the event queue, so
 * it belongs between one watched program and the next.
 */
#include "paint_watch.h"

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace startup_bench {

namespace {

// The window that the running window manager announces on the root (EWMH), or 0.
xcb_window_t ManagerWindow(xcb_connection_t* x, xcb_window_t root) {
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return 0;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        x, xcb_get_property(x, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t window = 0;
    // Without the property the value length is 0, and the result stays 0.
    if (property && xcb_get_property_value_length(property) == 4)
        std::memcpy(&window, xcb_get_property_value(property), sizeof window);
    std::free(property);
    std::free(atom);
    return window;
}

}  // namespace

PaintWatch::PaintWatch(const std::string& display) {
    x_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(x_))
        throw std::runtime_error("cannot connect to " + display);
    const xcb_setup_t* setup = xcb_get_setup(x_);
    root_ = xcb_setup_roots_iterator(setup).data->root;
    id_mask_ = setup->resource_id_mask;
    // Ids made by one client differ only in the mask bits, so clearing them leaves the client's
    // base: with mask 0x1fffff, window 0x600003 gives 0x600000.
    manager_base_ = ManagerWindow(x_, root_) & ~id_mask_;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    damage_event_ = damage->first_event;
    // DAMAGE requires a client to negotiate the version before its other requests; the reply
    // itself is not needed.
    std::free(xcb_damage_query_version_reply(
        x_, xcb_damage_query_version(x_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x_);
}

PaintWatch::~PaintWatch() {
    xcb_disconnect(x_);
}

bool PaintWatch::FromWindowManager(xcb_window_t window) const {
    // A base of 0 means no manager was found, and then no window counts as the manager's.
    return manager_base_ != 0 && (window & ~id_mask_) == manager_base_;
}

void PaintWatch::Reset() {
    for (xcb_damage_damage_t damage : damages_)
        xcb_damage_destroy(x_, damage);  // an error if its window has gone: ignored below
    damages_.clear();
    // A round trip, so that every event of the last program is in the queue.
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_))
        std::free(event);
}

// The time returned is when the event was read here, not a server timestamp; nullopt means timeout
// or a lost connection.
std::optional<Clock::time_point> PaintWatch::NextFirstPaint(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    pollfd readable{.fd = xcb_get_file_descriptor(x_), .events = POLLIN, .revents = 0};
    while (true) {
        // The queue is checked before poll because xcb may already hold events it has read, for
        // which the socket would not wake.
        xcb_generic_event_t* event = xcb_poll_for_event(x_);
        if (!event) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(x_))
                return std::nullopt;
            // The cast to milliseconds rounds down, so 3.7 ms left waits 4, not 3.
            poll(&readable, 1, static_cast<int>(left.count()) + 1);
            continue;
        }
        const auto seen = Clock::now();
        // The top bit only marks events sent by another client.
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            // A new top-level window of the program: its first drawing is reported from
            // now on. The program needs several round trips to the server before it can
            // draw, so none is missed.
            if (created->parent == root_ && !FromWindowManager(created->window)) {
                const xcb_damage_damage_t damage = xcb_generate_id(x_);
                xcb_damage_create(x_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x_);
                damages_.push_back(damage);
            }
        }
        std::free(event);
        if (type == damage_event_ + XCB_DAMAGE_NOTIFY)
            return seen;
    }
}

}  // namespace startup_bench
