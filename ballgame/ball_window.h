// The ball game's window as data: its controls in creation order.
#pragma once

#include "runtime/core/window.h"

namespace ballgame {

extern const rt::WindowSpec kBallWindow;

}  // namespace ballgame
