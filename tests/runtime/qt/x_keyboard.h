// Keys pressed by their place on the keyboard, as a real keyboard presses them: XTest
// events on the X server's XKB keycodes, which the server's active layout then types.
// Kept apart from the Qt code: Xlib's macros (KeyPress, None, Bool) clash with Qt's names.
#pragma once

#include <string>

struct _XDisplay;

namespace keyboard_test {

// XKB keycodes (evdev code + 8) of the places the tests press.
inline constexpr unsigned kPlaceQ = 24;
inline constexpr unsigned kPlaceA = 38;
inline constexpr unsigned kPlaceD = 40;
inline constexpr unsigned kPlaceShiftLeft = 50;
inline constexpr unsigned kPlaceSpace = 65;
inline constexpr unsigned kPlaceCapsLock = 66;

class XKeyboard {
public:
    // A connection of its own to the display in DISPLAY.
    XKeyboard();
    ~XKeyboard();
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    // Empty once connected with XTest, else what is missing.
    const std::string& error() const { return error_; }

    // Each request has reached the server when these return.
    void Press(unsigned keycode);
    void Release(unsigned keycode);

    bool CapsLocked() const;
    void UnlockCaps();

    // Whether the server repeats a held key at this place, after how long and how often.
    struct Repeat {
        bool on;
        unsigned delay_ms;
        unsigned interval_ms;
    };
    Repeat RepeatAt(unsigned keycode) const;

private:
    _XDisplay* display_ = nullptr;
    std::string error_;
};

}  // namespace keyboard_test
