// The X display that shows a nested compositor's whole screen, as a player sees it and
// as a player's input reaches it: its pixels, and keys through XTest,
// which the compositor takes as real input (with real serials) and passes to its
// clients. Kept apart from the Qt code: Xlib's macros (None, Bool, KeyPress) clash
// with Qt's names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

namespace wayland_test {

// XKB keycodes (evdev code + 8) of the keys the tests press.
inline constexpr unsigned kKeyReturn = 36;
inline constexpr unsigned kKeySpace = 65;

// The screen's pixels, row by row, each 0xRRGGBB.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

class Screen {
public:
    // A connection to the X display named `name` (GAMES_TEST_SCREEN).
    explicit Screen(const std::string& name);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Empty once connected with XTest, else what is missing.
    const std::string& error() const { return error_; }

    Pixels Grab() const;
    // The request has reached the X server when this returns.
    void Key(unsigned keycode, bool down);

private:
    _XDisplay* display_ = nullptr;
    std::string error_;
};

}  // namespace wayland_test
