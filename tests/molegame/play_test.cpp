// Moles, the mole king, hits and misses within one game.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "mole_player.h"

namespace {

using mole_test::MolePlayer;
using mole_test::MoleTest;
using rt::FixedDraws;

// The positions are compared exactly, with no tolerance, so the expected values must be what the
// game computes to the last bit.
void ExpectPlace(MolePlayer& s, const char* picture, float left, float top) {
    EXPECT_EQ(s[picture].Left(), left) << picture;
    EXPECT_EQ(s[picture].Top(), top) << picture;
}

// Walks one game through its phases in order, so each block relies on the clock and the draws left
// by the one before it. The expected places follow from the draws: Left is 9500 times the draw and
// Top is 1000 plus 4300 times it, so 0.2 and 0.3 give 1900 and 2290. Hit points are 5 plus five
// times the draw, cut to a whole number, so 0.4 gives 7 and 0.9 gives 9.
TEST_F(MoleTest, PhasesFollowTheMoleTickTheKingTickAndTheDefeat) {
    EXPECT_EQ(Phase(), "idle");
    Start("normal");
    EXPECT_EQ(Phase(), "mole phase");
    host.Advance(800);
    EXPECT_EQ(Phase(), "mole phase");
    ExpectPlace(*this, "dishutupian", 4750, 3150);

    // Call the king; its first tick draws 7 hit points and the place (1900, 2290).
    draws.Set({0.01f, 0.4f, 0.2f, 0.3f});
    host.Advance(800);
    EXPECT_EQ(Phase(), "king called");
    ExpectPlace(*this, "dishutupian", 4750, 3150);  // not moved
    // The king's first tick comes 10 ms after the call, so 9 ms must still show the waiting phase
    // and one more must end it.
    host.Advance(9);
    EXPECT_EQ(Phase(), "king called");
    host.Advance(1);
    EXPECT_EQ(Phase(), "king phase");
    EXPECT_EQ((*this)["showkinghp"].Caption(), "7");
    ExpectPlace(*this, "dishuking", 1900, 2290);

    // Left alone, the king jumps every 5 s with fresh hit points.
    draws.Set({0.9f, 0.5f, 0.5f});
    host.Advance(4999);
    EXPECT_EQ((*this)["showkinghp"].Caption(), "7");
    host.Advance(1);
    EXPECT_EQ(Phase(), "king phase");
    EXPECT_EQ((*this)["showkinghp"].Caption(), "9");
    ExpectPlace(*this, "dishuking", 4750, 3150);

    // The jump drew 9 hit points, so it takes nine clicks, whatever was left of the earlier 7.
    for (int click = 0; click < 9; ++click)
        host.ClickOn("dishuking");
    EXPECT_EQ(Phase(), "mole phase, mole hidden");
    EXPECT_EQ(MsToNextTick(), 800);  // the defeat starts Timer1 with the interval it had
    EXPECT_EQ(Phase(), "mole phase");
}

TEST_F(MoleTest, GameEndingWhileTheKingStandsLeavesNoKingForTheNextGame) {
    Start("normal");
    draws.Set({0.01f, 0.5f, 0.5f, 0.5f});  // every tick calls or places the king
    // 800 ms reach the mole tick that calls the king, and 10 more reach the tick that places him.
    host.Advance(810);
    ASSERT_EQ(Phase(), "king phase");
    // Starts empty so that a message that never comes up fails the comparison with "idle" below.
    std::string during_box;
    host.OnMessageShown([&](std::string_view) { during_box = Phase(); });
    PlayToTheEnd(810);
    EXPECT_EQ(during_box, "idle");
    EXPECT_EQ(Phase(), "idle");

    // A draw of 0.5 never calls the king, so one seen in the next game could only be left over
    // from this one.
    draws.Set({0.5f});
    Start("normal");
    EXPECT_EQ(Phase(), "mole phase");
    host.Advance(800);
    EXPECT_EQ(Phase(), "mole phase");
}

TEST_F(MoleTest, KingFallsAtTheSeventhOfSevenClicksAndScoresFifty) {
    Start("normal");
    draws.Set({0.01f, 0.4f, 0.2f, 0.3f});
    host.Advance(810);
    ASSERT_EQ((*this)["showkinghp"].Caption(), "7");
    // The first six clicks lower the hit points and nothing else; the 50 points come only with the
    // seventh.
    for (int click = 1; click <= 6; ++click) {
        host.ClickOn("dishuking");
        EXPECT_EQ((*this)["showkinghp"].Caption(), std::to_string(7 - click));
        EXPECT_EQ(Score(), "0");
        EXPECT_TRUE((*this)["dishuking"].Visible());
    }
    // Set before the last click so that the mole tick after the defeat brings back a mole and
    // doesn't call another king.
    draws.Set({0.5f});
    host.ClickOn("dishuking");
    EXPECT_FALSE((*this)["dishuking"].Visible());
    EXPECT_FALSE((*this)["showkinghp"].Visible());
    EXPECT_FALSE((*this)["Label3"].Visible());
    EXPECT_EQ((*this)["showkinghp"].Caption(), "0");
    EXPECT_EQ(Score(), "50");
    EXPECT_TRUE((*this)["Timer1"].Enabled());
    EXPECT_FALSE((*this)["BossTimer"].Enabled());
    EXPECT_FALSE((*this)["dishutupian"].Visible());
    EXPECT_EQ(MsToNextTick(), 800);
    EXPECT_TRUE((*this)["dishutupian"].Visible());
}

struct PaceCase {
    const char* previous;  // the level of a game played before, with one mole hit; or null
    const char* level;
    int before_first_hit;  // ms between mole ticks
    int after_first_hit;
};

// Timer1 keeps its interval from one game to the next, and a hit replaces it with that of the
// level. Easy after lunatic therefore ticks at 550 until the first hit and at 1500 from then on.
// Lunatic in a first game is the exception among the levels: it ticks at 550 before any hit, where
// the other three begin at 800.
TEST(MolePaceTest, MoleMovesAtTheTimerIntervalUntilTheFirstHitThenAtTheLevels) {
    const PaceCase cases[] = {
        {nullptr, "easy", 800, 1500},   {nullptr, "normal", 800, 1100},
        {nullptr, "hard", 800, 800},    {nullptr, "lunatic", 550, 550},
        {"lunatic", "easy", 550, 1500}, {"normal", "easy", 1100, 1500},
        {"easy", "hard", 1500, 800},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.previous ? c.previous : "first game") + " then " + c.level);
        MolePlayer s;
        if (c.previous) {
            s.Start(c.previous);
            s.host.Advance(1);
            // One hit is enough to put the previous level's interval into the timer, which is what
            // the next game inherits.
            s.HitMole();
            s.PlayToTheEnd(1);
        }
        s.Start(c.level);
        EXPECT_EQ(s.MsToNextTick(), c.before_first_hit);
        // Measured twice, since the first wait runs from Start and the second from tick to tick.
        EXPECT_EQ(s.MsToNextTick(), c.before_first_hit);
        // Puts the hit inside an interval, so that the wait after it shows whether the timer
        // restarted in full or only ran out its remainder.
        s.host.Advance(100);
        s.HitMole();
        EXPECT_EQ(s.MsToNextTick(), c.after_first_hit);
        EXPECT_EQ(s.MsToNextTick(), c.after_first_hit);
    }
}

// The hits fall 1100, 1600 and 2100 ms after Start. Each restarts the 1100 ms wait, and the 500 ms
// between them is too short for a tick, so the mole stays until 3200 ms. A hit adds 3 to the hit
// count and the score is five times that count: three hits give 9 and 45.
TEST_F(MoleTest, EachHitScoresAndHoldsTheMoleOneIntervalAfterTheLastHit) {
    Start("normal");
    host.Advance(800);
    ExpectPlace(*this, "dishutupian", 4750, 3150);
    draws.Set({0.9f, 0.1f, 0.1f});  // the next move goes to (950, 1430)
    host.Advance(300);
    HitMole();
    host.Advance(500);
    HitMole();
    host.Advance(500);
    HitMole();
    EXPECT_EQ(Score(), "45");
    EXPECT_EQ(game.hitcount.value(), 9);
    ExpectPlace(*this, "dishutupian", 4750, 3150);
    EXPECT_EQ(MsToNextTick(), 1100);
    ExpectPlace(*this, "dishutupian", 950, 1430);
}

// A miss takes 5 from the hit count, so two misses and a hit leave -5 - 5 + 3 = -7, shown as -35.
// The clicks before Start and after the end must leave both numbers alone.
TEST_F(MoleTest, MissCostsTwentyFiveOnlyWhileAGameRuns) {
    Miss();
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(game.hitcount.value(), 0);
    Start("normal");
    Miss();
    EXPECT_EQ(Score(), "-25");
    Miss();
    EXPECT_EQ(Score(), "-50");
    host.Advance(800);
    HitMole();
    EXPECT_EQ(Score(), "-35");
    PlayToTheEnd(800);
    Miss();
    EXPECT_EQ(Score(), "-35");
    EXPECT_EQ(game.hitcount.value(), -7);
}

struct DrawCase {
    float draw;
    float left, top;
    int king_hp;
};

// The largest draw lies just below 1, so its results are cut to one less than the upper ends of
// the ranges: 9499 and 5299, not 9500 and 5300, and 9 hit points, not 10. The middle draw gives
// 7.5 hit points, cut to 7.
TEST(MoleDrawTest, ExtremeDrawsStayWithinTheRanges) {
    const DrawCase cases[] = {
        {0.0f, 0, 1000, 5},
        {FixedDraws::kLargest, 9499, 5299, 9},
        {0.5f, 4750, 3150, 7},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        MolePlayer mole;
        mole.Start("normal");
        // The first draw decides whether the king is called, and the two after it place the mole.
        // The king below takes one more, for his hit points, before his place.
        mole.draws.Set({0.5f, c.draw, c.draw});
        mole.host.Advance(800);
        ExpectPlace(mole, "dishutupian", c.left, c.top);

        MolePlayer king;
        king.Start("normal");
        king.draws.Set({0.0f, c.draw, c.draw, c.draw});  // 0 calls the king
        king.host.Advance(810);
        ASSERT_EQ(king.Phase(), "king phase");
        ExpectPlace(king, "dishuking", c.left, c.top);
        EXPECT_EQ(king["showkinghp"].Caption(), std::to_string(c.king_hp));
    }
}

// The limit itself does not call the king: 0.05f leaves the mole phase running, and the nearest
// float below it is enough to call him.
TEST(MoleDrawTest, KingChanceIsComparedInSinglePrecision) {
    const std::pair<float, const char*> cases[] = {
        {std::nextafter(0.05f, 0.0f), "king called"},
        {0.05f, "mole phase"},
    };
    for (const auto& [draw, phase] : cases) {
        MolePlayer s;
        s.Start("normal");
        s.draws.Set({draw, 0.5f, 0.5f});
        s.host.Advance(800);
        EXPECT_EQ(s.Phase(), phase) << "draw " << draw;
    }
}

TEST_F(MoleTest, ScoreStopsAtTheLargestValueTheBoxCanShow) {
    Start("normal");
    host.Advance(800);
    // Set directly to get near the limit without thousands of clicks. 6552 plus 3 would be 6555
    // and a score of 32775, so the count is held at 6553, which shows 32765. On the way down,
    // -6550 less 5 is held at -6553 in the same way.
    game.hitcount = 6552;
    HitMole();
    EXPECT_EQ(Score(), "32765");
    HitMole();
    EXPECT_EQ(Score(), "32765");
    EXPECT_EQ(game.hitcount.value(), 6553);

    game.hitcount = -6550;
    Miss();
    EXPECT_EQ(Score(), "-32765");
    Miss();
    EXPECT_EQ(Score(), "-32765");
    EXPECT_EQ(game.hitcount.value(), -6553);
    EXPECT_FALSE(host.fatal_error().has_value());
}

// The defeat is worth 50 points, or 10 on the hit count, so 6550 would go to 6560 and a score of
// 32800 if it were not held.
TEST_F(MoleTest, KingDefeatAtTheLimitKeepsTheScoreThere) {
    Start("normal");
    draws.Set({0.01f, 0.0f, 0.5f, 0.5f});  // a king with 5 hit points
    host.Advance(810);
    game.hitcount = 6550;
    for (int click = 0; click < 5; ++click)
        host.ClickOn("dishuking");
    EXPECT_EQ(Score(), "32765");
    EXPECT_FALSE(host.fatal_error().has_value());
}

// An auto-clicker: a click every 10 ms for a whole game.
TEST_F(MoleTest, AutoClickerOnTheLawnNeitherEndsNorBreaksTheGame) {
    Start("normal");
    // 6000 clicks at 10 ms fill the 60000 ms countdown exactly. The message may come only in the
    // last advance, which is why the final round skips the check below. At 25 points a miss the
    // lower limit is reached by click 1311, so most of the game is played at the limit.
    for (int i = 0; i < 6000; ++i) {
        Miss();
        host.Advance(10);
        ASSERT_FALSE(host.fatal_error().has_value()) << *host.fatal_error();
        if (i < 5999) {
            ASSERT_TRUE(host.messages().empty()) << "ended after " << (i + 1) * 10;
        }
    }
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(Score(), "-32765");
    EXPECT_EQ(Time(), "0");
    EXPECT_TRUE((*this)["start"].Visible());
}

TEST_F(MoleTest, AutoClickerOnTheMoleNeitherEndsNorBreaksTheGame) {
    Start("normal");
    host.Advance(800);
    // The 800 ms already played and 5920 clicks of 10 ms make up the 60000 ms. Each hit restarts
    // the mole's wait, so it never gets to move, and the upper limit is reached by hit 2185.
    for (int i = 0; i < 5920; ++i) {
        HitMole();
        host.Advance(10);
        ASSERT_FALSE(host.fatal_error().has_value()) << *host.fatal_error();
    }
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(Score(), "32765");
}

}  // namespace
