/*
 * Plays timed rounds in which the player clicks a mole, and now and then a king, that jump about a
 * lawn. StartClick resets the score and the clock and starts Timer1 and Timer2. Timer1 moves the
 * mole, or hands over to BossTimer and stops itself until the king is beaten. Timer2 counts down
 * and at zero stops all three timers; its enabled state also marks whether a round is on.
 */
#include "mole_game.h"

#include <algorithm>

#include "mole_constants.h"
#include "mole_window.h"
#include "runtime/core/number_text.h"

namespace molegame {

using rt::Event;
using rt::Floor16;
using rt::Int16;
using rt::NumberText;
using rt::TextNumber;

namespace {

const rt::EventBinding<MoleGame> kEvents[] = {
    {"Form1", Event::Click, &MoleGame::Form1Click},
    {"start", Event::Click, &MoleGame::StartClick},
    {"dishutupian", Event::Click, &MoleGame::DishutupianClick},
    {"dishuking", Event::Click, &MoleGame::DishukingClick},
    {"Timer1", Event::Timer, &MoleGame::Timer1Timer},
    {"Timer2", Event::Timer, &MoleGame::Timer2Timer},
    {"BossTimer", Event::Timer, &MoleGame::BossTimerTimer},
};

}  // namespace

// form_ must stay declared ahead of the control references: members initialise in declaration
// order, and each reference is looked up in it.
MoleGame::MoleGame(rt::Host& host, rt::Random& random)
    : host_(host),
      random_(random),
      form_(kMoleWindow),
      lunatic_(form_["lunatic"]),
      hard_(form_["hard"]),
      normal_(form_["normal"]),
      easy_(form_["easy"]),
      start_(form_["start"]),
      dishuking_(form_["dishuking"]),
      boss_timer_(form_["BossTimer"]),
      time_box_(form_["TimeBox"]),
      timer2_(form_["Timer2"]),
      timer1_(form_["Timer1"]),
      dishutupian_(form_["dishutupian"]),
      xianshicishu_(form_["xianshicishu"]),
      showkinghp_(form_["showkinghp"]),
      label3_(form_["Label3"]) {
    // The bindings hold a reference to this object, so it must not move while the window can raise
    // events.
    rt::BindEvents(form_, *this, kEvents);
}

void MoleGame::StartClick() {
    easy_.SetVisible(false);
    normal_.SetVisible(false);
    hard_.SetVisible(false);
    lunatic_.SetVisible(false);
    hitcount = 0;
    time_box_.SetText(NumberText(Int16(kGameSeconds)));
    dishutupian_.SetVisible(true);
    timer1_.SetEnabled(true);
    timer2_.SetEnabled(true);
    start_.SetVisible(false);
    start_.SetCaption("restart");
    // Only lunatic sets the mole timer's pace at the start; the other levels take over
    // from their first mole hit.
    if (easy_.Value()) {
        moleinterval = kEasyInterval;
    } else if (normal_.Value()) {
        // In a first round on normal, Timer1 runs at its designed 800 ms until a mole is hit, then
        // at 1100 ms.
        moleinterval = kNormalInterval;
    } else if (hard_.Value()) {
        moleinterval = kHardInterval;
    } else if (lunatic_.Value()) {
        moleinterval = kLunaticInterval;
        timer1_.SetInterval(moleinterval.value());
    }
}

void MoleGame::Timer2Timer() {
    // The box itself stores the time left: one tick turns 60 into 59.9.
    time_box_.SetText(NumberText(TextNumber(time_box_.Text()) - kCountdownStep));
    if (TextNumber(time_box_.Text()) > 0)
        return;

    // The timers stop before the message opens, so no tick is held under it and played once it
    // closes.
    timer1_.SetEnabled(false);
    timer2_.SetEnabled(false);
    boss_timer_.SetEnabled(false);
    dishutupian_.SetVisible(false);
    HideKing();
    host_.ShowMessage("游戏结束！");
    start_.SetVisible(true);
    easy_.SetVisible(true);
    normal_.SetVisible(true);
    hard_.SetVisible(true);
    lunatic_.SetVisible(true);
}

void MoleGame::Timer1Timer() {
    HideKing();
    if (boss_timer_.Enabled())
        boss_timer_.SetEnabled(false);
    random_.Reseed();
    if (random_.NextRandom() < kKingChance) {
        // BossTimer is off here, so this just stores the interval; the 10 ms count begins with
        // SetEnabled.
        boss_timer_.SetInterval(kKingFirstTick);
        boss_timer_.SetEnabled(true);
        dishutupian_.SetVisible(false);
        timer1_.SetEnabled(false);
        return;
    }
    dishutupian_.SetLeft(static_cast<float>(rt::Floor(random_.NextRandom() * kLeftRange)));
    dishutupian_.SetTop(static_cast<float>(rt::Floor(random_.NextRandom() * kTopRange + kTopMin)));
    dishutupian_.SetVisible(true);
}

void MoleGame::BossTimerTimer() {
    timer1_.SetEnabled(false);
    boss_timer_.SetInterval(kKingRepeat);
    random_.Reseed();
    dishutupian_.SetVisible(false);
    // Each jump draws fresh hit points, so hits on an undefeated king do not carry over. A draw of
    // 0.5 gives floor(0.5 x 5 + 5) = 7.
    kinghp = Floor16(random_.NextRandom() * kKingHpRange + kKingHpMin);
    showkinghp_.SetCaption(NumberText(kinghp));
    dishuking_.SetLeft(static_cast<float>(rt::Floor(random_.NextRandom() * kLeftRange)));
    dishuking_.SetTop(static_cast<float>(rt::Floor(random_.NextRandom() * kTopRange + kTopMin)));
    dishuking_.SetVisible(true);
    showkinghp_.SetVisible(true);
    label3_.SetVisible(true);
}

void MoleGame::DishutupianClick() {
    AddToScore(kMoleHitUnits);
    // Enabling a running timer would keep its count; stopping it first puts the next move a full
    // interval after this hit.
    timer1_.SetEnabled(false);
    timer1_.SetInterval(moleinterval.value());
    timer1_.SetEnabled(true);
}

void MoleGame::DishukingClick() {
    // Tested before the decrement: a king with 5 hit points falls on the fifth click, which finds
    // kinghp at 1 and leaves it at 0.
    if (kinghp <= 1) {
        boss_timer_.SetEnabled(false);
        HideKing();
        timer1_.SetEnabled(true);
        AddToScore(kKingDefeatUnits);
    }
    kinghp = kinghp - 1;
    showkinghp_.SetCaption(NumberText(kinghp));
}

void MoleGame::Form1Click() {
    if (timer2_.Enabled())
        AddToScore(kMissUnits);
}

// The score stops at the largest hitcount whose display still fits in 16 bits, so
// an endless run of hits or misses can neither overflow nor end the game.
void MoleGame::AddToScore(int units) {
    hitcount = std::clamp((hitcount + units).value(), -kHitcountLimit, kHitcountLimit);
    xianshicishu_.SetText(NumberText(Int16(kScoreFactor) * hitcount));
}

// BossTimer is not touched here, so callers stop it themselves or the king would reappear at its
// next tick.
void MoleGame::HideKing() {
    dishuking_.SetVisible(false);
    showkinghp_.SetVisible(false);
    label3_.SetVisible(false);
}

}  // namespace molegame
