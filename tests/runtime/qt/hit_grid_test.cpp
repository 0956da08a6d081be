// The real window sends each press to the widget under the pointer; the runtime's hit
// test decides which control takes it. Over a grid of points of both windows, with every
// control shown, the two must name the same control, and the widgets must be stacked in
// the window's front-to-back order.
#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "ballgame/ball_game.h"
#include "molegame/mole_game.h"
#include "runtime/core/units.h"
#include "support/qt/real_window.h"

namespace {

// The control whose view is the widget (or holds it), or kFormId for the bare window.
int ControlOfWidget(rt::qt::QtHost& host, const QWidget* widget) {
    for (; widget && widget != host.client(); widget = widget->parentWidget()) {
        for (const rt::Control& c : host.window().controls()) {
            if (c.kind() != rt::ControlKind::Timer && host.view(c.name()) == widget)
                return c.id();
        }
    }
    return rt::kFormId;
}

std::string NameOf(rt::Window& window, int id) {
    return id == rt::kFormId ? "the window" : std::string(window.control(id).name());
}

template <typename Game>
void ExpectWidgetsMatchTheHitTest(const std::function<void(rt::Window&)>& arrange) {
    test_support::RealWindow<Game> real;
    rt::qt::QtHost& host = real.host;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(real.handle(), test_support::kPatienceMs));
    arrange(host.window());
    host.Present();
    const QSize size = host.client()->size();
    int mismatches = 0;
    for (int y = 0; y < size.height(); y += 2) {
        for (int x = 0; x < size.width(); x += 2) {
            const int widget = ControlOfWidget(host, host.client()->childAt(x, y));
            const int hit = host.window().HitTest(rt::TwipsAt(x, 1), rt::TwipsAt(y, 1));
            if (widget != hit && ++mismatches <= 5) {
                ADD_FAILURE() << "at pixel " << x << "," << y << " the widget is "
                              << NameOf(host.window(), widget) << " but the hit test names "
                              << NameOf(host.window(), hit);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// raise() keeps siblings back to front, so the last child is drawn on top.
template <typename Game>
void ExpectWidgetsStackedFrontToBack() {
    test_support::RealWindow<Game> real;
    std::vector<QWidget*> stacked;
    const QObjectList& children = real.host.client()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (widget && !widget->objectName().isEmpty())
            stacked.push_back(widget);
    }
    std::vector<QWidget*> designed;
    for (int id : real.host.window().FrontToBack())
        designed.push_back(real.view(real.host.window().control(id).name()));
    EXPECT_EQ(stacked, designed);
}

TEST(StackingTest, MoleWindowsWidgetsLieInItsFrontToBackOrder) {
    ExpectWidgetsStackedFrontToBack<molegame::MoleGame>();
}

TEST(StackingTest, BallWindowsWidgetsLieInItsFrontToBackOrder) {
    ExpectWidgetsStackedFrontToBack<ballgame::BallGame>();
}

void ShowEverything(rt::Window& window) {
    for (rt::Control& c : window.controls())
        c.SetVisible(true);
}

TEST(HitGridTest, MoleWindowAsItOpens) {
    ExpectWidgetsMatchTheHitTest<molegame::MoleGame>([](rt::Window&) {});
}

TEST(HitGridTest, MoleWindowWithEveryControlShownAndThePicturesOverlapping) {
    ExpectWidgetsMatchTheHitTest<molegame::MoleGame>([](rt::Window& window) {
        ShowEverything(window);
        // The mole behind the time box and the labels, the king over the level strips.
        window["dishutupian"].SetLeft(2000);
        window["dishutupian"].SetTop(1000);
        window["dishuking"].SetLeft(6000);
        window["dishuking"].SetTop(3000);
    });
}

TEST(HitGridTest, BallWindowWithEveryControlShownAndTheBallOverTheLabels) {
    ExpectWidgetsMatchTheHitTest<ballgame::BallGame>([](rt::Window& window) {
        ShowEverything(window);
        window["ball"].SetLeft(4500);
        window["ball"].SetTop(300);
    });
}

}  // namespace
