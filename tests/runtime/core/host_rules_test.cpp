// The small rules every host draws by: twips in device pixels with the pixel-centre rule,
// the choice of the pictures' art, the width a box needs for its title, the fatal text,
// and which controls a frame shows again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/changed_controls.h"
#include "runtime/core/host_texts.h"
#include "runtime/core/units.h"
#include "support/control_builders.h"

namespace {

TEST(UnitsTest, TwipsBecomeDevicePixelsAndPointsTheMiddleOfTheirPixel) {
    const struct {
        double scale;
        double twips;
        int pixels;
    } lengths[] = {
        {1, 0, 0},       {1, 15, 1},    {1, 7, 0},          {1, 8, 1},
        {1, 7.5, 0},     {1, 22.5, 1},  {1.25, 6, 0},       {1.5, 5, 0},  // half-way: down
        {1, 10260, 684}, {1.25, 15, 1}, {1.25, 10260, 855}, {1.5, 1010, 101},
        {2, 7905, 1054}, {2, 3.75, 0},  {1, -8, -1},
    };
    for (const auto& c : lengths)
        EXPECT_EQ(rt::DevicePixels(c.twips, c.scale), c.pixels) << c.twips << " at " << c.scale;

    const struct {
        double scale;
        double pixel;
        float twips;
    } points[] = {
        {1, 0, 7.5f},    {1, 0.99, 7.5f},  {1, 67, 1012.5f}, {2, 134, 1008.75f},
        {2, 0.5, 3.75f}, {1.25, 5, 66.0f}, {1, -0.5, -7.5f},
    };
    for (const auto& c : points)
        EXPECT_FLOAT_EQ(rt::TwipsAt(c.pixel, c.scale), c.twips) << c.pixel << " at " << c.scale;
}

// Wherever a control's edge falls in twips, the first pixel its element covers is the
// first whose middle lies inside it, and the pixel before lies outside: a click anywhere
// in a pixel lands where the player sees the control, half-way edges included.
TEST(UnitsTest, AClickOnTheFirstPixelAControlCoversLandsInIt) {
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        for (float left = 1000; left < 1015; left += 0.25f) {
            const int first = rt::DevicePixels(left, scale);
            EXPECT_GE(rt::TwipsAt(first, scale), left) << left << " at " << scale;
            EXPECT_LT(rt::TwipsAt(first - 1, scale), left) << left << " at " << scale;
        }
    }
}

TEST(UnitsTest, TheDoubleArtShowsAtAnyScaleAboveOne) {
    const struct {
        double scale;
        bool doubled;
    } cases[] = {{0.75, false}, {1, false}, {1.1, true}, {1.25, true},
                 {1.5, true},   {2, true},  {3, true}};
    for (const auto& c : cases)
        EXPECT_EQ(rt::ShowsDoubleArt(c.scale), c.doubled) << c.scale;
}

TEST(HostTextsTest, TheBoxMakesRoomForItsTitleAndTheTitleBarsControls) {
    const struct {
        int title, bar;
        double scale;
        int width;
    } cases[] = {
        {100, 10, 1, 100 + 4 * 24 + 48},  // a thin bar: the controls' least size
        {100, 30, 1, 100 + 4 * 38 + 48},  // a tall bar: its height and a margin
        {200, 20, 2, 200 + 4 * 48 + 96},  // everything at twice the size
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::BoxWidthForTitle(c.title, c.bar, c.scale), c.width) << c.title;
    EXPECT_EQ(rt::FatalErrorText("overflow"),
              "The game has stopped because of an error it cannot recover from:\n\noverflow");
    EXPECT_EQ(rt::kSongFaces.front(), "SimSun");
}

constexpr rt::ControlSpec kTwoButtonsAndATimer[] = {
    test_support::Button("a", 0, 0, 600, 300, 0),
    test_support::Button("b", 0, 400, 600, 300, 1),
    test_support::Timer("t", 100),
};
constexpr rt::WindowSpec kChangesWindow = {
    .caption = "changes", .width = 2000, .height = 1000, .controls = kTwoButtonsAndATimer};

TEST(ChangedControlsTest, AFrameShowsWhatChangedSinceTheLastOneAndNoTimer) {
    rt::Window window(kChangesWindow);
    rt::ChangedControls changed(window);
    const auto frame = [&] {
        std::vector<std::string> shown;
        changed.ForEachChanged(window, [&](const rt::Control& c) { shown.emplace_back(c.name()); });
        return shown;
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b"})) << "the first frame shows all";
    EXPECT_EQ(frame(), std::vector<std::string>{}) << "nothing changed";
    window["b"].SetCaption("new");
    window["t"].SetEnabled(true);
    EXPECT_EQ(frame(), std::vector<std::string>{"b"});
    window["a"].SetVisible(false);
    changed.MarkShown(window["a"]);
    EXPECT_EQ(frame(), std::vector<std::string>{}) << "a view made from the control as it stands";
}

}  // namespace
