// Every constant of the mole game, with its unit and range.
#pragma once

namespace molegame {

// Levels: the mole interval in milliseconds that each level button stands for.
inline constexpr int kEasyInterval = 1500;
inline constexpr int kNormalInterval = 1100;
inline constexpr int kHardInterval = 800;
inline constexpr int kLunaticInterval = 550;

// The countdown: the time box starts at 60 s and loses 0.1 s at each 100 ms tick.
inline constexpr int kGameSeconds = 60;
inline constexpr double kCountdownStep = 0.1;

// Score units; the score box shows five times hitcount.
inline constexpr int kScoreFactor = 5;
inline constexpr int kMoleHitUnits = 3;      // +15 shown
inline constexpr int kKingDefeatUnits = 10;  // +50 shown
inline constexpr int kMissUnits = -5;        // -25 shown
// hitcount stops here, so that five times it still fits in 16 bits (shown: +-32765).
inline constexpr int kHitcountLimit = 6553;

// A mole tick calls the king when its draw is below this, in single precision.
inline constexpr float kKingChance = 0.05f;
// Places of the pictures' top-left corners, twips: Left 0..9499, Top 1000..5299.
inline constexpr double kLeftRange = 9500;
inline constexpr double kTopRange = 4300;
inline constexpr double kTopMin = 1000;
// The king's hit points: 5..9.
inline constexpr double kKingHpRange = 5;
inline constexpr double kKingHpMin = 5;
// BossTimer: first king tick soon after the call, then a jump every 5 s.
inline constexpr int kKingFirstTick = 10;
inline constexpr int kKingRepeat = 5000;

}  // namespace molegame
