// Opening the window, Start, and the countdown that ends a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mole_player.h"

namespace {

using mole_test::MoleTest;

const char* const kLevels[] = {"easy", "normal", "hard", "lunatic"};

TEST_F(MoleTest, WindowOpensIdleWithItsDesignedState) {
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(Time(), "3");
    EXPECT_TRUE((*this)["normal"].Value());
    for (const char* level : kLevels) {
        EXPECT_TRUE((*this)[level].Visible()) << level;
        if (std::string(level) != "normal") {
            EXPECT_FALSE((*this)[level].Value()) << level;
        }
    }
    EXPECT_TRUE((*this)["start"].Visible());
    EXPECT_EQ((*this)["start"].Caption(), "Start");
    for (const char* hidden : {"dishutupian", "dishuking", "showkinghp", "Label3"}) {
        EXPECT_FALSE((*this)[hidden].Visible()) << hidden;
    }
    for (const char* timer : {"Timer1", "Timer2", "BossTimer"}) {
        EXPECT_FALSE((*this)[timer].Enabled()) << timer;
    }
    EXPECT_EQ(host.focus(), (*this)["xianshicishu"].id());
    // Ten seconds is longer than any mole or king interval, and each of those ticks reseeds once,
    // so a count of zero shows that neither timer ran.
    host.Advance(10000);
    EXPECT_EQ(draws.reseeds(), 0) << "a timer ran before Start";
}

TEST_F(MoleTest, StartHidesTheChoiceAndBeginsTheCountdown) {
    Start("normal");
    for (const char* level : kLevels)
        EXPECT_FALSE((*this)[level].Visible()) << level;
    EXPECT_FALSE((*this)["start"].Visible());
    EXPECT_EQ((*this)["start"].Caption(), "restart");
    EXPECT_EQ(Time(), "60");
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(game.hitcount.value(), 0);
    // The level's interval is stored at Start, but Timer1 still runs at 800 below; the first hit
    // is what brings the 1100 into use.
    EXPECT_EQ(game.moleinterval.value(), 1100);
    EXPECT_TRUE((*this)["dishutupian"].Visible());
    EXPECT_EQ((*this)["dishutupian"].Left(), 4800);  // its designed place in a first game
    EXPECT_EQ((*this)["dishutupian"].Top(), 1800);
    EXPECT_TRUE((*this)["Timer1"].Enabled());
    EXPECT_EQ((*this)["Timer1"].Interval(), 800);
    EXPECT_TRUE((*this)["Timer2"].Enabled());
    EXPECT_FALSE((*this)["BossTimer"].Enabled());
}

// The countdown is 600 ticks of 100 ms, and the text is checked after each one, so a rounding
// error that builds up over many steps would show at the step where it first appears.
TEST_F(MoleTest, CountdownStepsInCleanTenthsAndEndsOnTheSixHundredthTick) {
    Start("normal");
    for (int step = 1; step <= 600; ++step) {
        host.Advance(100);
        const int tenths = 600 - step;
        // Whole seconds carry no decimal part: step 1 leaves 599 tenths and reads "59.9", while
        // step 10 leaves 590 and reads "59".
        const std::string expected =
            tenths % 10 == 0 ? std::to_string(tenths / 10)
                             : std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        ASSERT_EQ(Time(), expected) << "step " << step;
        if (step < 600) {
            ASSERT_TRUE(host.messages().empty()) << "step " << step;
        }
    }
    EXPECT_EQ(host.messages(), std::vector<std::string>{"游戏结束！"});
}

TEST_F(MoleTest, GameOverStopsEverythingAndGivesTheChoiceBackAfterOk) {
    Start("hard");
    host.Advance(800);  // the mole moves to Left 4750, Top 3150
    HitMole();
    HitMole();
    Miss();
    // Two hits at 15 points each less one miss at 25 leave 5, a score that differs from the
    // opening "0" and so proves later that the end of the game keeps it.
    ASSERT_EQ(Score(), "5");
    // The expectations in the callback count only if the message comes up, so this flag is
    // asserted after the game to catch a callback that never ran.
    bool checked = false;
    host.OnMessageShown([&](std::string_view text) {
        checked = true;
        EXPECT_EQ(text, "游戏结束！");
        EXPECT_EQ(Time(), "0");
        for (const char* timer : {"Timer1", "Timer2", "BossTimer"}) {
            EXPECT_FALSE((*this)[timer].Enabled()) << timer;
        }
        for (const char* hidden : {"dishutupian", "dishuking", "showkinghp", "Label3", "start"}) {
            EXPECT_FALSE((*this)[hidden].Visible()) << hidden << " while the box is up";
        }
    });
    // The clock has already moved 800 ms since Start, and clicks take no time, so this advances
    // the remaining 59200 ms.
    PlayToTheEnd(800);
    ASSERT_TRUE(checked);
    EXPECT_TRUE((*this)["start"].Visible());
    EXPECT_EQ((*this)["start"].Caption(), "restart");
    for (const char* level : kLevels)
        EXPECT_TRUE((*this)[level].Visible()) << level;
    EXPECT_TRUE((*this)["hard"].Value());
    EXPECT_EQ(Time(), "0");
    EXPECT_EQ(Score(), "5");
    EXPECT_FALSE((*this)["dishutupian"].Visible());
    // Running on well past the end would expose a timer left enabled, through a second message or
    // a changed time.
    host.Advance(10000);
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(Time(), "0");
}

// Start resets the hit count but not the score text, so the two disagree until the next score is
// written. The miss then gives -25, counted from 0, and not -10, counted from the old 15.
TEST_F(MoleTest, NextGameKeepsTheOldScoreShownUntilItsFirstHitOrMiss) {
    Start("normal");
    host.Advance(800);
    HitMole();
    PlayToTheEnd(800);
    ASSERT_EQ(Score(), "15");

    Start("easy");
    EXPECT_EQ(Score(), "15");
    EXPECT_EQ(game.hitcount.value(), 0);
    EXPECT_EQ(Time(), "60");
    EXPECT_EQ(game.moleinterval.value(), 1500);
    EXPECT_TRUE((*this)["dishutupian"].Visible());
    EXPECT_EQ((*this)["dishutupian"].Left(), 4750);  // where the last game left it
    EXPECT_EQ((*this)["dishutupian"].Top(), 3150);
    Miss();
    EXPECT_EQ(Score(), "-25");
    host.Advance(100);
    EXPECT_EQ(Time(), "59.9");
}

}  // namespace
