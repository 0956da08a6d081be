// The ball game's handlers on the headless host: starts, ball steps, catches,
// speed-ups, keys, the extreme-save check and the game-over box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ballgame/ball_game.h"
#include "runtime/core/number_text.h"
#include "runtime/sim/fixed_draws.h"
#include "runtime/sim/headless_host.h"

namespace ballgame {
namespace {

// At 15 ms a step and 500 ms a check, 33 ball steps (495 ms) fit before the first extreme-save
// check; the tests that count both depend on this.
constexpr int kStep = 15;    // ms between ball steps
constexpr int kCheck = 500;  // ms between extreme-save checks

// Each test gets a fresh host with the game opened but not started. Time passes only as a test
// advances the host's clock, so positions can be checked exactly, step by step.
class BallGameTest : public ::testing::Test {
protected:
    BallGameTest() : host(draws), game(host.Open<BallGame>()) {}

    rt::Control& Ctl(std::string_view name) { return host.window()[name]; }
    rt::Control& ball() { return Ctl("ball"); }
    rt::Control& ban() { return Ctl("ban"); }
    std::string Score() { return Ctl("score").Caption(); }

    // Goes through the button as a player would, so the start handler runs and puts ball and
    // paddle at their start places; a test must place them itself after this call, not before.
    void Start() { host.ClickOn("restart"); }
    // Advances the whole host by n ball intervals, so the extreme-save timer runs as well: 34
    // steps are 510 ms and pass a check. The factor is widened first, so that the product is
    // computed in 64 bits.
    void Steps(int n) { host.Advance(std::int64_t{kStep} * n); }
    // Stays true after the box has closed, because the host keeps the texts it has shown.
    bool GameOver() const { return !host.messages().empty(); }

    // Puts the ball somewhere with given steps, as a game in progress could have it.
    void PlaceBall(float left, float top, int step_x, int step_y) {
        // The next step tests the walls and the catch zone at this position and only then moves
        // the ball; the fall line is tested after the move. A ball placed over the paddle at Top
        // 3000 with a ballspeed of 38 is therefore caught there and ends the step at 2962.
        ball().SetLeft(left);
        ball().SetTop(top);
        game.dx = step_x;
        game.dy = step_y;
    }

    // A player who keeps the paddle's middle under the ball's left edge.
    void StepWithPaddleUnderBall() {
        // The catch zone reaches from the paddle's Left to 3000 beyond it, so 1500 puts the ball
        // in its middle. The paddle moves before the step because the catch is tested before the
        // ball moves.
        ban().SetLeft(ball().Left() - 1500);
        Steps(1);
    }

    // Members are initialized in this order whatever the constructor's list says: the host takes
    // the draws, and the game comes from the host, so neither may move up.
    rt::FixedDraws draws;
    rt::HeadlessHost host;
    BallGame& game;
};

TEST_F(BallGameTest, OpensIdleWithTheStartButtonFocusedAndNoBall) {
    EXPECT_TRUE(Ctl("restart").Visible());
    EXPECT_EQ(Ctl("restart").Caption(), "start");
    EXPECT_EQ(Score(), "0");
    EXPECT_FALSE(ball().Visible());
    EXPECT_FALSE(ban().Visible());
    EXPECT_FALSE(Ctl("Label2").Visible());
    EXPECT_TRUE(Ctl("Timer2").Enabled());
    EXPECT_FALSE(Ctl("Timer1").Enabled());
    EXPECT_EQ(host.focus(), Ctl("restart").id());
    // The opening step of 60 lasts only until the first bounce or catch on each axis, which sets
    // that axis to ballspeed, 38 at first.
    EXPECT_EQ(game.dx, -60);
    EXPECT_EQ(game.dy, -60);
}

TEST_F(BallGameTest, StackingPutsButtonFirstThenBallOverLabelsAndPaddle) {
    std::vector<std::string_view> names;
    for (int id : host.window().FrontToBack())
        names.push_back(host.window().control(id).name());
    EXPECT_EQ(names, (std::vector<std::string_view>{"restart", "ball", "Label2", "score", "Label1",
                                                    "ban"}));
}

TEST_F(BallGameTest, SpaceEnterOrClickOnTheFocusedButtonStartsAGame) {
    // 32 is the space bar and 13 is Enter; 0 is no key here but selects the mouse click. Each case
    // needs a host of its own, since a start hides the button.
    for (int key : {32, 13, 0}) {
        rt::FixedDraws fresh;
        rt::HeadlessHost other(fresh);
        other.Open<BallGame>();
        if (key == 0) {
            other.ClickOn("restart");
        } else {
            other.KeyDown(key);
        }
        SCOPED_TRACE(key);
        EXPECT_TRUE(other.window()["Timer1"].Enabled());
        EXPECT_FALSE(other.window()["restart"].Visible());
        EXPECT_EQ(other.window()["restart"].Caption(), "restart");
        EXPECT_TRUE(other.window()["ball"].Visible());
        EXPECT_TRUE(other.window()["ban"].Visible());
        EXPECT_EQ(other.window()["ball"].Left(), 3480);
        EXPECT_EQ(other.window()["ball"].Top(), 1440);
        EXPECT_EQ(other.window()["ban"].Left(), 2280);
        EXPECT_EQ(other.window()["ban"].Top(), 3120);
    }
}

TEST_F(BallGameTest, FirstGameWithoutKeysFollowsItsPathAndEndsAfter131Steps) {
    Start();
    // The ball starts at Top 1440 and rises 60 a step: 1440 - 24 * 60 = 0. The wall test is
    // strict, so it takes one more step to -60 before the ball is put back to 0 and moved down 38.
    Steps(24);
    EXPECT_EQ(ball().Top(), 0);  // exactly on the wall: not bounced
    EXPECT_EQ(game.dy, -60);
    Steps(1);
    EXPECT_EQ(ball().Top(), -60);
    Steps(1);
    EXPECT_EQ(ball().Top(), 38);
    EXPECT_EQ(game.dy, 38);

    // Counts are written as target step minus steps already run. Left is 3480 - 64 * 60 = -360
    // after step 64; step 63 ended exactly on the wall at -300, which does not bounce.
    Steps(64 - 26);
    EXPECT_EQ(ball().Left(), -360);
    Steps(1);
    EXPECT_EQ(ball().Left(), -262);
    EXPECT_EQ(game.dx, 38);

    // From step 65 on, Left grows by 38 a step: -262 + 65 * 38 = 2208. Top has done so since step
    // 26: 38 + 104 * 38 = 3990. The catch zone begins beyond Left 2280, so the next step misses
    // and falls to 4028, past the line at 4000.
    Steps(130 - 65);
    EXPECT_EQ(ball().Left(), 2208);  // 72 short of the paddle, overlapping it
    EXPECT_EQ(ball().Top(), 3990);
    EXPECT_FALSE(GameOver());

    bool checked_while_up = false;
    // The callback runs inside the Steps call that ends the game, while the box is up, so it must
    // be set beforehand. The flag proves that it ran; without it the checks inside could be
    // skipped unnoticed.
    host.OnMessageShown([&](std::string_view) {
        checked_while_up = true;
        EXPECT_EQ(ball().Top(), 4028);
        EXPECT_FALSE(Ctl("Timer1").Enabled());
        EXPECT_FALSE(ball().Visible());
        EXPECT_FALSE(ban().Visible());
        EXPECT_FALSE(Ctl("restart").Visible());
    });
    Steps(1);
    EXPECT_TRUE(checked_while_up);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"game over!"});
    EXPECT_EQ(Score(), "0");
    EXPECT_TRUE(Ctl("restart").Visible());
    EXPECT_EQ(Ctl("restart").Caption(), "restart");
    EXPECT_EQ(host.now(), 131 * kStep);
}

TEST_F(BallGameTest, NextGameStartsWithTheStepsTheLastGameEndedWith) {
    Start();
    Steps(131);
    ASSERT_TRUE(GameOver());
    Start();
    EXPECT_EQ(game.dx, 38);
    EXPECT_EQ(game.dy, 38);
    Steps(1);
    EXPECT_EQ(ball().Left(), 3518);  // down and to the right
    EXPECT_EQ(ball().Top(), 1478);
}

TEST_F(BallGameTest, StartLeavesStepsAndCatchCountAlone) {
    // Set before Start, to values that the game does not open with, so that a reset by the start
    // handler would show.
    game.dx = -44;
    game.dy = 54;
    game.catchcount = 3;
    Start();
    EXPECT_EQ(game.dx, -44);
    EXPECT_EQ(game.dy, 54);
    EXPECT_EQ(game.catchcount, 3);
    EXPECT_EQ(game.ballspeed, 38);
    EXPECT_EQ(game.banstep, 65.0);

    // Two catches finish the five that bring a speed-up.
    PlaceBall(3000, 3000, 0, 38);
    Steps(1);
    EXPECT_EQ(game.catchcount, 4);
    PlaceBall(3000, 3000, 0, 38);
    Steps(1);
    EXPECT_EQ(game.catchcount, 0);
    EXPECT_EQ(game.ballspeed, 40);
}

TEST_F(BallGameTest, CatchZoneBoundariesAreStrict) {
    struct Case {
        float left, top;
        bool caught;
    };
    // The paddle stands at its start place, Left 2280, Top 3120.
    const Case cases[] = {
        {2280, 3000, false}, {2281, 3000, true}, {5279, 3000, true}, {5280, 3000, false},
        {3000, 2470, false}, {3000, 2471, true}, {3000, 3990, true},
    };
    // Four of the cases are caught, so catchcount stays below five and ballspeed remains 38
    // throughout. With more than five caught cases the later ones would bounce at 40 and fail the
    // dy check.
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
        Ctl("score").SetCaption("0");
        PlaceBall(c.left, c.top, 0, 38);
        Steps(1);
        EXPECT_EQ(Score(), c.caught ? "1" : "0");
        EXPECT_EQ(game.dy, c.caught ? -38 : 38);
        EXPECT_EQ(game.dx, 0);  // a catch never changes dx
    }
    EXPECT_FALSE(GameOver());
}

TEST_F(BallGameTest, BallExactlyOnAWallOrTheFallLineIsLeftAlone) {
    struct Case {
        float left, top;
        int step_x, step_y;
        float left_after, top_after;
    };
    // These positions keep clear of the catch zone, which begins beyond Left 2280 and Top 2470,
    // except for the right wall's, which is far above it. The fall-line case must stay last,
    // because the step after the loop goes on from its Top of 4000.
    const Case cases[] = {
        {1000, 0, 0, -38, 1000, -38},      // top wall
        {-300, 1000, -38, 0, -338, 1000},  // left wall
        {7300, 1000, 38, 0, 7338, 1000},   // right wall
        {0, 3962, 0, 38, 0, 4000},         // fall line, after the move
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
        PlaceBall(c.left, c.top, c.step_x, c.step_y);
        Steps(1);
        EXPECT_EQ(ball().Left(), c.left_after);
        EXPECT_EQ(ball().Top(), c.top_after);
        EXPECT_EQ(game.dx, c.step_x);
        EXPECT_EQ(game.dy, c.step_y);
    }
    EXPECT_FALSE(GameOver());
    Steps(1);  // from 4000 to 4038
    EXPECT_TRUE(GameOver());
}

TEST_F(BallGameTest, BallBeyondAWallIsPutBackAndMovedAwayInTheSameStep) {
    struct Case {
        float left, top;
        float left_after, top_after;
        int step_x, step_y;
    };
    // The incoming step of 5 differs from ballspeed, so the results tell the axes apart: the one
    // that hit takes 38 away from the wall, the other keeps its 5. From Top -10 the ball is put to
    // 0 and ends at 38.
    const Case cases[] = {
        {1000, -10, 1000 + 5, 38, 5, 38},
        {-301, 1000, -300 + 38, 1000 + 5, 38, 5},
        {7301, 1000, 7300 - 38, 1000 + 5, -38, 5},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
        PlaceBall(c.left, c.top, 5, 5);
        Steps(1);
        EXPECT_EQ(ball().Left(), c.left_after);
        EXPECT_EQ(ball().Top(), c.top_after);
        EXPECT_EQ(game.dx, c.step_x);
        EXPECT_EQ(game.dy, c.step_y);
    }
}

TEST_F(BallGameTest, FifthCatchSpeedsBallAndPaddleUp) {
    Start();
    // The GameOver condition ends the loop if the ball is ever missed, so that a failure shows in
    // the assertion below instead of hanging the test.
    while (Score() != "5" && !GameOver())
        StepWithPaddleUnderBall();
    ASSERT_FALSE(GameOver());
    EXPECT_EQ(game.dy, -38);  // the speed from before this catch's speed-up
    EXPECT_EQ(game.ballspeed, 40);
    EXPECT_EQ(game.banstep, 71.5);
    EXPECT_EQ(game.catchcount, 0);

    const float before = ban().Left();
    host.KeyDown(68);
    EXPECT_EQ(ban().Left(), before + 71.5f);

    while (Score() != "6" && !GameOver())
        StepWithPaddleUnderBall();
    // The sixth catch is the first to use the raised ballspeed, since a catch sets dy before it
    // counts towards the speed-up.
    EXPECT_EQ(game.dy, -40);
    while (Score() != "10" && !GameOver())
        StepWithPaddleUnderBall();
    EXPECT_EQ(game.banstep, 78.0);
}

TEST_F(BallGameTest, BallComingDownOntoThePaddleScoresOnce) {
    Start();
    bool scored_last_step = false;
    // The limit on steps only keeps a broken game from looping for good; twelve catches take the
    // run through two speed-ups, at five and at ten.
    for (int step = 0; step < 10000 && rt::TextNumber(Score()) < 12; ++step) {
        const double before = rt::TextNumber(Score());
        StepWithPaddleUnderBall();
        const double gained = rt::TextNumber(Score()) - before;
        ASSERT_TRUE(gained == 0 || gained == 1) << gained;
        // A ball falling at speed v enters the zone at most v below its upper edge at Top 2470,
        // and the catch lifts it by the same v, so the next step finds it outside. At 38, a ball
        // caught at 2500 is at 2462 afterwards.
        EXPECT_FALSE(scored_last_step && gained == 1) << "caught twice in a row at " << step;
        scored_last_step = gained == 1;
    }
    EXPECT_EQ(Score(), "12");
}

TEST_F(BallGameTest, DeepSaveScores25AndSpeedsUpFiveTimes) {
    Start();
    // Starting this deep, the ball needs 25 steps to rise out of the zone and is caught in each:
    // five rises each of 38, 40, 42, 44 and 46 make 1050, from 3500 to 2450, just above the edge
    // at 2470. Sideways it stays between the paddle's limits of 500 and 3500.
    PlaceBall(1000, 3500, 38, 38);
    ban().SetLeft(500);
    ASSERT_EQ(ban().Top(), 3120);
    for (int catches = 1; catches <= 25; ++catches) {
        SCOPED_TRACE(catches);
        const float top = ball().Top();
        Steps(1);
        EXPECT_EQ(Score(), std::to_string(catches));
        // Integer division keeps the fifth catch at 38 and gives the sixth 40, because the
        // speed-up comes after the catch has set dy.
        const int rise = 38 + 2 * ((catches - 1) / 5);
        EXPECT_EQ(top - ball().Top(), static_cast<float>(rise));
    }
    EXPECT_EQ(game.ballspeed, 48);
    EXPECT_EQ(game.banstep, 97.5);
    EXPECT_EQ(game.catchcount, 0);
    Steps(1);  // out of the zone now
    EXPECT_EQ(Score(), "25");
    EXPECT_EQ(game.dy, -46);
}

TEST_F(BallGameTest, DeepSaveShowsTheExtremeSaveLabelForOneCheck) {
    Start();
    PlaceBall(1000, 3500, 38, 38);
    ban().SetLeft(500);
    Steps(26);  // 390 ms: all before the first check at 500 ms
    ASSERT_EQ(Score(), "25");
    // Runs up to the check at 500 ms exactly, which sees the score go from 0 to 25. The ball is
    // still rising at 1000 ms, so the second check finds no gain and hides the label.
    host.Advance(kCheck - host.now());
    EXPECT_TRUE(Ctl("Label2").Visible());
    host.Advance(kCheck - 1);
    EXPECT_TRUE(Ctl("Label2").Visible());
    host.Advance(1);
    EXPECT_FALSE(Ctl("Label2").Visible());
}

TEST_F(BallGameTest, ExtremeSaveLabelNeedsARiseOfSixBetweenChecks) {
    struct Case {
        const char* score;
        bool shown;
    };
    // Each check compares with the one before; a shown label lasts one check.
    const Case cases[] = {
        {"5", false},  {"11", true},  {"11", false}, {"17", true}, {"23", true},
        {"28", false}, {"27", false}, {"33", true},  {"0", false}, {"6", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        Ctl("score").SetCaption(c.score);
        host.Advance(kCheck);  // exactly one check, while no game runs
        EXPECT_EQ(Ctl("Label2").Visible(), c.shown);
        EXPECT_EQ(game.lastscore, rt::TextInteger(c.score));
    }
}

TEST_F(BallGameTest, StartResetsTheExtremeSaveBaseline) {
    Ctl("score").SetCaption("20");
    host.Advance(kCheck);
    ASSERT_EQ(game.lastscore, 20);
    Start();
    EXPECT_EQ(game.lastscore, 0);
    EXPECT_EQ(Score(), "0");
}

TEST_F(BallGameTest, OnlyAAndDMoveThePaddleWhateverTheShiftState) {
    struct Case {
        int key, shift;
        float moved;
    };
    // Key codes, not characters: 65 and 68 are the A and D keys, while 97 and 100, the character
    // codes of the small letters, must do nothing. The distance of 65 is the first banstep and
    // only by chance equals the code of A.
    const Case cases[] = {
        {65, 0, -65}, {65, 1, -65}, {68, 0, 65}, {68, 1, 65}, {68, 7, 65},
        {37, 0, 0},   {39, 0, 0},   {38, 0, 0},  {40, 0, 0},  {83, 0, 0},
        {87, 0, 0},   {97, 0, 0},   {100, 0, 0}, {16, 1, 0},  {32, 0, 0},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " shift " << c.shift);
        const float before = ban().Left();
        host.KeyDown(c.key, c.shift);
        EXPECT_EQ(ban().Left(), before + c.moved);
    }
}

TEST_F(BallGameTest, KeysBeforeTheFirstStartChangeNothing) {
    host.KeyDown(65);
    host.KeyDown(68, 1);
    // 2520 is where the form places the paddle; 2280 applies only once a game has started.
    EXPECT_EQ(ban().Left(), 2520);
    EXPECT_FALSE(ban().Visible());
    EXPECT_FALSE(Ctl("Timer1").Enabled());
}

TEST_F(BallGameTest, KeysBetweenGamesMoveTheHiddenPaddleUntilTheNextStart) {
    Start();
    Steps(131);
    ASSERT_TRUE(GameOver());
    host.KeyDown(65);
    EXPECT_EQ(ban().Left(), 2280 - 65);
    Start();
    EXPECT_EQ(ban().Left(), 2280);
}

TEST_F(BallGameTest, PaddleGoesPastTheLeftEdgeWithoutLimit) {
    Start();
    // 36 presses of 65 make 2340, which takes the paddle from 2280 to -60. The 37 presses back
    // equal the 37 made to the left, so a stop at the edge would leave it somewhere other than
    // 2280.
    for (int i = 0; i < 36; ++i)
        host.KeyDown(65);
    EXPECT_EQ(ban().Left(), -60);
    host.KeyDown(65);
    EXPECT_EQ(ban().Left(), -125);
    for (int i = 0; i < 37; ++i)
        host.KeyDown(68);
    EXPECT_EQ(ban().Left(), 2280);
}

TEST_F(BallGameTest, PaddleBeyondEitherEdgeStillCatches) {
    struct Case {
        float paddle, ball;
        bool caught;
    };
    // The zone moves with the paddle: at -3299 it ends at -299, just beyond the ball at -300, and
    // at -3300 it ends on the ball, which is a miss. The balls stand exactly on the walls, so no
    // bounce interferes.
    const Case cases[] = {
        {-1000, -300, true},  // the ball at the left wall, the paddle mostly out of sight
        {-1500, -300, true}, {-3299, -300, true}, {-3300, -300, false},
        {7000, 7300, true},  {7400, 7300, false}, {9000, 7300, false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.paddle << " / " << c.ball);
        Ctl("score").SetCaption("0");
        ban().SetLeft(c.paddle);
        PlaceBall(c.ball, 3000, 0, 38);
        Steps(1);
        EXPECT_EQ(Score(), c.caught ? "1" : "0");
    }
}

TEST_F(BallGameTest, NothingReachesTheGameWhileGameOverIsShown) {
    Start();
    // A score far above the last check's, so the first check after the box shows it.
    Ctl("score").SetCaption("30");
    // Left 0 is outside the catch zone, so the single step takes the ball to 4028 and ends the
    // game.
    PlaceBall(0, 3990, 0, 38);
    host.OnMessageShown([&](std::string_view text) {
        EXPECT_EQ(text, "game over!");
        EXPECT_TRUE(host.in_message());
        host.KeyDown(65);
        host.KeyDown(68);
        host.ClickOn("restart");
        // The box opens at 15 ms, so this runs to 1615 ms and passes the checks due at 500, 1000
        // and 1500.
        host.Advance(3 * kCheck + 100);  // three checks fall due
        EXPECT_EQ(ban().Left(), 2280);
        EXPECT_FALSE(Ctl("Label2").Visible());
        EXPECT_EQ(game.lastscore, 0);
        EXPECT_FALSE(Ctl("restart").Visible());
    });
    Steps(1);
    ASSERT_EQ(host.messages().size(), 1u);
    // The checks that fell due come once, after the box: a second would hide the label.
    EXPECT_TRUE(Ctl("Label2").Visible());
    EXPECT_EQ(game.lastscore, 30);
    EXPECT_TRUE(Ctl("restart").Visible());
    EXPECT_EQ(ban().Left(), 2280);
    host.KeyDown(65);
    EXPECT_EQ(ban().Left(), 2280 - 65);
}

// Even a perfect player's game ends, long before ballspeed or the score (which lastscore
// takes) could leave 16 bits: a fast enough ball jumps over the catch zone.
TEST_F(BallGameTest, PerfectPlayerGameEndsBeforeAnyCounterOverflows) {
    Start();
    int steps = 0;
    int speed = 0;
    // The game itself should end the loop; the limit turns an endless game into a failed
    // assertion.
    while (!GameOver() && steps < 1'000'000) {
        StepWithPaddleUnderBall();
        speed = std::max(speed, game.ballspeed.value());
        ++steps;
    }
    ASSERT_TRUE(GameOver());
    EXPECT_FALSE(host.fatal_error());
    // Jumping the zone takes a single step from a Top of at most 2470 to beyond 4000, so a dy
    // above 1530. The two limits agree: a score below 10000 allows 1999 speed-ups of 2, a
    // ballspeed of at most 38 + 3998 = 4036.
    EXPECT_LT(speed, 4100);
    EXPECT_LT(rt::TextNumber(Score()), 10000);
    RecordProperty("steps", steps);
    RecordProperty("score", Score());
}

TEST_F(BallGameTest, SpeedUpPastSixteenBitsStopsTheProgramInsteadOfWrapping) {
    Start();
    game.ballspeed = 32766;
    // Makes the next catch the fifth, whose speed-up would take ballspeed to 32768, one more than
    // a signed 16-bit integer holds. The failed assignment must leave the old value in place.
    game.catchcount = 4;
    PlaceBall(3000, 3000, 0, 38);
    Steps(1);
    ASSERT_TRUE(host.fatal_error());
    EXPECT_NE(host.fatal_error()->find("16-bit"), std::string::npos);
    EXPECT_EQ(game.ballspeed, 32766);
}

}  // namespace
}  // namespace ballgame
