// The mole game's window as data: its controls in creation order.
#pragma once

#include "runtime/core/window.h"

namespace molegame {

extern const rt::WindowSpec kMoleWindow;

}  // namespace molegame
