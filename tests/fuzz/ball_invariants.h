// What must hold in the ball game between any two events.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ballgame/ball_game.h"
#include "stream_runner.h"

namespace fuzz {

// Keeps references to the game and its window, so both must outlive it, along with what the last
// check saw, because starts, catches and speed-ups show only as changes between calls.
class BallInvariants : public Invariants {
public:
    explicit BallInvariants(ballgame::BallGame& game);

    std::string Check(std::int64_t now) override;
    std::string CheckMessage(std::string_view text, std::int64_t now) override;
    std::string Variables() const override;
    std::map<std::string, long> Reached() const override { return reached_; }

private:
    std::string CheckPlaying() const;
    void Count();

    ballgame::BallGame& game_;
    rt::Window& form_;
    bool playing_ = false;
    bool started_once_ = false;
    double last_score_ = 0;
    // Starts below 38, so the rise to 38 at the first start is not tallied as a speed-up.
    int last_speed_ = 0;
    bool label_shown_ = false;
    std::map<std::string, long> reached_;
};

}  // namespace fuzz
