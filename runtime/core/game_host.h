// What every host does alike: it creates a game, opens its window in the one order
// the programs rely on (designed properties, designed timers, Load, then show), owns
// the dispatcher and the input step, and tears the window down before its clock.
#pragma once

#include <exception>
#include <memory>

#include "dispatcher.h"
#include "game.h"
#include "host.h"
#include "input.h"
#include "random.h"

namespace rt {

class GameHost : public Host, protected TimerListener {
public:
    explicit GameHost(Random& random) : random_(random) {}
    ~GameHost() override;
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Creates the game and opens its window.
    template <typename G>
    G& Open() {
        auto game = std::make_unique<G>(static_cast<Host&>(*this), random_);
        G& ref = *game;
        Attach(std::move(game));
        return ref;
    }

    Window& window() { return game_->window(); }
    const Window& window() const { return game_->window(); }
    Dispatcher& dispatcher() { return *dispatcher_; }
    Input& input() { return *input_; }
    // The control with the focus, or kFormId.
    int focus() const { return input_->focus(); }

protected:
    // The host's own part of opening, in order: build its views of the controls (the
    // designed properties) before any timer starts; show the window once Load is done.
    virtual void BuildWindow() = 0;
    virtual void ShowWindow() = 0;
    // A handler raised an error: the program cannot go on.
    virtual void Fatal(const std::exception& error) = 0;

    bool has_game() const { return game_ != nullptr; }

private:
    void Attach(std::unique_ptr<Game> game);

    Random& random_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<Input> input_;
};

}  // namespace rt
