// Which controls a host has to show again at a frame: those whose properties changed
// since it last showed them. Every host brings its views up to date through one of these,
// so that a frame touches only what changed and no host compares fields of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "window.h"

namespace rt {

class ChangedControls {
public:
    // At first every control counts as changed, so that the first frame shows them all.
    explicit ChangedControls(const Window& window)
        : shown_(window.controls().size(), kNeverShown) {}

    // Calls `show` with each control (timers aside) that changed since the last frame, in
    // the order of creation, and takes each as shown.
    template <typename F>
    void ForEachChanged(const Window& window, F&& show) {
        for (const Control& c : window.controls()) {
            std::uint64_t& shown = shown_[static_cast<std::size_t>(c.id())];
            if (c.kind() == ControlKind::Timer || shown == c.revision())
                continue;
            shown = c.revision();
            show(c);
        }
    }

    // A view made from the control as it stands now: it needs no showing until it changes.
    void MarkShown(const Control& c) { shown_[static_cast<std::size_t>(c.id())] = c.revision(); }

private:
    static constexpr std::uint64_t kNeverShown = ~std::uint64_t{0};
    std::vector<std::uint64_t> shown_;  // by control id: the revision last shown
};

}  // namespace rt
