// The level buttons in the real window as a player uses them: the whole strip takes a
// press, Tab reaches the selected level only, and the arrows move the selection.
#include <QRadioButton>
#include <span>

#include "real_mole_window.h"

namespace qt_test {
namespace {

constexpr const char* kLevels[] = {"easy", "normal", "hard", "lunatic"};

class LevelChoiceTest : public QtMoleTest {
protected:
    // Returns the first selected level in the order of kLevels, so it can't tell when two are
    // selected at once; the test of press sequences counts the checked buttons for that reason.
    std::string Selected() {
        for (const char* level : kLevels) {
            if ((*this)[level].Value())
                return level;
        }
        return "none";
    }
    std::string Focused() {
        const int id = host.focus();
        // The form has an id but is no control, so it is given a name of its own before the lookup
        // by id.
        return id == rt::kFormId ? "window" : std::string(host.window().control(id).name());
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(handle(), key, modifiers);
    }
};

// Positions count from 0, so (72, 24) is the last pixel of a 73 x 25 strip. Another level is
// selected before each press, lunatic for easy and easy for the others, so that a press with no
// effect leaves the wrong level selected and fails.
TEST_F(LevelChoiceTest, APressAnywhereOnAStripSelectsItsLevelAndNeverReachesTheLawn) {
    // Each strip is 73 x 25 pixels; these are its corners, its edges and its bare right end.
    const QPoint places[] = {{1, 0}, {72, 0}, {0, 24}, {72, 24}, {36, 0}, {36, 24}, {70, 12}};
    for (const char* level : kLevels) {
        for (QPoint place : places) {
            SCOPED_TRACE(std::string(level) + " at " + std::to_string(place.x()) + "," +
                         std::to_string(place.y()));
            (*this)[level == std::string("easy") ? "lunatic" : "easy"].SetValue(true);
            host.Present();
            // The places are relative to the strip, so its top left corner is added to get a point
            // in the form.
            ClickAt(host.view(level)->geometry().topLeft() + place);
            EXPECT_EQ(Selected(), level);
            EXPECT_TRUE(static_cast<QRadioButton*>(host.view(level))->isChecked());
            EXPECT_EQ(Score(), QStringLiteral("0")) << "the press reached the lawn";
        }
    }
}

TEST_F(LevelChoiceTest, OnlyOneStripIsCheckedAfterAnySequenceOfPresses) {
    for (const char* level : {"hard", "easy", "lunatic", "normal", "lunatic"}) {
        ClickOn(level);
        int checked = 0;
        // isChecked gives 0 or 1, so the sum is the number of checked strips; a total of 0 fails
        // as well as 2.
        for (const char* each : kLevels)
            checked += static_cast<QRadioButton*>(host.view(each))->isChecked();
        EXPECT_EQ(checked, 1);
        EXPECT_EQ(Selected(), level);
    }
}

// Three steps make a full round in each direction. The forward round ends on the score box, which
// is where the backward one has to begin, so the two lists depend on running in this order. The
// start button is no stop on the way, although it is visible.
TEST_F(LevelChoiceTest, TabGoesScoreTimeSelectedLevelAndRoundAgain) {
    struct Step {
        Qt::KeyboardModifiers modifiers;
        const char* focus;
    };
    const Step forward[] = {{{}, "TimeBox"}, {{}, "normal"}, {{}, "xianshicishu"}};
    const Step backward[] = {{Qt::ShiftModifier, "normal"},
                             {Qt::ShiftModifier, "TimeBox"},
                             {Qt::ShiftModifier, "xianshicishu"}};
    ASSERT_EQ(Focused(), "xianshicishu");
    for (const auto& steps : {std::span<const Step>(forward), std::span<const Step>(backward)}) {
        for (const Step& step : steps) {
            Press(Qt::Key_Tab, step.modifiers);
            EXPECT_EQ(Focused(), step.focus);
            // The host and Qt each keep track of the focus, and the two must agree after each
            // step.
            EXPECT_EQ(host.form()->focusWidget(), host.view(step.focus));
        }
    }
    EXPECT_EQ(Selected(), "normal") << "moving the focus changed the level";
}

TEST_F(LevelChoiceTest, TabReachesTheLevelThePlayerPicked) {
    ClickOn("lunatic");
    // The press on lunatic may leave the focus there, so the focus is put back on the score box;
    // from there two Tabs pass the time and reach the level.
    ClickOn("xianshicishu");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "lunatic");
}

// Each step starts from the level the previous one left. The list covers the wrap in both
// directions: Down from lunatic goes to easy, and Up from easy goes back to lunatic.
TEST_F(LevelChoiceTest, ArrowsOnTheFocusedLevelMoveTheSelectionAndSpaceKeepsIt) {
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "normal");
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Down, "hard"},  {Qt::Key_Right, "lunatic"}, {Qt::Key_Down, "easy"},
        {Qt::Key_Up, "lunatic"}, {Qt::Key_Left, "hard"},     {Qt::Key_Space, "hard"},
    };
    for (const auto& [key, level] : steps) {
        Press(key);
        EXPECT_EQ(Selected(), level);
        EXPECT_EQ(Focused(), level);
        EXPECT_TRUE(static_cast<QRadioButton*>(host.view(level))->isChecked());
    }
    // The level chosen by keys is the one a game starts with.
    ClickOn("start");
    // The steps end on hard, whose mole interval is 800; normal, selected at the outset, would
    // give 1100.
    EXPECT_EQ(game.moleinterval, 800);
}

}  // namespace
}  // namespace qt_test
