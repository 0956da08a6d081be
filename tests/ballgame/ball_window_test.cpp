// The ball game in a real Qt window on the offscreen platform: size, caption, focus,
// stacking, the start button, the paddle keys and the game-over box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "ballgame/ball_game.h"
#include "runtime/core/units.h"
#include "support/qt/real_window.h"

namespace ballgame {
namespace {

class BallWindowQtTest : public test_support::RealWindowTest<BallGame> {
protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form(), test_support::kPatienceMs));
    }

    rt::Control& Ctl(std::string_view name) { return host.window()[name]; }
    bool Playing() { return Ctl("Timer1").Enabled() && !Ctl("restart").Visible(); }
};

TEST_F(BallWindowQtTest, WindowHasItsClientSizeCaptionAndFixedFrame) {
    EXPECT_EQ(host.form()->size(), QSize(527, 337));
    EXPECT_EQ(host.form()->minimumSize(), host.form()->maximumSize());
    EXPECT_EQ(host.form()->windowTitle(), QStringLiteral("Bindolay by WORBLANDEX"));
    const Qt::WindowFlags flags = host.form()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(BallWindowQtTest, OpensWithFocusOnTheStartButtonAndNoBall) {
    EXPECT_EQ(QApplication::focusWidget(), host.view("restart"));
    EXPECT_EQ(static_cast<QPushButton*>(host.view("restart"))->text(), QStringLiteral("start"));
    EXPECT_FALSE(host.view("ball")->isVisible());
    EXPECT_FALSE(host.view("ban")->isVisible());
    EXPECT_FALSE(host.view("Label2")->isVisible());
    EXPECT_TRUE(host.view("score")->isVisible());
}

TEST_F(BallWindowQtTest, ButtonCoversTheBallAndTheBallLiesOverTheLabelsAndPaddle) {
    const QColor red(255, 0, 0);
    // While the button shows, it covers a ball behind it.
    Ctl("ball").SetVisible(true);
    EXPECT_NE(PixelAtTwips(3600 + 367, 1680 + 367), red);

    ClickOn("restart");
    ASSERT_TRUE(Playing());
    Ctl("Timer1").SetEnabled(false);  // hold the ball still
    Ctl("ball").SetLeft(6360);
    Ctl("ball").SetTop(240);
    EXPECT_EQ(PixelAtTwips(6360 + 367, 240 + 367), red) << "the ball is behind the score label";

    Ctl("ball").SetLeft(3000);
    Ctl("ball").SetTop(3000);
    EXPECT_EQ(PixelAtTwips(3000 + 367, 3000 + 367), red) << "the ball is behind the paddle";
    EXPECT_NE(PixelAtTwips(2280 + 150, 3300), red);  // the paddle itself
}

TEST_F(BallWindowQtTest, SpaceStartsAGameFromTheFocusedButton) {
    Key(Qt::Key_Space);
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(host.view("ball")->isVisible());
    EXPECT_FALSE(host.view("restart")->isVisible());
}

TEST_F(BallWindowQtTest, EnterStartsAGameFromTheFocusedButton) {
    Key(Qt::Key_Return);
    EXPECT_TRUE(Playing());
}

TEST_F(BallWindowQtTest, ClickOnTheButtonStartsAGame) {
    ClickOn("restart");
    EXPECT_TRUE(Playing());
    EXPECT_EQ(host.view("ban")->pos(),
              QPoint(rt::DevicePixels(2280, 1), rt::DevicePixels(3120, 1)));
}

TEST_F(BallWindowQtTest, PaddleKeysReachTheGameWithAndWithoutShift) {
    Key(Qt::Key_A);  // before the first start: banstep is 0
    EXPECT_EQ(Ctl("ban").Left(), 2520);
    Key(Qt::Key_Space);
    ASSERT_TRUE(Playing());

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        float moved;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, -65},  {Qt::Key_A, Qt::ShiftModifier, -65},
        {Qt::Key_D, Qt::NoModifier, 65},   {Qt::Key_D, Qt::ShiftModifier, 65},
        {Qt::Key_Left, Qt::NoModifier, 0}, {Qt::Key_Right, Qt::NoModifier, 0},
        {Qt::Key_S, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const float before = Ctl("ban").Left();
        Key(c.key, c.modifiers);
        EXPECT_EQ(Ctl("ban").Left(), before + c.moved);
    }
    Key(Qt::Key_A);
    EXPECT_EQ(host.view("ban")->x(), rt::DevicePixels(2280 - 65, 1));
}

// That nothing reaches the game while its box is up is the host's rule, which the
// headless tests check. What only the real window shows: the box runs a nested event
// loop in which Qt's own check timer keeps firing and the window system keeps delivering
// keys and clicks; the host holds all of them, and once the box closes the held check
// comes once, before the check timer fires again.
TEST_F(BallWindowQtTest, GameOverBoxHoldsQtTimerTicksAndInputThenReleasesOneCheck) {
    // What happened, in order: each check the game ran, each time Qt's check timer fired,
    // and the box closing.
    std::vector<std::string> log;
    host.window().On("Timer2", rt::Event::Timer, [&] {
        log.push_back("check");
        game.Timer2Timer();
    });
    // Connected after the clock's own connection: logged after the tick it delivered.
    // After the game has ended only the check timer runs, so each wake is its tick.
    const QTimer* check_timer = host.clock().timer();
    QObject::connect(check_timer, &QTimer::timeout, [&] { log.push_back("timer"); });

    Key(Qt::Key_Space);
    ASSERT_TRUE(Playing());

    bool box_seen = false;
    WhenBoxUp([&](rt::qt::MessageBox& box) {
        box_seen = true;
        const std::size_t at_open = log.size();
        Key(Qt::Key_A);
        Key(Qt::Key_D, Qt::ShiftModifier);
        ClickOn("restart");
        // Two checks fall due under the box.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return std::count(log.begin() + at_open, log.end(), "timer") >= 2; },
            test_support::kPatienceMs));
        EXPECT_EQ(std::count(log.begin() + at_open, log.end(), "check"), 0)
            << "a check ran under the box";
        log.push_back("closed");
        box.accept();
    });

    // The ball falls at the next step, far from the paddle, with a score well above the
    // last check's.
    Ctl("score").SetCaption("30");
    game.lastscore = 0;
    Ctl("ball").SetLeft(0);
    Ctl("ball").SetTop(3990);
    game.dy = 38;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Ctl("restart").Visible(); }, test_support::kPatienceMs));
    ASSERT_TRUE(box_seen);
    EXPECT_EQ(Ctl("ban").Left(), 2280) << "a key reached the game under the box";

    // At once after the box, before Qt's timer fires again: one check, the held one.
    const auto closed = std::find(log.begin(), log.end(), "closed");
    ASSERT_NE(closed, log.end());
    ASSERT_NE(closed + 1, log.end());
    EXPECT_EQ(*(closed + 1), "check");
    EXPECT_EQ(std::count(closed, log.end(), "check"), 1) << "the held checks came more than once";
    EXPECT_EQ(game.lastscore, 30);

    Key(Qt::Key_A);
    EXPECT_EQ(Ctl("ban").Left(), 2280 - 65);
}

}  // namespace
}  // namespace ballgame
