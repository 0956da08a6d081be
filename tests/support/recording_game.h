// A game that records every event its window delivers, for tests of the runtime and its hosts.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/game.h"
#include "runtime/core/host.h"
#include "runtime/core/window.h"

namespace test_support {

// Every control's Click (or Timer, for timers), the window's Click and its KeyDown are
// bound. Each event is logged as "<source> <event>" with the time the test's clock gives.
template <const rt::WindowSpec& Spec>
class RecordingGame : public rt::Game {
public:
    struct Entry {
        std::string event;
        std::int64_t at;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    explicit RecordingGame(rt::Host& game_host) : host(game_host), form_(Spec) {
        const std::string form_name(Spec.name);
        form_.On(Spec.name, rt::Event::Click, [this, form_name] { Record(form_name + " Click"); });
        for (const rt::Control& c : form_.controls()) {
            const bool timer = c.kind() == rt::ControlKind::Timer;
            const std::string event = std::string(c.name()) + (timer ? " Timer" : " Click");
            form_.On(c.name(), timer ? rt::Event::Timer : rt::Event::Click,
                     [this, event] { Record(event); });
        }
        form_.OnKeyDown(Spec.name, [this](rt::Int16 code, rt::Int16 shift) {
            Record("KeyDown " + std::to_string(code.value()) + " " + std::to_string(shift.value()));
        });
    }

    rt::Window& window() override { return form_; }

    // Runs `action` inside the handler, after each recording of `event`.
    void Then(const std::string& event, std::function<void()> action) {
        actions_[event] = std::move(action);
    }

    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const Entry& e : log)
            names.push_back(e.event);
        return names;
    }

    rt::Host& host;
    std::function<std::int64_t()> clock = [] { return std::int64_t{0}; };
    std::vector<Entry> log;

private:
    void Record(const std::string& event) {
        log.push_back({event, clock()});
        if (auto it = actions_.find(event); it != actions_.end() && it->second)
            it->second();
    }

    rt::Window form_;
    std::map<std::string, std::function<void()>> actions_;
};

}  // namespace test_support
