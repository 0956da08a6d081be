// Random input for a game on the headless host: clicks anywhere in the window and just
// outside it, aimed clicks at the controls, key presses, advances of the clock, and
// closes of the message box.
#pragma once

#include <cstdint>
#include <string>

#include "choices.h"
#include "runtime/core/window.h"
#include "runtime/sim/headless_host.h"

namespace fuzz {

struct StreamEvent {
    enum class Kind { Click, Key, Advance, Close };
    Kind kind = Kind::Advance;
    float x = 0, y = 0;  // Click: twips in the client area
    int key = 0;         // Key: key code
    int shift = 0;       // Key: shift state, 0..7
    int ms = 0;          // Advance: 1..6000
};

std::string Describe(const StreamEvent& event);

// Sends one event to the host. A close does nothing here: only the message box's
// callback acts on it.
void Apply(rt::HeadlessHost& host, const StreamEvent& event);

class EventStream {
public:
    EventStream(Choices& choices, const rt::Window& window) : choices_(choices), window_(window) {}
    StreamEvent Next();

private:
    StreamEvent ClickAnywhere();
    StreamEvent ClickOnControl();
    StreamEvent Key();
    StreamEvent Advance();

    Choices& choices_;
    const rt::Window& window_;
    // Aimed clicks often hit the same control again, so that a king with several hit
    // points can fall within its few seconds.
    int last_target_ = rt::kFormId;
};

}  // namespace fuzz
