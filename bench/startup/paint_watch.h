// Watches an X display from outside for the moment a newly started program first draws
// into its window: the player sees nothing before that. The window's Expose comes
// earlier, before the program has painted anything, so it is not the moment that counts.
#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace startup_bench {

using Clock = std::chrono::steady_clock;

class PaintWatch {
public:
    // Throws std::runtime_error when the display or its DAMAGE extension is missing.
    explicit PaintWatch(const std::string& display);
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Drops what earlier programs left in the queue; call before starting the next one.
    void Reset();

    // The time at which something is first drawn into a top-level window that a client
    // other than the window manager creates from now on, or nothing within `timeout`.
    std::optional<Clock::time_point> NextFirstPaint(std::chrono::milliseconds timeout);

private:
    // Whether the window manager created `window`: its frames are drawn, too.
    bool FromWindowManager(xcb_window_t window) const;

    xcb_connection_t* x_ = nullptr;
    xcb_window_t root_ = 0;
    std::uint32_t id_mask_ = 0;                 // the bits of an id that a client chooses
    std::uint32_t manager_base_ = 0;            // the window manager's ids without those bits
    std::uint8_t damage_event_ = 0;             // the DAMAGE extension's first event code
    std::vector<xcb_damage_damage_t> damages_;  // one for each window being watched
};

}  // namespace startup_bench
