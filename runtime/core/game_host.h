// The runtime's behaviour, written once for every host. GameHost creates a game and
// opens its window in the one order the programs rely on (designed properties, designed
// timers, Load, then show); it runs one handler at a time, each to its end; it decides
// what is blocked (everything while a message is up, after an error, after the close);
// keeps the timers' schedule (timer_schedule.h) and holds a tick that falls due under a
// message; it gives the window's KeyDown first sight of keys when the window previews
// them; and it keeps the keyboard with a message box that is up.
//
// A host implements the narrow part below: build and show its window, read its clock and
// wake at the moment the core names, show a message box, and present the controls that
// changed. It turns native events into the calls of "Events from the host", each of which
// is one delivered event, after which the host presents the changes once. docs/hosts.md
// tells how to write one.
#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game.h"
#include "host.h"
#include "input.h"
#include "random.h"
#include "timer_schedule.h"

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
    // the client area in twips; a key goes down (key_rule.h gives its code); any other
    // input arrives (see Input). While a message box is up, Enter, Space and Esc that
    // reach the window close the box, as the box's own OK would.
    InputResult Press(float x, float y);
    InputResult Release(float x, float y);
    InputResult Click(float x, float y);
    InputResult Key(int key_code, int shift, bool repeat = false);
    InputResult OtherInput();
    // The host has woken at the moment WakeAt named, or at any other: every timer tick
    // that is due by Now() is delivered, and the host is told when to wake next.
    void Woke();
    // The game window has become the active window, or taken the keyboard focus. A
    // message box that is up takes the keyboard back (RecallMessageBox): the window stays
    // enabled under the box, so that it can always be closed, and the player may click it.
    void WindowActivated();
    // The player has closed the window: nothing more reaches the handlers, not even a
    // tick held under a message, and a message that is up goes. A normal end.
    void Close();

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
    // The host's monotonic clock, in microseconds from any origin.
    virtual std::int64_t Now() const = 0;
    // Calls Woke at the moment `due` comes on that clock (at once if it has passed), in
    // place of any wake asked for before; none while no timer runs.
    virtual void WakeAt(std::optional<std::int64_t> due) = 0;
    // Shows a message box with the text and the program's title, calls MessageShown once
    // it is up, and returns once it has been closed.
    virtual void RunMessageBox(std::string_view text) = 0;
    // The box goes, as its OK would close it: the window has closed under it, or the
    // player has answered it with a key that reached the window.
    virtual void CloseMessageBox() {}
    // The box that is up takes the keyboard focus back, its window activated over the
    // game window.
    virtual void RecallMessageBox() {}
    // A handler raised an error: tell the player that the program cannot go on.
    virtual void ShowFatal(std::string_view what) = 0;
    // Brings what the player sees up to date with the controls that changed.
    virtual void Present() {}

    void MessageShown(std::string_view text);

private:
    friend class HostSeam;

    // One event from outside: the changes are presented once it has been delivered,
    // whatever it ran (a handler, held ticks, a nested message box).
    template <typename F>
    auto Deliver(F&& event);
    // Runs one handler to its end unless something is blocked or a handler is running.
    template <typename Handler>
    void Run(Handler&& handler);
    void DeliverHeldTicks();
    void TimerDue(int id);
    void DisarmAll();
    void WakeAtNext() { WakeAt(schedule_.NextDue()); }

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
    TimerSchedule schedule_;       // on the host's clock, microseconds
};

}  // namespace rt
