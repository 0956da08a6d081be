// Delivers events to a window's handlers, one at a time and each to its end. While a
// message box is up nothing reaches the handlers: input is dropped, and a timer that
// fell due is held and delivered once after the handler that showed the box returns.
#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "window.h"

namespace rt {

class Dispatcher {
public:
    explicit Dispatcher(Window& window) : window_(window) {}

    // Called after each handler that was delivered from outside (not nested), so a host
    // can bring its views up to date.
    void OnHandlerDone(std::function<void()> done) { handler_done_ = std::move(done); }
    // Called once when a handler throws: the program cannot go on.
    void OnFatal(std::function<void(const std::exception&)> fatal) { fatal_ = std::move(fatal); }

    void Load();
    void Tick(const Control& timer);
    void Click(int id);
    void KeyDown(int key_code, int shift);
    // Hosts call this when a timer is stopped or its count starts afresh: a tick held
    // for it belonged to the old count and is dropped.
    void ForgetHeldTick(const Control& timer);

    // The window has been closed: nothing more reaches the handlers, not even a tick
    // held while a message box was up. Unlike an error, this is a normal end.
    void Close() { closed_ = true; }

    // Runs `show` (which returns once the player has closed the box) with delivery blocked.
    void Modal(const std::function<void()>& show);

    bool in_message() const { return in_message_; }
    bool stopped() const { return stopped_; }
    bool closed() const { return closed_; }
    Window& window() { return window_; }

private:
    template <typename Deliver>
    void Run(Deliver&& deliver);
    void DeliverHeldTicks();

    Window& window_;
    std::function<void()> handler_done_;
    std::function<void(const std::exception&)> fatal_;
    bool in_message_ = false;
    bool running_ = false;
    bool stopped_ = false;
    bool closed_ = false;
    std::vector<int> held_ticks_;  // timer ids in the order they fell due
};

}  // namespace rt
