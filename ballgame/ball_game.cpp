#include "ball_game.h"

#include <cmath>

#include "ball_constants.h"
#include "ball_window.h"
#include "runtime/core/number_text.h"

namespace ballgame {

using rt::Event;
using rt::Int16;
using rt::NumberText;
using rt::TextInteger;
using rt::TextNumber;

namespace {

const rt::EventBinding<BallGame> kEvents[] = {
    {"Form1", Event::Load, &BallGame::Form1Load},
    {"restart", Event::Click, &BallGame::RestartClick},
    {"Timer1", Event::Timer, &BallGame::Timer1Timer},
    {"Timer2", Event::Timer, &BallGame::Timer2Timer},
    {"Form1", &BallGame::Form1KeyDown},
};

float Single(Int16 value) {
    return static_cast<float>(value.value());
}

}  // namespace

BallGame::BallGame(rt::Host& host)
    : host_(host),
      form_(kBallWindow),
      timer2_(form_["Timer2"]),
      restart_(form_["restart"]),
      timer1_(form_["Timer1"]),
      ball_(form_["ball"]),
      label2_(form_["Label2"]),
      score_(form_["score"]),
      ban_(form_["ban"]) {
    rt::BindEvents(form_, *this, kEvents);
}

// Only the first game starts with these steps: a start leaves dx and dy as the game
// before left them.
void BallGame::Form1Load() {
    dy = kFirstStep;
    dx = kFirstStep;
}

void BallGame::RestartClick() {
    lastscore = 0;
    restart_.SetCaption("restart");
    restart_.SetVisible(false);
    score_.SetCaption(NumberText(Int16(0)));
    ball_.SetTop(kBallStartTop);
    ball_.SetLeft(kBallStartLeft);
    ban_.SetLeft(kPaddleStartLeft);
    ban_.SetTop(kPaddleStartTop);
    banstep = kStartPaddleStep;
    ballspeed = kStartSpeed;
    ball_.SetVisible(true);
    ban_.SetVisible(true);
    timer1_.SetEnabled(true);
}

void BallGame::Timer1Timer() {
    Flowcheck();
}

// Walls and catch judge the place before the move, the fall the place after it, and
// every test reads the property afresh. ballspeed cannot overflow here: once it passes
// kFallLine, the next top-wall bounce carries the ball below the fall line in one step,
// so a game ends before ballspeed reaches about 4000, that is within 10000 catches. (In
// play it ends sooner: above about 1530 a falling ball can jump over the catch zone.)
void BallGame::Flowcheck() {
    if (ball_.Top() < kTopWall) {
        ball_.SetTop(kTopWall);
        dy = ballspeed;
    }
    if (ball_.Left() < kLeftWall) {
        ball_.SetLeft(kLeftWall);
        dx = ballspeed;
    }
    if (ball_.Left() > kRightWall) {
        ball_.SetLeft(kRightWall);
        dx = -ballspeed;
    }
    // Single precision throughout, as the positions are; only the ball's left edge and
    // top edge count, not its size.
    const bool within_paddle =
        std::fabs(ban_.Left() + kPaddleHalfWidth - ball_.Left()) < kPaddleHalfWidth;
    const bool low_enough = ban_.Top() - ball_.Top() < kCatchDepth;
    if (within_paddle && low_enough) {
        score_.SetCaption(NumberText(TextNumber(score_.Caption()) + 1));
        dy = -ballspeed;
        catchcount = catchcount + 1;
        if (catchcount >= kCatchesPerSpeedUp) {
            banstep = banstep + kPaddleStepUp;
            catchcount = 0;
            ballspeed = ballspeed + kSpeedUp;
        }
    }
    ball_.SetTop(ball_.Top() + Single(dy));
    ball_.SetLeft(ball_.Left() + Single(dx));
    if (ball_.Top() > kFallLine) {
        timer1_.SetEnabled(false);
        ball_.SetVisible(false);
        ban_.SetVisible(false);
        host_.ShowMessage("game over!");
        restart_.SetVisible(true);
    }
}

// The paddle has no limit and the handler does not ask whether a game runs: between
// games it moves the hidden paddle, which the next start puts back.
void BallGame::Form1KeyDown(Int16 key, Int16) {
    if (key == kPaddleLeftKey)
        ban_.SetLeft(static_cast<float>(ban_.Left() - banstep));
    if (key == kPaddleRightKey)
        ban_.SetLeft(static_cast<float>(ban_.Left() + banstep));
}

// lastscore cannot overflow either: a game holds fewer than 10000 catches (see
// Flowcheck), and each start sets the score back to 0.
void BallGame::Timer2Timer() {
    label2_.SetVisible(false);
    if (TextNumber(score_.Caption()) - kExtremeRise > lastscore.value())
        label2_.SetVisible(true);
    lastscore = TextInteger(score_.Caption());
}

}  // namespace ballgame
