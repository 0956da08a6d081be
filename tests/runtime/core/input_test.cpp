// The input step: which presses make clicks, where the focus goes, and which keys press
// the focused control, the same for every host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/key_codes.h"
#include "runtime/sim/fixed_draws.h"
#include "runtime/sim/headless_host.h"
#include "support/control_builders.h"
#include "support/recording_game.h"

namespace {

using test_support::Button;
using test_support::Label;
using test_support::Option;

// Sends presses, releases and keys to a headless host and reads back the clicks that the recording
// game logged and the control that holds the focus. Two buttons, three options with "mid" selected
// and a label stand apart from each other, so a point belongs to one control or to the bare
// window, as (5000, 2000) does. Each test opens its own window, with the focus on "first". The
// handlers run inside the call that sends the input, so the results can be checked straight after
// it.
const rt::ControlSpec kControls[] = {
    Button("first", 0, 0, 1000, 500, 0),
    Button("second", 1500, 0, 1000, 500, 2),
    Option("low", 3000, 1000, 1000, 300, 3, false),
    Option("mid", 3000, 1400, 1000, 300, 4, true),
    Option("high", 3000, 1800, 1000, 300, 5, false),
    Label("words", 0, 2500, 1000, 300),
};

// No name is given, yet the cases expect the window's own click as "Form1 Click", so they rely on
// the default name. Without key_preview the Tab test could not find its KeyDown entry in the log.
const rt::WindowSpec kInputWindow = {
    .caption = "input", .width = 6000, .height = 3000, .key_preview = true, .controls = kControls};

using Game = test_support::RecordingGame<kInputWindow>;

class InputTest : public ::testing::Test {
protected:
    // Keeps the order of the log but drops everything else, so entries such as "KeyDown 9 1" do
    // not disturb a comparison of clicks.
    std::vector<std::string> Clicks() {
        std::vector<std::string> clicks;
        for (const std::string& e : game.events()) {
            if (e.ends_with(" Click"))
                clicks.push_back(e);
        }
        return clicks;
    }
    // kFormId means that no control has the focus. It must be sorted out first, since it is not
    // looked up as a control.
    std::string Focused() {
        const int id = host.focus();
        return id == rt::kFormId ? "window" : std::string(host.window().control(id).name());
    }

    // The order of these members matters: the host takes the draws, and the game is opened on the
    // host.
    rt::FixedDraws draws;
    rt::HeadlessHost host{draws};
    Game& game = host.Open<Game>();
};

TEST_F(InputTest, APressAndAReleaseMakeAClickOnlyOnOneControl) {
    struct Case {
        const char* what;
        float press_x, press_y, release_x, release_y;
        std::vector<std::string> clicks;
    };
    // A click needs both points on the same target: (500, 250) and (900, 400) both lie in "first",
    // while (2000, 250) lies in "second". The release at y = -200 is above the window.
    const Case cases[] = {
        {"on a button", 500, 250, 900, 400, {"first Click"}},
        {"from one button to another", 500, 250, 2000, 250, {}},
        {"from a button to the bare window", 500, 250, 5000, 2000, {}},
        {"from the bare window to a button", 5000, 2000, 500, 250, {}},
        {"on the bare window", 5000, 2000, 5500, 1000, {"Form1 Click"}},
        {"from the bare window to outside it", 5000, 2000, 5000, -200, {}},
        {"on a label", 500, 2600, 600, 2700, {"words Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row must see only its own events, as the window stays open for all of them.
        game.log.clear();
        host.Press(c.press_x, c.press_y);
        host.Release(c.release_x, c.release_y);
        EXPECT_EQ(Clicks(), c.clicks);
    }
}

TEST_F(InputTest, APressTakesTheFocusOnlyToAControlThatCanHaveIt) {
    host.ClickOn("second");
    EXPECT_EQ(Focused(), "second");
    host.ClickOn("words");
    EXPECT_EQ(Focused(), "second") << "a label took the focus";
    host.ClickAt(5000, 2000);
    EXPECT_EQ(Focused(), "second") << "the bare window took the focus";
    // While the focused control is hidden the window has the focus, and it comes back.
    host.window()["second"].SetVisible(false);
    EXPECT_EQ(Focused(), "window");
    host.window()["second"].SetVisible(true);
    EXPECT_EQ(Focused(), "second");
}

TEST_F(InputTest, TabPassesHiddenControlsAndTheOptionsThatAreNotSelected) {
    EXPECT_EQ(Focused(), "first");
    host.window()["second"].SetVisible(false);
    // From "first", Tab passes the hidden "second" and the unselected "low" and lands on "mid";
    // from there it passes "high" and wraps round to "first".
    const char* forward[] = {"mid", "first", "mid"};
    for (const char* name : forward) {
        host.KeyDown(rt::kKeyTab);
        EXPECT_EQ(Focused(), name);
    }
    host.window()["second"].SetVisible(true);
    // Going back from "mid" passes "low" again and stops at "second", which is visible once more.
    host.KeyDown(rt::kKeyTab, rt::kShiftBit);
    EXPECT_EQ(Focused(), "second");
    // The window's own KeyDown still saw every Tab: it previews keys.
    EXPECT_EQ(game.events().back(), "KeyDown 9 1");
}

TEST_F(InputTest, SpaceAndEnterPressTheFocusedButtonOncePerPressNotPerRepeat) {
    host.Key(rt::kKeySpace, 0);
    host.Key(rt::kKeySpace, 0, /*repeat=*/true);
    host.Key(rt::kKeyEnter, 0);
    host.Key('A', 0);
    // Four key calls give two clicks: one for Space and one for Enter. The repeat of Space and the
    // letter add none.
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"first Click", "first Click"}));
}

TEST_F(InputTest, ArrowsMoveTheSelectionRoundTheGroupAndRaiseItsClick) {
    host.ClickOn("mid");
    game.log.clear();
    // Down and Right go forward, Up and Left go back. Right on "high", the last option, wraps to
    // "low", and Up on "low" wraps back to "high".
    const std::pair<int, const char*> steps[] = {{rt::kKeyDown, "high"},
                                                 {rt::kKeyRight, "low"},
                                                 {rt::kKeyUp, "high"},
                                                 {rt::kKeyLeft, "mid"}};
    for (const auto& [key, name] : steps) {
        host.KeyDown(key);
        EXPECT_EQ(Focused(), name);
        EXPECT_TRUE(host.window()[name].Value());
        EXPECT_EQ(Clicks().back(), std::string(name) + " Click");
    }
    // A selected option adds one, so a sum of 1 shows that moving the selection also cleared the
    // earlier one.
    int selected = 0;
    for (const char* name : {"low", "mid", "high"})
        selected += host.window()[name].Value();
    EXPECT_EQ(selected, 1);
}

TEST_F(InputTest, NothingGetsThroughWhileAMessageIsUp) {
    std::vector<rt::InputResult> results;
    // This runs while the box is up, inside the handler of "second". The point (500, 250) lies on
    // "first", so a click let through would show both in the log and in the focus.
    host.OnMessageShown([&](std::string_view) {
        results.push_back(host.Click(500, 250));
        results.push_back(host.Key(rt::kKeyTab, 0));
        results.push_back(host.OtherInput());
    });
    game.Then("second Click", [&] { game.host.ShowMessage("up"); });
    host.ClickOn("second");
    EXPECT_EQ(results, (std::vector<rt::InputResult>(3, rt::InputResult::Dropped)));
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"second Click"}));
    EXPECT_EQ(Focused(), "second");
    // The box is gone once ClickOn() has returned, and input passes again.
    EXPECT_EQ(host.OtherInput(), rt::InputResult::Passed);
}

}  // namespace
