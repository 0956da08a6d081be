/*
 * Opens one Xlib connection at construction, copies the root window's pixels through it on
 * request, sends key events over it, and closes it at destruction. The error text has to be
 * checked before anything else is called, because grabbing and key events use the connection
 * without testing it.
 */
#include "support/qt/nested_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace wayland_test {

Screen::Screen(const std::string& name) {
    display_ = XOpenDisplay(name.c_str());
    if (!display_) {
        error_ = "cannot open the X display " + name;
        return;
    }
    int event_base, error_base, major, minor;
    // The connection stays open on this path, and the destructor closes it.
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor))
        error_ = "the X server has no XTest extension";
}

Screen::~Screen() {
    if (display_)
        XCloseDisplay(display_);
}

Pixels Screen::Grab() const {
    const Window root = DefaultRootWindow(display_);
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, root, &attributes);
    XImage* image = XGetImage(display_, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    Pixels pixels;
    if (!image)
        return pixels;
    pixels.width = attributes.width;
    pixels.height = attributes.height;
    pixels.rgb.reserve(static_cast<std::size_t>(pixels.width * pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x)
            pixels.rgb.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xffffff));
    }
    XDestroyImage(image);
    return pixels;
}

void Screen::Key(unsigned keycode, bool down) {
    XTestFakeKeyEvent(display_, keycode, down ? True : False, CurrentTime);
    // XTestFakeKeyEvent may leave the request in Xlib's output buffer; XSync sends it and waits
    // until the server has processed it.
    XSync(display_, False);
}

}  // namespace wayland_test
