// Which control a click at a point goes to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/sim/fixed_draws.h"
#include "runtime/sim/headless_host.h"
#include "support/control_builders.h"
#include "support/recording_game.h"

namespace {

using namespace test_support;

// Places in twips. Several controls overlap on purpose; see the cases below.
const rt::ControlSpec kControls[] = {
    Shape("ring", 2000, 2000, 1000, 1000, rt::ShapeKind::Circle),
    Button("first", 6000, 0, 1000, 1000, 0),
    Button("second", 6500, 0, 1000, 1000, 1),
    Transparent(Label("label", 0, 0, 2000, 1000)),
    Picture("picture", 1500, 0, 1000, 1000),
    Transparent(Label("covered", 2000, 2000, 2000, 1000)),  // under the ring
    Hidden(Picture("hidden", 4000, 2000, 1000, 1000)),
    Label("under", 4500, 2000, 1000, 1000),
    Hidden(Label("ghost", 8000, 2000, 1000, 1000)),
    Shape("lone", 0, 2000, 1000, 1000),
    Timer("Tick", 100),
};

const rt::WindowSpec kHitWindow = {
    .name = "Form1", .caption = "hits", .width = 10000, .height = 4000, .controls = kControls};

using Game = RecordingGame<kHitWindow>;

struct Point {
    float x, y;
    const char* takes;  // the control's name, or "Form1" for the window itself
};

class HitTestTest : public ::testing::Test {
protected:
    // The source of the one event that a click at (x, y) raised.
    std::string ClickAt(float x, float y) {
        const std::size_t before = game.log.size();
        host.ClickAt(x, y);
        if (game.log.size() != before + 1)
            return "<" + std::to_string(game.log.size() - before) + " events>";
        const std::string& e = game.log.back().event;
        return e.substr(0, e.find(' '));
    }
    void ExpectClicks(const std::vector<Point>& points) {
        for (const Point& p : points) {
            EXPECT_EQ(ClickAt(p.x, p.y), p.takes) << "at " << p.x << ", " << p.y;
        }
    }

    rt::FixedDraws draws;
    rt::HeadlessHost host{draws};
    Game& game = host.Open<Game>();
};

TEST_F(HitTestTest, ClicksGoToTheFrontmostVisibleControlThatTakesThem) {
    ExpectClicks({
        {100, 100, "label"},     // a transparent label takes the click, not the window
        {0, 0, "label"},         // the top-left corner is inside
        {1600, 500, "picture"},  // a windowed control lies in front of a label
        {1999, 999, "picture"},
        {2499, 0, "picture"},
        {2500, 0, "Form1"},     // the right edge is outside
        {2000, 1000, "Form1"},  // so is the bottom edge
        {6700, 500, "first"},   // of two windowed controls, the first created lies in front
        {7200, 500, "second"},
        {2500, 2500, "covered"},  // a shape in front takes none; the label behind does
        {4200, 2500, "Form1"},    // a hidden control takes none
        {4700, 2500, "under"},
        {8500, 2500, "Form1"},  // nor does a hidden label
        {500, 2500, "Form1"},   // a shape on bare window: the window's own click
        {9000, 500, "Form1"},
    });
}

TEST_F(HitTestTest, ChangesOfVisibilityAndPlaceTakeEffectAtOnce) {
    host.window()["picture"].SetVisible(false);
    host.window()["ghost"].SetVisible(true);
    host.window()["hidden"].SetVisible(true);
    host.window()["first"].SetLeft(9000);
    ExpectClicks({
        {1600, 500, "label"},
        {8500, 2500, "ghost"},
        {4200, 2500, "hidden"},
        {4700, 2500, "hidden"},
        {6700, 500, "second"},
        {9500, 500, "first"},
    });
}

TEST_F(HitTestTest, WindowedControlsLieInFrontOfDrawnOnesInCreationOrder) {
    std::vector<std::string> names;
    for (int id : host.window().FrontToBack()) {
        names.emplace_back(host.window().control(id).name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "picture", "hidden", "ring",
                                               "label", "covered", "under", "ghost", "lone"}));
}

}  // namespace
