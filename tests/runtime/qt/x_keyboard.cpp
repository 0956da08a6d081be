/*
 * Presses keys and reads keyboard state over a single X connection, which the constructor opens
 * and the destructor closes. A failed setup only fills error_, so a caller checks error() first:
 * the other methods need an open display_.
 */
#include "x_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace keyboard_test {

XKeyboard::XKeyboard() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        error_ = "cannot open the X display";
        return;
    }
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor))
        error_ = "the X server has no XTest extension";
}

XKeyboard::~XKeyboard() {
    if (display_)
        XCloseDisplay(display_);
}

void XKeyboard::Press(unsigned keycode) {
    XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
    // XSync flushes the request and waits until the server has processed it; False keeps any
    // queued events.
    XSync(display_, False);
}

void XKeyboard::Release(unsigned keycode) {
    XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
    XSync(display_, False);
}

bool XKeyboard::CapsLocked() const {
    XkbStateRec state;
    XkbGetState(display_, XkbUseCoreKbd, &state);
    return (state.locked_mods & LockMask) != 0;
}

void XKeyboard::UnlockCaps() {
    // The mask limits the change to Lock, so other locked modifiers such as Num Lock stay.
    XkbLockModifiers(display_, XkbUseCoreKbd, LockMask, 0);
    XSync(display_, False);
}

XKeyboard::Repeat XKeyboard::RepeatAt(unsigned keycode) const {
    XKeyboardState state;
    XGetKeyboardControl(display_, &state);
    // One bit per keycode, eight to a byte: keycode 38 is bit 6 of byte 4.
    const bool key_repeats = (state.auto_repeats[keycode / 8] >> (keycode % 8)) & 1;
    Repeat repeat{state.global_auto_repeat == AutoRepeatModeOn && key_repeats, 0, 0};
    XkbGetAutoRepeatRate(display_, XkbUseCoreKbd, &repeat.delay_ms, &repeat.interval_ms);
    return repeat;
}

}  // namespace keyboard_test
