// Every constant of the ball game, with its unit and range.
#pragma once

#include "runtime/core/key_codes.h"

namespace ballgame {

// Start of a game. Places are twips from the client area's top-left corner.
inline constexpr float kBallStartLeft = 3480;
inline constexpr float kBallStartTop = 1440;
inline constexpr float kPaddleStartLeft = 2280;
inline constexpr float kPaddleStartTop = 3120;
// The steps of the first game after the window opens, twips per tick; later games
// start with the steps the game before ended with.
inline constexpr int kFirstStep = -60;
// The magnitude that walls and the paddle give to a step at the start of a game,
// twips per tick. It rises by kSpeedUp at each speed-up; see ball_game.cpp for why it
// cannot pass about 4000 within a game.
inline constexpr int kStartSpeed = 38;
// Paddle movement per key press at the start of a game, twips.
inline constexpr double kStartPaddleStep = 65.0;

// Walls, checked against the ball's top-left corner before the move.
inline constexpr float kTopWall = 0;
inline constexpr float kLeftWall = -300;
inline constexpr float kRightWall = 7300;
// The ball has fallen when its top passes this after the move, twips.
inline constexpr float kFallLine = 4000;

// The catch zone: the ball's left edge strictly within the paddle's 3000 twips, and
// its top edge lower than kCatchDepth above the paddle's top edge.
inline constexpr float kPaddleHalfWidth = 1500;
inline constexpr float kCatchDepth = 650;

// Every fifth catch speeds ball and paddle up.
inline constexpr int kCatchesPerSpeedUp = 5;
inline constexpr int kSpeedUp = 2;            // twips per tick
inline constexpr double kPaddleStepUp = 6.5;  // twips per key press

// The keys that move the paddle: A to the left, D to the right, whatever the shift state.
inline constexpr int kPaddleLeftKey = rt::LetterKey('A');
inline constexpr int kPaddleRightKey = rt::LetterKey('D');

// The extreme-save label shows when a check finds the score risen by more than this
// since the check before (so by 6 or more).
inline constexpr double kExtremeRise = 5;

// Timers, milliseconds.
inline constexpr int kStepInterval = 15;
inline constexpr int kCheckInterval = 500;

}  // namespace ballgame
