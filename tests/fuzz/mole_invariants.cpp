#include "mole_invariants.h"

#include <cmath>

#include "molegame/mole_constants.h"
#include "runtime/core/number_text.h"

namespace fuzz {

namespace {

using namespace molegame;

constexpr const char* kLevels[] = {"easy", "normal", "hard", "lunatic"};
constexpr int kLevelIntervals[] = {kEasyInterval, kNormalInterval, kHardInterval, kLunaticInterval};
constexpr const char* kKingParts[] = {"dishuking", "showkinghp", "Label3"};
constexpr std::int64_t kGameMs = 60000;

}  // namespace

MoleInvariants::MoleInvariants(MoleGame& game) : game_(game), form_(game.window()) {}

std::string MoleInvariants::Variables() const {
    return std::to_string(game_.hitcount.value()) + " " + std::to_string(game_.kinghp.value()) +
           " " + std::to_string(game_.moleinterval.value());
}

std::string MoleInvariants::Check(std::int64_t now) {
    int selected = 0;
    for (const char* level : kLevels)
        selected += form_[level].Value() ? 1 : 0;
    if (selected != 1)
        return std::to_string(selected) + " level buttons are selected";
    if (game_.kinghp < 0 || game_.kinghp > 9) {
        return "kinghp is " + std::to_string(game_.kinghp.value());
    }
    if (game_.hitcount < -kHitcountLimit || game_.hitcount > kHitcountLimit) {
        return "hitcount is " + std::to_string(game_.hitcount.value());
    }
    const int interval = form_["Timer1"].Interval();
    if (interval != 800 && interval != kLunaticInterval && interval != kEasyInterval &&
        interval != kNormalInterval) {
        return "Timer1's interval is " + std::to_string(interval);
    }
    const bool playing = form_["Timer2"].Enabled();
    if (playing && phase_ == Phase::Idle) {
        started_once_ = true;
        started_at_ = now;
        score_box_stale_ = true;
        score_box_at_start_ = form_["xianshicishu"].Text();
        last_hitcount_ = 0;
        ++reached_["games started"];
    }
    const std::string caption = form_["start"].Caption();
    if (caption != (started_once_ ? "restart" : "Start")) {
        return "the start button reads \"" + caption + "\"";
    }
    if (std::string what = CheckScore(); !what.empty())
        return what;
    return playing ? CheckPlaying(now) : CheckIdle();
}

std::string MoleInvariants::CheckScore() {
    const int hitcount = game_.hitcount.value();
    const std::string& box = form_["xianshicishu"].Text();
    if (hitcount != last_hitcount_)
        score_box_stale_ = false;
    const int change = hitcount - last_hitcount_;
    last_hitcount_ = hitcount;
    if (change == kMoleHitUnits)
        ++reached_["mole hits"];
    if (change == kKingDefeatUnits)
        ++reached_["kings defeated"];
    if (change == kMissUnits)
        ++reached_["misses"];
    if (box == rt::NumberText(rt::Int16(kScoreFactor * hitcount)))
        return {};
    if (score_box_stale_ && box == score_box_at_start_)
        return {};
    return "the score box reads \"" + box + "\" with hitcount " + std::to_string(hitcount);
}

std::string MoleInvariants::CheckPlaying(std::int64_t now) {
    for (const char* name : {"start", "easy", "normal", "hard", "lunatic"}) {
        if (form_[name].Visible())
            return std::string(name) + " is shown during a game";
    }
    // With no late ticks, the time box has lost one tenth for every 100 ms since Start.
    const double left = rt::TextNumber(form_["TimeBox"].Text());
    const double expected =
        kGameSeconds - kCountdownStep * static_cast<double>((now - started_at_) / 100);
    if (std::fabs(left - expected) > 1e-9 || left <= 0) {
        return "the time box reads " + form_["TimeBox"].Text() + " " +
               std::to_string(now - started_at_) + " ms after Start";
    }
    const int level = [&] {
        for (int i = 0; i < 4; ++i) {
            if (form_[kLevels[i]].Value())
                return i;
        }
        return 0;
    }();
    if (game_.moleinterval != kLevelIntervals[level]) {
        return "moleinterval is " + std::to_string(game_.moleinterval.value()) + " on " +
               kLevels[level];
    }

    const rt::Control& timer1 = form_["Timer1"];
    const rt::Control& boss = form_["BossTimer"];
    const rt::Control& mole = form_["dishutupian"];
    int king_parts_shown = 0;
    for (const char* name : kKingParts)
        king_parts_shown += form_[name].Visible() ? 1 : 0;

    Phase phase;
    if (timer1.Enabled() && !boss.Enabled() && king_parts_shown == 0) {
        phase = Phase::Mole;
    } else if (!timer1.Enabled() && boss.Enabled() && boss.Interval() == kKingFirstTick &&
               !mole.Visible() && king_parts_shown == 0) {
        phase = Phase::KingCalled;
    } else if (!timer1.Enabled() && boss.Enabled() && boss.Interval() == kKingRepeat &&
               !mole.Visible() && king_parts_shown == 3) {
        phase = Phase::King;
    } else {
        return "no phase: Timer1 " + std::string(timer1.Enabled() ? "on" : "off") + ", BossTimer " +
               (boss.Enabled() ? "on at " + std::to_string(boss.Interval()) : "off") + ", mole " +
               (mole.Visible() ? "shown" : "hidden") + ", " + std::to_string(king_parts_shown) +
               " of the king's parts shown";
    }
    if (phase == Phase::King) {
        if (game_.kinghp < 1)
            return "the king stands with kinghp " + std::to_string(game_.kinghp.value());
        if (form_["showkinghp"].Caption() != rt::NumberText(game_.kinghp)) {
            return "showkinghp reads \"" + form_["showkinghp"].Caption() + "\" with kinghp " +
                   std::to_string(game_.kinghp.value());
        }
    }
    if (phase != Phase::Mole && phase_ == Phase::Mole)
        ++reached_["kings called"];
    phase_ = phase;
    return {};
}

std::string MoleInvariants::CheckIdle() const {
    for (const char* timer : {"Timer1", "Timer2", "BossTimer"}) {
        if (form_[timer].Enabled())
            return std::string(timer) + " runs while idle";
    }
    for (const char* name : {"start", "easy", "normal", "hard", "lunatic"}) {
        if (!form_[name].Visible())
            return std::string(name) + " is hidden while idle";
    }
    for (const char* name : {"dishutupian", "dishuking", "showkinghp", "Label3"}) {
        if (form_[name].Visible())
            return std::string(name) + " is shown while idle";
    }
    const std::string& time = form_["TimeBox"].Text();
    if (time != (started_once_ ? "0" : "3"))
        return "the time box reads " + time + " while idle";
    return {};
}

std::string MoleInvariants::CheckMessage(std::string_view text, std::int64_t now) {
    phase_ = Phase::Idle;
    ++reached_["games over"];
    if (text != "游戏结束！")
        return "unexpected text";
    if (now - started_at_ != kGameMs) {
        return "the game lasted " + std::to_string(now - started_at_) + " ms";
    }
    for (const char* timer : {"Timer1", "Timer2", "BossTimer"}) {
        if (form_[timer].Enabled())
            return std::string(timer) + " still runs";
    }
    for (const char* name : {"dishutupian", "dishuking", "showkinghp", "Label3", "start", "easy",
                             "normal", "hard", "lunatic"}) {
        if (form_[name].Visible())
            return std::string(name) + " is shown";
    }
    if (form_["TimeBox"].Text() != "0")
        return "the time box reads " + form_["TimeBox"].Text();
    return {};
}

}  // namespace fuzz
