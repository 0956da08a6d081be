/*
 * Checks the mole game's window and variables, returning an empty string when all holds and
 * otherwise the first mismatch. Check tests what is true at any time, notices a new game, compares
 * the score, then applies the rules for play or for idle. The remembered phase ties the calls
 * together: CheckPlaying moves it on and CheckMessage puts it back to Idle, so a game-over box
 * must be reported there or the next start goes unnoticed.
 */
#include "mole_invariants.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "runtime/core/number_text.h"

namespace fuzz {

namespace {

using test_support::MolePhase;

// The index links a name to its interval in the next table, so both must keep the same order: hard
// is 2 in each, hence 800 ms.
constexpr const char* kLevels[] = {"easy", "normal", "hard", "lunatic"};
// The ms between mole ticks that each level stands for, from a game's first hit on.
constexpr int kLevelIntervals[] = {1500, 1100, 800, 550};
constexpr std::int64_t kGameMs = 60000;
// The score box shows five times hitcount: +15 for a mole, +50 for a king, -25 a miss.
constexpr int kPointsPerUnit = 5;
// hitcount stops here, so that the box still fits in 16 bits: it shows at most +-32765.
constexpr int kHitcountLimit = 6553;

}  // namespace

MoleInvariants::MoleInvariants(molegame::MoleGame& game) : game_(game), form_(game.window()) {}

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
    // Designed at 800 ms; the first hit of a game sets it to the level's interval.
    if (std::find(std::begin(kLevelIntervals), std::end(kLevelIntervals), interval) ==
        std::end(kLevelIntervals)) {
        return "Timer1's interval is " + std::to_string(interval);
    }
    const bool playing = form_["Timer2"].Enabled();
    // The countdown running while the remembered phase is still Idle marks a start. The current
    // time becomes the start time, so the check must run before the clock moves on, or the time
    // box and game length will seem wrong.
    if (playing && phase_ == MolePhase::Idle) {
        started_once_ = true;
        started_at_ = now;
        score_box_stale_ = true;
        score_box_at_start_ = form_["xianshicishu"].Text();
        // A new game counts from 0. Keeping an old value of 5 would make the drop to 0 look like
        // -25 points, a false miss, and would end the stale period too early.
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
    // A step from 4 to 7 gives 15 points, one mole hit. Only exact steps are tallied: two hits
    // between checks give 30 and add nothing. The tallies feed the report and never cause a
    // failure.
    const int points = (hitcount - last_hitcount_) * kPointsPerUnit;
    last_hitcount_ = hitcount;
    if (points == 15)
        ++reached_["mole hits"];
    if (points == 50)
        ++reached_["kings defeated"];
    if (points == -25)
        ++reached_["misses"];
    // Check has already bounded hitcount, so the product fits: 5 * 6553 is 32765.
    if (box == rt::NumberText(rt::Int16(kPointsPerUnit * hitcount)))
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
    // The division is between integers, so only whole tenths count: 12345 ms gives 123 tenths and
    // 47.7 expected. The tolerance absorbs rounding in the fractions. At 60000 ms nothing is left,
    // and a countdown still running then is a failure.
    const double expected = 60 - 0.1 * static_cast<double>((now - started_at_) / 100);
    if (std::fabs(left - expected) > 1e-9 || left <= 0) {
        return "the time box reads " + form_["TimeBox"].Text() + " " +
               std::to_string(now - started_at_) + " ms after Start";
    }
    // Check has made sure that exactly one level is selected, so the final return only satisfies
    // the compiler.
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

    const std::optional<MolePhase> phase = test_support::PhaseOf(form_);
    if (!phase || *phase == MolePhase::Idle)
        return test_support::PhaseName(form_) + " with the countdown running";
    if (*phase == MolePhase::King) {
        if (game_.kinghp < 1)
            return "the king stands with kinghp " + std::to_string(game_.kinghp.value());
        if (form_["showkinghp"].Caption() != rt::NumberText(game_.kinghp)) {
            return "showkinghp reads \"" + form_["showkinghp"].Caption() + "\" with kinghp " +
                   std::to_string(game_.kinghp.value());
        }
    }
    // The member still holds the phase from the previous check, so this comparison has to come
    // before the assignment below.
    if (*phase != MolePhase::Mole && phase_ == MolePhase::Mole)
        ++reached_["kings called"];
    phase_ = *phase;
    return {};
}

std::string MoleInvariants::CheckIdle() const {
    // An empty optional also differs from Idle, so a window that matches no phase fails here too.
    if (test_support::PhaseOf(form_) != MolePhase::Idle)
        return test_support::PhaseName(form_) + " between games";
    for (const char* name : {"start", "easy", "normal", "hard", "lunatic"}) {
        if (!form_[name].Visible())
            return std::string(name) + " is hidden while idle";
    }
    const std::string& time = form_["TimeBox"].Text();
    if (time != (started_once_ ? "0" : "3"))
        return "the time box reads " + time + " while idle";
    return {};
}

// The phase is reset before the tests, so it is Idle whichever of them returns. The length must be
// exactly 60000 ms, and the buttons must be hidden while the box is up, whereas CheckIdle wants
// them shown.
std::string MoleInvariants::CheckMessage(std::string_view text, std::int64_t now) {
    phase_ = MolePhase::Idle;
    ++reached_["games over"];
    if (text != "游戏结束！")
        return "unexpected text";
    if (now - started_at_ != kGameMs) {
        return "the game lasted " + std::to_string(now - started_at_) + " ms";
    }
    if (test_support::PhaseOf(form_) != MolePhase::Idle)
        return test_support::PhaseName(form_) + " under the game-over box";
    for (const char* name : {"start", "easy", "normal", "hard", "lunatic"}) {
        if (form_[name].Visible())
            return std::string(name) + " is shown";
    }
    if (form_["TimeBox"].Text() != "0")
        return "the time box reads " + form_["TimeBox"].Text();
    return {};
}

}  // namespace fuzz
