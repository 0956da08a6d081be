// The phase of a mole game as its timers and pictures show it: the one oracle of the
// play tests and of the random streams' invariants.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/window.h"

namespace test_support {

enum class MolePhase {
    // No timer runs; neither the mole nor any part of the king shows. Between games,
    // and while the game-over box is up.
    Idle,
    // The countdown and Timer1 run and the king is away. The mole hides from a king's
    // defeat until Timer1's next tick.
    Mole,
    // A mole tick has called the king: Timer1 has stopped and the mole has gone, and
    // BossTimer's first tick, 10 ms on, brings the king.
    KingCalled,
    // The king stands with its hit points and banner, and BossTimer jumps it every 5 s.
    King,
};

// The phase the window shows, or none when its timers and pictures fit no phase.
std::optional<MolePhase> PhaseOf(const rt::Window& form);

// "idle", "mole phase", "mole phase, mole hidden", "king called" or "king phase"; when
// the window fits no phase, "no phase: " and what its timers and pictures show.
std::string PhaseName(const rt::Window& form);

}  // namespace test_support
