// What a window does with the player's input. Hosts translate their native events into
// these calls and decide nothing themselves: which control a press lands on, where the
// focus goes, when an option button becomes selected, which keys activate the focused
// control, and that nothing gets through while a message is up or after the program
// has stopped.
#pragma once

#include "window.h"

namespace rt {

// Whether the host's own widget may see an input event too.
enum class InputResult {
    Dropped,  // nothing may act on it: a message is up or the program has stopped
    Taken,    // the window acted on it in full; the host's widget must not see it
    Passed,   // the host's widget may still show its own response (caret, pressed look)
};

// Where the input step delivers what it decides: the host's handlers.
class EventSink {
public:
    virtual ~EventSink() = default;
    // Nothing of the player's may act now: a message is up, or the program has stopped.
    virtual bool Blocked() const = 0;
    virtual void DeliverClick(int id) = 0;
    // The window's KeyDown, where the window previews keys.
    virtual void PreviewKey(int key_code, int shift) = 0;
};

class Input {
public:
    Input(Window& window, EventSink& sink) : window_(window), sink_(sink) {}

    // The window opens: the focus goes to its first control that can take it.
    void Open();

    // The primary button goes down or up at a point of the client area, in twips. A
    // press and a release on the same control make a click on it; where no control
    // lies, on the window. A release outside the client area ends the press with no click.
    InputResult Press(float x, float y);
    InputResult Release(float x, float y);
    // A press and a release at one point.
    InputResult Click(float x, float y);
    // Any other input to the window (another button, the wheel, a key going up): nothing
    // of the game's acts on it, but while a message is up the window takes none at all.
    InputResult Other() const;

    // A key goes down (or repeats). The window's KeyDown sees it first when it previews
    // keys; then Tab moves the focus, Space and Enter press the focused command button,
    // and Space and the arrows select within the group of option buttons.
    InputResult Key(int key_code, int shift, bool repeat = false);

    // The control with the focus, or kFormId when the window itself has it (also while
    // the focused control is hidden).
    int focus() const;

private:
    void Activate(int id);
    void MoveFocus(bool forward);
    void MoveInGroup(int step);
    bool IsTabStop(const Control& c) const;

    Window& window_;
    EventSink& sink_;
    int focus_ = kFormId;
    int pressed_ = kFormId;
    bool press_down_ = false;
};

}  // namespace rt
