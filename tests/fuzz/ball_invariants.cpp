#include "ball_invariants.h"

#include <cmath>
#include <cstdlib>

#include "runtime/core/number_text.h"

namespace fuzz {

namespace {

// A step's magnitude at the start of a game, and what each fifth catch adds to it, twips.
constexpr int kStartSpeed = 38;
constexpr int kSpeedUp = 2;
// The paddle's move per key press at the start of a game, and what each speed-up adds.
constexpr double kStartPaddleStep = 65;
constexpr double kPaddleStepUp = 6.5;
// The walls, against the ball's top-left corner, and the line below which it has fallen.
constexpr float kTopWall = 0;
constexpr float kLeftWall = -300;
constexpr float kRightWall = 7300;
constexpr float kFallLine = 4000;

}  // namespace

BallInvariants::BallInvariants(ballgame::BallGame& game) : game_(game), form_(game.window()) {}

std::string BallInvariants::Variables() const {
    return std::to_string(game_.dy.value()) + " " + std::to_string(game_.dx.value()) + " " +
           std::to_string(game_.catchcount.value()) + " " +
           std::to_string(game_.ballspeed.value()) + " " + std::to_string(game_.banstep) + " " +
           std::to_string(game_.lastscore.value());
}

std::string BallInvariants::Check(std::int64_t) {
    const rt::Control& timer1 = form_["Timer1"];
    const rt::Control& timer2 = form_["Timer2"];
    const bool running = timer1.Enabled();
    if (!timer2.Enabled() || timer2.Interval() != 500)
        return "Timer2 is not running at 500 ms";
    if (timer1.Interval() != 15)
        return "Timer1's interval is " + std::to_string(timer1.Interval());
    if (form_["ball"].Visible() != running)
        return "the ball's visibility differs from Timer1";
    if (form_["ban"].Visible() != running)
        return "the paddle's visibility differs from Timer1";
    if (form_["restart"].Visible() == running)
        return "the button's visibility equals Timer1's";
    if (running && !playing_) {
        started_once_ = true;
        last_score_ = 0;
        ++reached_["games started"];
    }
    playing_ = running;
    const std::string& caption = form_["restart"].Caption();
    if (caption != (started_once_ ? "restart" : "start"))
        return "the button reads \"" + caption + "\"";
    if (game_.catchcount < 0 || game_.catchcount >= 5) {
        return "catchcount is " + std::to_string(game_.catchcount.value());
    }

    const std::string& score_text = form_["score"].Caption();
    const double score = rt::TextNumber(score_text);
    if (score < 0 || score != std::floor(score) || rt::NumberText(score) != score_text) {
        return "the score reads \"" + score_text + "\"";
    }
    if (game_.lastscore < 0 || game_.lastscore.value() > score) {
        return "lastscore " + std::to_string(game_.lastscore.value()) + " is above the score " +
               score_text;
    }
    if (started_once_) {
        // Each speed-up adds the same step to the ball and to the paddle.
        const int speed = game_.ballspeed.value();
        const int speed_ups = (speed - kStartSpeed) / kSpeedUp;
        if (speed < kStartSpeed || (speed - kStartSpeed) % kSpeedUp != 0 ||
            game_.banstep != kStartPaddleStep + kPaddleStepUp * speed_ups) {
            return "ballspeed " + std::to_string(speed) + " and banstep " +
                   std::to_string(game_.banstep) + " do not match";
        }
    }
    Count();
    return running ? CheckPlaying() : std::string();
}

// Walls and catches are judged before the move, so the ball is never more than one
// step beyond a wall, and the step that carries it below the fall line ends the game.
std::string BallInvariants::CheckPlaying() const {
    const rt::Control& ball = form_["ball"];
    const float step_x = static_cast<float>(std::abs(game_.dx.value()));
    const float step_y = static_cast<float>(std::abs(game_.dy.value()));
    if (ball.Top() > kFallLine)
        return "the ball is below the fall line with the game on";
    if (ball.Top() < kTopWall - step_y)
        return "the ball is above the top wall by more than a step";
    if (ball.Left() < kLeftWall - step_x || ball.Left() > kRightWall + step_x) {
        return "the ball is beyond a side wall by more than a step";
    }
    return {};
}

void BallInvariants::Count() {
    const double score = rt::TextNumber(form_["score"].Caption());
    if (score > last_score_)
        reached_["catches"] += static_cast<long>(score - last_score_);
    last_score_ = score;
    if (game_.ballspeed.value() > last_speed_ && last_speed_ >= kStartSpeed)
        ++reached_["speed-ups"];
    last_speed_ = game_.ballspeed.value();
    const bool shown = form_["Label2"].Visible();
    if (shown && !label_shown_)
        ++reached_["extreme saves shown"];
    label_shown_ = shown;
}

std::string BallInvariants::CheckMessage(std::string_view text, std::int64_t) {
    ++reached_["games over"];
    if (text != "game over!")
        return "unexpected text";
    if (form_["Timer1"].Enabled())
        return "Timer1 still runs";
    for (const char* name : {"ball", "ban", "restart"}) {
        if (form_[name].Visible())
            return std::string(name) + " is shown";
    }
    if (form_["ball"].Top() <= kFallLine)
        return "the ball has not fallen";
    return {};
}

}  // namespace fuzz
