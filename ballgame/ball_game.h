// The ball game: its window, its window-level variables and its handlers.
#pragma once

#include "runtime/core/game.h"
#include "runtime/core/host.h"
#include "runtime/core/int16.h"
#include "runtime/core/window.h"

namespace ballgame {

class BallGame : public rt::Game {
public:
    explicit BallGame(rt::Host& host);
    rt::Window& window() override { return form_; }

    // Window-level variables, 0 when the window is created.
    rt::Int16 dy;          // vertical step of the ball, twips per tick; positive is down
    rt::Int16 dx;          // horizontal step of the ball, twips per tick; positive is right
    rt::Int16 catchcount;  // catches since the last speed-up, 0..4 between steps
    rt::Int16 ballspeed;   // the magnitude walls and the paddle give to a step
    double banstep = 0;    // paddle movement per key press, twips
    rt::Int16 lastscore;   // the score as the previous extreme-save check saw it

    // Handlers, named after their control and event.
    void Form1Load();
    void RestartClick();
    void Timer1Timer();
    void Form1KeyDown(rt::Int16 key, rt::Int16 shift);
    void Timer2Timer();

    // One ball step: walls, catch, move, fall.
    void Flowcheck();

private:
    rt::Host& host_;
    rt::Window form_;
    rt::Control& timer2_;
    rt::Control& restart_;
    rt::Control& timer1_;
    rt::Control& ball_;
    rt::Control& label2_;
    rt::Control& score_;
    rt::Control& ban_;
};

}  // namespace ballgame
