// The mole game: its window, its three window-level variables and its handlers.
#pragma once

#include "runtime/core/game.h"
#include "runtime/core/host.h"
#include "runtime/core/int16.h"
#include "runtime/core/random.h"
#include "runtime/core/window.h"

namespace molegame {

class MoleGame : public rt::Game {
public:
    MoleGame(rt::Host& host, rt::Random& random);
    rt::Window& window() override { return form_; }

    // Window-level variables, 0 when the window is created.
    rt::Int16 hitcount;      // score units; the score box shows 5 x hitcount
    rt::Int16 kinghp;        // the king's remaining hit points
    rt::Int16 moleinterval;  // the selected level's mole interval, ms

    // Handlers, named after their control and event.
    void StartClick();
    void Timer2Timer();
    void Timer1Timer();
    void BossTimerTimer();
    void DishutupianClick();
    void DishukingClick();
    void Form1Click();

private:
    void AddToScore(int units);
    void HideKing();

    rt::Host& host_;
    rt::Random& random_;
    rt::Window form_;
    rt::Control& lunatic_;
    rt::Control& hard_;
    rt::Control& normal_;
    rt::Control& easy_;
    rt::Control& start_;
    rt::Control& dishuking_;
    rt::Control& boss_timer_;
    rt::Control& time_box_;
    rt::Control& timer2_;
    rt::Control& timer1_;
    rt::Control& dishutupian_;
    rt::Control& xianshicishu_;
    rt::Control& showkinghp_;
    rt::Control& label3_;
};

}  // namespace molegame
