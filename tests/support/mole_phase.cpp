/*
 * Works out the game's phase afresh on each call from which timers run, at what interval, and
 * which pictures show. PhaseOf accepts only combinations that fit a phase entirely and gives
 * nullopt for the rest; PhaseName then spells out the values behind that refusal.
 */
#include "mole_phase.h"

namespace test_support {

namespace {

constexpr const char* kKingParts[] = {"dishuking", "showkinghp", "Label3"};
constexpr int kKingCallTick = 10;    // ms from the call to the king's first place
constexpr int kKingJumpTick = 5000;  // ms between the king's jumps

// A count, not a yes or no, so that a king with one or two parts shown matches no phase.
int KingPartsShown(const rt::Window& form) {
    int shown = 0;
    for (const char* name : kKingParts)
        shown += form[name].Visible() ? 1 : 0;
    return shown;
}

std::string Running(const rt::Control& timer) {
    return timer.Enabled() ? "on at " + std::to_string(timer.Interval()) : "off";
}

}  // namespace

std::optional<MolePhase> PhaseOf(const rt::Window& form) {
    const bool timer1 = form["Timer1"].Enabled();
    const bool countdown = form["Timer2"].Enabled();
    const rt::Control& boss = form["BossTimer"];
    const bool mole = form["dishutupian"].Visible();
    const int king_parts = KingPartsShown(form);
    // With the countdown off, anything still running or shown rules out Idle.
    if (!countdown) {
        if (!timer1 && !boss.Enabled() && !mole && king_parts == 0)
            return MolePhase::Idle;
        return std::nullopt;
    }
    // The mole's visibility is left open here; PhaseName tells the two cases apart.
    if (timer1 && !boss.Enabled() && king_parts == 0)
        return MolePhase::Mole;
    // Only the king's phases remain, and they need BossTimer on, Timer1 off and the mole hidden.
    if (timer1 || !boss.Enabled() || mole)
        return std::nullopt;
    // Interval and parts must agree: 10 with 0 parts is KingCalled, 5000 with 3 is King, but 10
    // with 3 is no phase.
    if (boss.Interval() == kKingCallTick && king_parts == 0)
        return MolePhase::KingCalled;
    if (boss.Interval() == kKingJumpTick && king_parts == 3)
        return MolePhase::King;
    return std::nullopt;
}

std::string PhaseName(const rt::Window& form) {
    const std::optional<MolePhase> phase = PhaseOf(form);
    if (!phase) {
        return "no phase: Timer1 " + Running(form["Timer1"]) + ", Timer2 " +
               Running(form["Timer2"]) + ", BossTimer " + Running(form["BossTimer"]) + ", mole " +
               (form["dishutupian"].Visible() ? "shown" : "hidden") + ", " +
               std::to_string(KingPartsShown(form)) + " of the king's 3 parts shown";
    }
    switch (*phase) {
        case MolePhase::Idle:
            return "idle";
        case MolePhase::Mole:
            return form["dishutupian"].Visible() ? "mole phase" : "mole phase, mole hidden";
        case MolePhase::KingCalled:
            return "king called";
        case MolePhase::King:
            return "king phase";
    }
    return "?";
}

}  // namespace test_support
