// What must hold in the mole game between any two events.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "molegame/mole_game.h"
#include "stream_runner.h"
#include "support/mole_phase.h"

namespace fuzz {

class MoleInvariants : public Invariants {
public:
    explicit MoleInvariants(molegame::MoleGame& game);

    std::string Check(std::int64_t now) override;
    std::string CheckMessage(std::string_view text, std::int64_t now) override;
    std::string Variables() const override;
    std::map<std::string, long> Reached() const override { return reached_; }

private:
    std::string CheckPlaying(std::int64_t now);
    std::string CheckIdle() const;
    std::string CheckScore();

    molegame::MoleGame& game_;
    rt::Window& form_;
    test_support::MolePhase phase_ = test_support::MolePhase::Idle;
    bool started_once_ = false;
    std::int64_t started_at_ = 0;
    int last_hitcount_ = 0;
    // Start sets hitcount to 0 but leaves the score box as the last game left it, until
    // the first hit or miss rewrites it.
    bool score_box_stale_ = false;
    std::string score_box_at_start_;
    std::map<std::string, long> reached_;
};

}  // namespace fuzz
