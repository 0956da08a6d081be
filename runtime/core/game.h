// A program's window together with its handlers and window-level variables.
#pragma once

#include <cstddef>
#include <string_view>

#include "int16.h"
#include "window.h"

namespace rt {

class Game {
public:
    virtual ~Game() = default;
    virtual Window& window() = 0;
};

// One row of a game's table of handlers, which are member functions of the game. A
// KeyDown handler takes the key code and the shift state; every other takes nothing.
template <typename G>
struct EventBinding {
    constexpr EventBinding(std::string_view from, Event on, void (G::*run)())
        : source(from), event(on), handler(run) {}
    constexpr EventBinding(std::string_view from, void (G::*run)(Int16, Int16))
        : source(from), event(Event::KeyDown), key_handler(run) {}

    std::string_view source;
    Event event;
    void (G::*handler)() = nullptr;
    void (G::*key_handler)(Int16, Int16) = nullptr;
};

template <typename G, std::size_t N>
void BindEvents(Window& window, G& game, const EventBinding<G> (&table)[N]) {
    for (const EventBinding<G>& e : table) {
        if (e.event == Event::KeyDown) {
            window.OnKeyDown(e.source, [&game, h = e.key_handler](Int16 key, Int16 shift) {
                (game.*h)(key, shift);
            });
        } else {
            window.On(e.source, e.event, [&game, h = e.handler] { (game.*h)(); });
        }
    }
}

}  // namespace rt
