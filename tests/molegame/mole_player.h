// A mole game on the headless host with fixed draws, and the moves a player makes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "molegame/mole_game.h"
#include "runtime/sim/fixed_draws.h"
#include "runtime/sim/headless_host.h"
#include "support/mole_phase.h"

namespace mole_test {

// Bare lawn: no control ever lies at this point, nor the mole with the default draws.
inline constexpr float kLawnX = 9000;
inline constexpr float kLawnY = 5500;

class MolePlayer {
public:
    // 0.5 never calls the king and puts the mole at Left 4750, Top 3150.
    rt::FixedDraws draws{0.5f};
    rt::HeadlessHost host{draws};
    molegame::MoleGame& game = host.Open<molegame::MoleGame>();

    rt::Control& operator[](const char* name) { return host.window()[name]; }

    void Start(const char* level) {
        host.ClickOn(level);
        host.ClickOn("start");
    }
    std::string Score() { return (*this)["xianshicishu"].Text(); }
    std::string Time() { return (*this)["TimeBox"].Text(); }
    void Miss() { host.ClickAt(kLawnX, kLawnY); }
    void HitMole() { host.ClickOn("dishutupian"); }
    // The phase's name, as test_support::PhaseName gives it.
    std::string Phase() { return test_support::PhaseName(host.window()); }

    // Advances the clock a millisecond at a time up to the next mole or king tick (each
    // reseeds once) and returns how long that took, or -1 after 20 s without one.
    int MsToNextTick() {
        const int reseeds = draws.reseeds();
        for (int ms = 1; ms <= 20000; ++ms) {
            host.Advance(1);
            if (draws.reseeds() != reseeds)
                return ms;
        }
        return -1;
    }

    // Plays on from Start to the end of the countdown; the message closes at once.
    void PlayToTheEnd(std::int64_t since_start = 0) { host.Advance(60000 - since_start); }
};

class MoleTest : public ::testing::Test, public MolePlayer {};

}  // namespace mole_test
