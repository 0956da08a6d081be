// Timer rules and event dispatch on the headless host's virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/int16.h"
#include "runtime/sim/fixed_draws.h"
#include "runtime/sim/headless_host.h"
#include "support/control_builders.h"
#include "support/recording_game.h"

namespace {

const rt::ControlSpec kControls[] = {
    test_support::Button("press", 0, 0, 1000, 1000, 0),
    test_support::Button("other", 2000, 0, 1000, 1000, 1),
    test_support::Timer("Tick", 100),
    test_support::Timer("Slow", 300),
};

const rt::WindowSpec kTimerWindow = {.name = "Form1",
                                     .caption = "timers",
                                     .width = 6000,
                                     .height = 3000,
                                     .key_preview = true,
                                     .controls = kControls};

using Game = test_support::RecordingGame<kTimerWindow>;
using Entry = Game::Entry;

class TimerTest : public ::testing::Test {
protected:
    Game& Open() {
        Game& g = host.Open<Game>();
        g.clock = [this] { return host.now(); };
        return g;
    }
    rt::Control& Timer(const char* name) { return host.window()[name]; }
    std::vector<std::int64_t> TicksOf(const std::string& timer) const {
        std::vector<std::int64_t> at;
        for (const Entry& e : game.log) {
            if (e.event == timer + " Timer")
                at.push_back(e.at);
        }
        return at;
    }

    rt::FixedDraws draws;
    rt::HeadlessHost host{draws};
    Game& game = Open();
};

using Times = std::vector<std::int64_t>;

TEST_F(TimerTest, StartingGivesAFullIntervalBeforeTheFirstTick) {
    host.Advance(50);
    Timer("Tick").SetEnabled(true);
    host.Advance(99);
    EXPECT_TRUE(game.log.empty());
    host.Advance(201);
    EXPECT_EQ(TicksOf("Tick"), (Times{150, 250, 350}));
}

TEST_F(TimerTest, EnablingARunningTimerAgainKeepsItsCount) {
    Timer("Tick").SetEnabled(true);
    host.Advance(70);
    Timer("Tick").SetEnabled(true);
    host.Advance(30);
    EXPECT_EQ(TicksOf("Tick"), (Times{100}));
}

TEST_F(TimerTest, WritingIntervalToARunningTimerRestartsItsCount) {
    Timer("Tick").SetEnabled(true);
    host.Advance(70);
    Timer("Tick").SetInterval(100);  // the same value still restarts the count
    host.Advance(120);
    EXPECT_EQ(TicksOf("Tick"), (Times{170}));
    Timer("Tick").SetInterval(40);
    host.Advance(80);
    EXPECT_EQ(TicksOf("Tick"), (Times{170, 230, 270}));
}

// The way a timer changes its own pace from inside its handler, as a short first
// tick followed by a long repeat.
TEST_F(TimerTest, IntervalWrittenByTheTimersOwnHandlerSetsTheNextWait) {
    game.Then("Slow Timer", [&] { Timer("Slow").SetInterval(5000); });
    Timer("Slow").SetInterval(10);
    Timer("Slow").SetEnabled(true);
    host.Advance(10010);
    EXPECT_EQ(TicksOf("Slow"), (Times{10, 5010, 10010}));
}

TEST_F(TimerTest, IntervalWrittenToAStoppedTimerIsOnlyStored) {
    Timer("Tick").SetInterval(250);
    host.Advance(1000);
    EXPECT_TRUE(game.log.empty());
    Timer("Tick").SetEnabled(true);
    host.Advance(500);
    EXPECT_EQ(TicksOf("Tick"), (Times{1250, 1500}));
}

TEST_F(TimerTest, StoppedTimerDeliversNothingThatWasDue) {
    // Both fall due at 300; the first to be delivered stops the other.
    game.Then("Tick Timer", [&] {
        if (host.now() == 300)
            Timer("Slow").SetEnabled(false);
    });
    Timer("Tick").SetEnabled(true);
    Timer("Slow").SetEnabled(true);
    host.Advance(400);
    EXPECT_EQ(TicksOf("Slow"), Times{});
    EXPECT_EQ(TicksOf("Tick"), (Times{100, 200, 300, 400}));
}

TEST_F(TimerTest, TimerStoppedWhileAMessageIsUpDropsTheHeldTick) {
    game.Then("press Click", [&] {
        game.host.ShowMessage("box");
        Timer("Tick").SetEnabled(false);
    });
    host.OnMessageShown([&](std::string_view) { host.Advance(150); });
    Timer("Tick").SetEnabled(true);
    host.ClickOn("press");
    host.Advance(1000);
    EXPECT_EQ(TicksOf("Tick"), Times{});
}

// A tick that fell due during the box belongs to the run that was stopped; the new run
// starts with a full interval.
TEST_F(TimerTest, TimerRestartedAfterAMessageDoesNotDeliverTheOldRunsTick) {
    game.Then("press Click", [&] {
        game.host.ShowMessage("box");
        Timer("Tick").SetEnabled(false);
        Timer("Tick").SetEnabled(true);
    });
    host.OnMessageShown([&](std::string_view) { host.Advance(150); });
    Timer("Tick").SetEnabled(true);
    host.ClickOn("press");
    host.Advance(200);
    EXPECT_EQ(TicksOf("Tick"), (Times{250, 350}));
}

TEST_F(TimerTest, LateTicksAreSkippedNotCaughtUp) {
    bool shown = false;
    game.Then("Tick Timer", [&] {
        if (shown)
            return;
        shown = true;
        game.host.ShowMessage("late");  // holds this handler 450 ms
    });
    host.OnMessageShown([&](std::string_view) { host.Advance(450); });
    Timer("Tick").SetEnabled(true);
    host.Advance(1000);
    // The ticks due at 200..500 come as one, when the handler returns.
    EXPECT_EQ(TicksOf("Tick"), (Times{100, 550, 600, 700, 800, 900, 1000}));
}

TEST_F(TimerTest, StopSetIntervalStartBringsTheNextTickThatMuchLater) {
    game.Then("press Click", [&] {
        Timer("Tick").SetEnabled(false);
        Timer("Tick").SetInterval(250);
        Timer("Tick").SetEnabled(true);
    });
    Timer("Tick").SetEnabled(true);
    host.Advance(130);
    host.ClickOn("press");
    host.Advance(600);
    EXPECT_EQ(
        game.log,
        (std::vector<Entry>{
            {"Tick Timer", 100}, {"press Click", 130}, {"Tick Timer", 380}, {"Tick Timer", 630}}));
}

TEST_F(TimerTest, NothingReachesTheGameWhileAMessageIsUp) {
    game.Then("press Click", [&] { game.host.ShowMessage("box"); });
    std::size_t logged_while_up = 0;
    host.OnMessageShown([&](std::string_view text) {
        EXPECT_EQ(text, "box");
        EXPECT_TRUE(host.in_message());
        const std::size_t before = game.log.size();
        host.ClickOn("other");
        host.ClickAt(5000, 2500);  // bare window
        host.KeyDown(65);
        host.Advance(350);
        logged_while_up = game.log.size() - before;
    });
    Timer("Tick").SetEnabled(true);
    host.ClickOn("press");
    EXPECT_EQ(logged_while_up, 0u);
    // The ticks that fell due while the box was up come once, as the handler returns.
    EXPECT_EQ(game.log, (std::vector<Entry>{{"press Click", 0}, {"Tick Timer", 350}}));
    EXPECT_EQ(host.messages(), std::vector<std::string>{"box"});

    host.Advance(1000);
    for (const std::string& e : game.events()) {
        EXPECT_TRUE(e == "press Click" || e == "Tick Timer") << e << " came after the box";
    }
    EXPECT_EQ(TicksOf("Tick").size(), 11u);  // 350, then 400 to 1300
}

TEST_F(TimerTest, KeyDownReachesAWindowThatPreviewsKeys) {
    host.KeyDown(65, 1);
    host.KeyDown(68);
    EXPECT_EQ(game.events(), (std::vector<std::string>{"KeyDown 65 1", "KeyDown 68 0"}));
}

// No handler catches a range error: the program stops and nothing further is delivered.
TEST_F(TimerTest, HandlerRaisingRangeErrorStopsTheHost) {
    game.Then("press Click", [] { (void)(rt::Int16(32767) + rt::Int16(1)); });
    Timer("Tick").SetEnabled(true);
    host.Advance(100);
    ASSERT_FALSE(host.fatal_error().has_value());
    host.ClickOn("press");
    ASSERT_TRUE(host.fatal_error().has_value());
    EXPECT_NE(host.fatal_error()->find("Overflow"), std::string::npos) << *host.fatal_error();

    host.Advance(1000);
    host.ClickOn("other");
    host.ClickAt(5000, 2500);
    host.KeyDown(65);
    EXPECT_EQ(game.log, (std::vector<Entry>{{"Tick Timer", 100}, {"press Click", 100}}));
}

// The close ends everything at once: the tick held under the box, input, later ticks,
// and any message that the rest of the handler asks for.
TEST_F(TimerTest, CloseUnderTheBoxDropsTheHeldTickAndEverythingAfter) {
    bool returned = false;
    game.Then("press Click", [&] {
        game.host.ShowMessage("first");
        game.host.ShowMessage("second");  // the window is gone by now
        returned = true;
    });
    host.OnMessageShown([&](std::string_view) {
        host.Advance(150);  // a tick falls due under the box
        host.Close();
    });
    Timer("Tick").SetEnabled(true);
    host.ClickOn("press");
    EXPECT_TRUE(returned);
    EXPECT_EQ(host.messages(), std::vector<std::string>{"first"});
    const std::size_t at_close = game.log.size();
    host.ClickOn("other");
    host.KeyDown('A');
    host.Advance(1000);
    EXPECT_EQ(game.log.size(), at_close);
    EXPECT_EQ(TicksOf("Tick"), Times{});
    EXPECT_TRUE(host.closed());
    EXPECT_FALSE(host.stopped());
}

}  // namespace
