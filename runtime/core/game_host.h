// The runtime's behaviour, written once for every host. GameHost creates a game and
// opens its window in the one order the programs rely on (designed properties, designed
// timers, Load, then show); it runs one handler at a time, each to its end; it decides
// what is blocked (everything while a message is up, after an error, after the close);
// it arms and disarms the timers and holds a tick that falls due under a message; and it
// gives the window's KeyDown first sight of keys when the window previews them.
//
// A host implements the narrow part below: build and show its window, arm or disarm one
// timer, show a message box, and present the controls that changed. It turns native
// events into the calls of "Events from the host", each of which is one delivered
// event, after which the host presents the changes once.
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game.h"
#include "host.h"
#include "input.h"
#include "random.h"

namespace rt {

class GameHost : public Host, private TimerListener, private EventSink {
public:
    explicit GameHost(Random& random);
    ~GameHost() override;
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Creates the game, which takes the host and, if it draws random numbers, the
    // random source, and opens its window.
    template <typename G>
    G& Open() {
        std::unique_ptr<G> game;
        if constexpr (std::constructible_from<G, Host&, Random&>) {
            game = std::make_unique<G>(static_cast<Host&>(*this), random_);
        } else {
            game = std::make_unique<G>(static_cast<Host&>(*this));
        }
        G& ref = *game;
        Attach(std::move(game));
        return ref;
    }

    Window& window() { return *window_; }
    const Window& window() const { return *window_; }
    // The control with the focus, or kFormId.
    int focus() const { return input_->focus(); }

    // Events from the host. The primary button goes down or up, or both, at a point of
    // the client area in twips; a key goes down; any other input arrives (see Input).
    InputResult Press(float x, float y);
    InputResult Release(float x, float y);
    InputResult Click(float x, float y);
    InputResult Key(int key_code, int shift, bool repeat = false);
    InputResult OtherInput();
    // A control's Click handler runs as if the control had been clicked, wherever it is.
    void RaiseClick(int id);
    // The host's clock says that a timer's tick is due.
    void TimerDue(int id);
    // The player has closed the window: nothing more reaches the handlers, not even a
    // tick held under a message, and a message that is up goes. A normal end.
    void Close();

    // Called once a message box is up, with its text. The headless host closes the box
    // when this returns; a real window's box stays until something closes it.
    void OnMessageShown(std::function<void(std::string_view)> hook) {
        message_shown_ = std::move(hook);
    }

    bool in_message() const { return in_message_; }
    // True once a handler has raised an error: the program cannot go on.
    bool stopped() const { return stopped_; }
    bool closed() const { return closed_; }

    // Shows the box with delivery blocked and returns once the player has closed it.
    void ShowMessage(std::string_view text) final;

protected:
    // The host's own part of opening, in order: build its views of the controls (the
    // designed properties) before any timer starts; show the window once Load is done.
    virtual void BuildWindow() = 0;
    virtual void ShowWindow() = 0;
    // Starts a timer's count afresh, to tick every Interval ms (always above 0) until
    // disarmed; a timer armed again counts from then.
    virtual void ArmTimer(const Control& timer) = 0;
    virtual void DisarmTimer(const Control& timer) = 0;
    // Shows a message box with the text and the program's title, calls MessageShown once
    // it is up, and returns once it has been closed.
    virtual void RunMessageBox(std::string_view text) = 0;
    // The window closes while a message box is up: the box goes too.
    virtual void EndMessageBox() {}
    // A handler raised an error: tell the player that the program cannot go on.
    virtual void ShowFatal(std::string_view what) = 0;
    // Brings what the player sees up to date with the controls that changed.
    virtual void Present() {}

    void MessageShown(std::string_view text);

private:
    // One event from outside: the changes are presented once it has been delivered,
    // whatever it ran (a handler, held ticks, a nested message box).
    template <typename F>
    auto Deliver(F&& event);
    // Runs one handler to its end unless something is blocked or a handler is running.
    template <typename Handler>
    void Run(Handler&& handler);
    void DeliverHeldTicks();
    void DisarmAll();

    void Attach(std::unique_ptr<Game> game);
    // What the window's timers report.
    void TimerStarted(const Control& timer) override;
    void TimerStopped(const Control& timer) override;
    // What the input step delivers.
    bool Blocked() const final { return blocked(); }
    bool blocked() const { return in_message_ || stopped_ || closed_; }
    void DeliverClick(int id) final;
    void PreviewKey(int key_code, int shift) final;

    Random& random_;
    std::unique_ptr<Game> game_;
    Window* window_ = nullptr;  // the game's
    std::unique_ptr<Input> input_;
    std::function<void(std::string_view)> message_shown_;
    int delivering_ = 0;  // nesting depth of Deliver
    bool in_message_ = false;
    bool running_ = false;
    bool stopped_ = false;
    bool closed_ = false;
    std::vector<int> held_ticks_;  // timer ids in the order they fell due
};

}  // namespace rt
