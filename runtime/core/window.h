// A window as data: its controls in creation order, and the table of events that have
// handlers. Hosts deliver events through a GameHost; game code only reads and writes
// properties.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "control.h"
#include "control_spec.h"
#include "int16.h"

namespace rt {

struct WindowSpec {
    std::string_view name = "Form1";
    std::string_view caption{};
    std::string_view message_title{};  // the title of the program's message boxes
    float width = 0, height = 0;       // client area, twips
    Colour back = Colour::System(SystemColour::ButtonFace);
    std::string_view picture{};      // background picture drawn at the top-left corner, if any
    std::string_view description{};  // a short name of the background for assistive technology
    bool key_preview = false;        // KeyDown reaches the window before its controls
    std::span<const ControlSpec> controls{};
};

enum class Event { Load, Click, Timer, KeyDown };

// The id that stands for the window itself in events and hit tests.
inline constexpr int kFormId = -1;

// The host's clock. A timer calls TimerStarted when its count starts afresh (enabled
// from stopped, or Interval written while running) and TimerStopped when disabled.
class TimerListener {
public:
    virtual ~TimerListener() = default;
    virtual void TimerStarted(const Control& timer) = 0;
    virtual void TimerStopped(const Control& timer) = 0;
};

class Window {
public:
    using Handler = std::function<void()>;
    using KeyHandler = std::function<void(Int16 key_code, Int16 shift)>;

    explicit Window(const WindowSpec& spec);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowSpec& spec() const { return spec_; }
    std::span<Control> controls() { return controls_; }
    std::span<const Control> controls() const { return controls_; }
    Control& control(int id) { return controls_.at(static_cast<std::size_t>(id)); }
    const Control& control(int id) const { return controls_.at(static_cast<std::size_t>(id)); }
    // A control by its designed name; a name not in the table is a programming error.
    Control& operator[](std::string_view name);
    const Control& operator[](std::string_view name) const;

    // Binds a handler of Load, Click or Timer. `source` is a control's name or the
    // window's own name.
    void On(std::string_view source, Event event, Handler handler);
    // Binds the window's KeyDown handler; `source` must be the window's own name, as
    // only the window takes keys of the game's (controls keep theirs to themselves).
    void OnKeyDown(std::string_view source, KeyHandler handler);
    bool Handles(int id, Event event) const;
    void Raise(int id, Event event) const;
    void RaiseKeyDown(Int16 key_code, Int16 shift) const;

    // The frontmost visible control under a point (twips) that takes clicks, or kFormId.
    // A label takes the click anywhere in its rectangle; shapes and timers take none.
    int HitTest(float x, float y) const;
    // Every control that is shown on the window, front to back.
    std::vector<int> FrontToBack() const;
    // Controls that can take the focus, in rising tab index.
    std::vector<int> TabOrder() const;
    // The visible control with the lowest tab index that can take the focus, or kFormId.
    int FirstFocus() const;

    // Attaches the host's clock and starts the timers designed as running.
    void AttachClock(TimerListener* clock);

private:
    friend class Control;
    void TimerStarted(const Control& timer);
    void TimerStopped(const Control& timer);
    void ClearOtherOptions(const Control& selected);
    int IdOf(std::string_view name) const;

    const WindowSpec& spec_;
    std::vector<Control> controls_;
    std::size_t Slot(int id, Event event) const;

    std::vector<Handler> handlers_;  // Load, Click and Timer of the window, then of each control
    KeyHandler key_handler_;
    TimerListener* clock_ = nullptr;
};

}  // namespace rt
