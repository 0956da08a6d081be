// A program's window together with its handlers and window-level variables.
#pragma once

#include "window.h"

namespace rt {

class Game {
public:
    virtual ~Game() = default;
    virtual Window& window() = 0;
};

// Binds a table of handlers that are member functions of a game.
template <typename G>
struct EventBinding {
    std::string_view source;
    Event event;
    void (G::*handler)();
};

template <typename G, std::size_t N>
void BindEvents(Window& window, G& game, const EventBinding<G> (&table)[N]) {
    for (const EventBinding<G>& e : table)
        window.On(e.source, e.event, [&game, h = e.handler] { (game.*h)(); });
}

}  // namespace rt
