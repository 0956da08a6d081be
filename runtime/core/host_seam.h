// What tests and benchmarks reach in a GameHost beyond what a player and a clock can do:
// a control's Click handler run directly, and a hook that runs once a message box is up.
// No host and no game uses these.
#pragma once

#include <functional>
#include <string_view>

#include "game_host.h"

namespace rt {

class HostSeam {
public:
    // A control's Click handler runs as if the control had been clicked, wherever it is.
    static void RaiseClick(GameHost& host, int id);
    // Called once a message box is up, with its text. The headless host closes the box
    // when this returns; a real window's box stays until something closes it.
    static void OnMessageShown(GameHost& host, std::function<void(std::string_view)> hook);
};

}  // namespace rt
