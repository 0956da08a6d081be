// The player's input to the game window, taken in the message loop before any window
// sees it, so that the runtime decides what a press, a release or a key does: a press
// on a control's window reaches GameHost::Press at its place in twips before the
// control's own handling, and what the runtime drops (under a message box) no control
// sees. What the runtime passes on goes on to the control, for its own look (the
// pressed button, the caret). Keys go by the core's key rule (key_rule.h), from what the
// key message tells of them.
#pragma once

#include <windows.h>

#include <functional>

#include "runtime/core/game_host.h"
#include "runtime/core/key_rule.h"

namespace rt::win32 {

class InputTranslator {
public:
    // `dpi` gives the form's dpi now; `dropped_press` runs when a press is dropped
    // because a message box is up; `dispatched` after input went on to a window.
    InputTranslator(GameHost& host, HWND form, std::function<unsigned()> dpi,
                    std::function<void()> dropped_press, std::function<void()> dispatched)
        : host_(host),
          form_(form),
          dpi_(std::move(dpi)),
          dropped_press_(std::move(dropped_press)),
          dispatched_(std::move(dispatched)) {}

    // True when the message has been dealt with (and must not be dispatched again).
    bool Filter(MSG& msg);

private:
    bool OnMouse(MSG& msg);
    bool OnKey(MSG& msg);
    // Sends a message that the runtime passed on to its window.
    bool Dispatch(MSG& msg);

    GameHost& host_;
    HWND form_;
    std::function<unsigned()> dpi_;
    std::function<void()> dropped_press_;
    std::function<void()> dispatched_;
};

// The facts of a key going down: `virtual_key` is the message's wParam, `scan_code` bits
// 16-23 of its lParam (the key's place), `typed` the character that the layout types on
// the key without dead-key state or shift (MapVirtualKeyW), 0 for none. Only the named
// keys come from the virtual key: Windows gives a letter key the virtual key of the
// letter that a Latin layout types there, but the virtual keys of the US places on a
// layout of another script, so the letter comes from what the key types.
KeyFacts KeyFactsOf(unsigned virtual_key, unsigned scan_code, wchar_t typed);

// The character that the active layout types on the key (MapVirtualKeyW), or 0.
wchar_t TypedOn(unsigned virtual_key);

// The runtime's shift bits from the keyboard's state as the message left it.
int ShiftState();

}  // namespace rt::win32
