#include "game_host.h"

namespace rt {

GameHost::~GameHost() {
    // The window's timers report to the host; they stop reporting before it goes.
    if (game_)
        game_->window().AttachClock(nullptr);
}

void GameHost::Attach(std::unique_ptr<Game> game) {
    game_ = std::move(game);
    Window& window = game_->window();
    dispatcher_ = std::make_unique<Dispatcher>(window);
    dispatcher_->OnFatal([this](const std::exception& e) { Fatal(e); });
    input_ = std::make_unique<Input>(window, *dispatcher_);
    BuildWindow();
    window.AttachClock(this);
    dispatcher_->Load();
    if (dispatcher_->stopped())
        return;
    input_->Open();
    ShowWindow();
}

}  // namespace rt
