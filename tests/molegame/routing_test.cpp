// Where clicks on the mole game's window go, and how its controls lie over one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mole_player.h"

namespace {

using mole_test::MoleTest;

TEST_F(MoleTest, ControlsLieFrontToBackAsDesigned) {
    std::vector<std::string> names;
    for (int id : host.window().FrontToBack()) {
        names.emplace_back(host.window().control(id).name());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"lunatic", "hard", "normal", "easy", "start", "dishuking",
                                        "TimeBox", "dishutupian", "xianshicishu", "showkinghp",
                                        "Label3", "Label2", "Label1"}));
}

// The time box lies in front of the mole: its bottom edge is at 1095 twips.
TEST_F(MoleTest, ClickOnTheMolesStripBehindTheTimeBoxGoesToTheTimeBox) {
    Start("normal");
    (*this)["dishutupian"].SetLeft(2000);
    (*this)["dishutupian"].SetTop(1000);
    host.ClickAt(2300, 1050);
    host.ClickAt(2000, 1094);
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(game.hitcount.value(), 0);
    EXPECT_EQ(host.focus(), (*this)["TimeBox"].id());
    host.ClickAt(2300, 1095);
    EXPECT_EQ(Score(), "15");
}

TEST_F(MoleTest, ClicksOnLabelsAndTextBoxesAreNoMisses) {
    Start("normal");
    host.ClickAt(200, 200);   // "Score："
    host.ClickAt(1900, 400);  // the end of Label1's rectangle, beyond its text
    host.ClickAt(200, 800);   // "Time："
    host.ClickAt(2000, 200);  // the score box
    host.ClickAt(2000, 800);  // the time box
    EXPECT_EQ(Score(), "0");
    Miss();
    EXPECT_EQ(Score(), "-25");
}

TEST_F(MoleTest, ClickOnTheKingsBannerIsNoMiss) {
    Start("normal");
    draws.Set({0.01f, 0.5f, 0.5f, 0.5f});
    host.Advance(810);
    ASSERT_TRUE((*this)["Label3"].Visible());
    host.ClickOn("Label3");
    host.ClickOn("showkinghp");
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ((*this)["showkinghp"].Caption(), "7");
}

// The lawn around a hidden control is the window's own surface.
TEST_F(MoleTest, ClickWhereAHiddenLevelButtonStoodIsAMiss) {
    Start("normal");
    host.ClickOn("lunatic");
    EXPECT_EQ(Score(), "-25");
    EXPECT_TRUE((*this)["normal"].Value());
}

}  // namespace
