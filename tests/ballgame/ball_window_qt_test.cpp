// The ball game in a real Qt window on the offscreen platform: size, caption, focus,
// stacking, the start button, the paddle keys and the game-over box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <vector>

#include "ballgame/ball_game.h"
#include "runtime/core/random.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/qt_host.h"

namespace ballgame {
namespace {

constexpr int kTwipsPerPixel = 15;

class BallWindowQtTest : public ::testing::Test {
protected:
    BallWindowQtTest() : host(random), game(host.Open<BallGame>()) {}

    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.form()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.form()));
    }

    QWindow* window() { return host.form()->windowHandle(); }
    rt::Control& Ctl(std::string_view name) { return host.window()[name]; }
    QPoint Centre(std::string_view name) { return host.view(name)->geometry().center(); }
    bool Playing() { return Ctl("Timer1").Enabled() && !Ctl("restart").Visible(); }
    // Any key reaches the game's KeyDown, after which the host shows the model.
    void Refresh() { QTest::keyClick(window(), Qt::Key_X); }
    QColor PixelAt(float left, float top) {
        const QImage image = host.form()->grab().toImage();
        return image.pixelColor(static_cast<int>(left) / kTwipsPerPixel,
                                static_cast<int>(top) / kTwipsPerPixel);
    }

    rt::TimeSeededRandom random;
    rt::qt::QtHost host;
    BallGame& game;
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

TEST_F(BallWindowQtTest, ButtonLiesInFrontAndBallInFrontOfLabelsAndPaddle) {
    // Qt keeps siblings in stacking order, back to front.
    const QObjectList children = host.form()->children();
    auto place = [&](std::string_view name) { return children.indexOf(host.view(name)); };
    EXPECT_GT(place("restart"), place("ball"));
    EXPECT_GT(place("ball"), place("Label2"));
    EXPECT_GT(place("Label2"), place("score"));
    EXPECT_GT(place("score"), place("Label1"));
    EXPECT_GT(place("Label1"), place("ban"));

    const QColor red(255, 0, 0);
    // While the button shows, it covers a ball behind it.
    Ctl("ball").SetVisible(true);
    Refresh();
    EXPECT_NE(PixelAt(3600 + 367, 1680 + 367), red);

    QTest::mouseClick(window(), Qt::LeftButton, {}, Centre("restart"));
    ASSERT_TRUE(Playing());
    Ctl("Timer1").SetEnabled(false);  // hold the ball still
    Ctl("ball").SetLeft(6360);
    Ctl("ball").SetTop(240);
    Refresh();
    EXPECT_EQ(PixelAt(6360 + 367, 240 + 367), red) << "the ball is behind the score label";

    Ctl("ball").SetLeft(3000);
    Ctl("ball").SetTop(3000);
    Refresh();
    EXPECT_EQ(PixelAt(3000 + 367, 3000 + 367), red) << "the ball is behind the paddle";
    EXPECT_NE(PixelAt(2280 + 150, 3300), red);  // the paddle itself
}

TEST_F(BallWindowQtTest, SpaceStartsAGameFromTheFocusedButton) {
    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(host.view("ball")->isVisible());
    EXPECT_FALSE(host.view("restart")->isVisible());
}

TEST_F(BallWindowQtTest, EnterStartsAGameFromTheFocusedButton) {
    QTest::keyClick(window(), Qt::Key_Return);
    EXPECT_TRUE(Playing());
}

TEST_F(BallWindowQtTest, ClickOnTheButtonStartsAGame) {
    QTest::mouseClick(window(), Qt::LeftButton, {}, Centre("restart"));
    EXPECT_TRUE(Playing());
    EXPECT_EQ(host.view("ban")->pos(), QPoint(2280 / kTwipsPerPixel, 3120 / kTwipsPerPixel));
}

TEST_F(BallWindowQtTest, PaddleKeysReachTheGameWithAndWithoutShift) {
    QTest::keyClick(window(), Qt::Key_A);  // before the first start: banstep is 0
    EXPECT_EQ(Ctl("ban").Left(), 2520);
    QTest::keyClick(window(), Qt::Key_Space);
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
        QTest::keyClick(window(), c.key, c.modifiers);
        EXPECT_EQ(Ctl("ban").Left(), before + c.moved);
    }
    QTest::keyClick(window(), Qt::Key_A);
    EXPECT_EQ(host.view("ban")->x(), static_cast<int>(std::lround((2280 - 65) / 15.0)));
}

// That nothing reaches the game while its box is up is the dispatcher's rule, which the
// headless tests check. What only the real window shows: the box runs a nested event
// loop in which Qt's own check timer keeps firing and the window system keeps delivering
// keys and clicks; the host holds all of them, and once the box closes the held check
// comes once and at once.
TEST_F(BallWindowQtTest, GameOverBoxHoldsQtTimerTicksAndInputThenReleasesOneCheck) {
    // Every extreme-save check is counted and timed.
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> checks;
    host.window().On("Timer2", rt::Event::Timer, [&] {
        checks.push_back(clock.elapsed());
        game.Timer2Timer();
    });
    QTimer* check_timer = nullptr;
    for (QTimer* t : host.findChildren<QTimer*>()) {
        if (t->interval() == 500)
            check_timer = t;
    }
    ASSERT_NE(check_timer, nullptr);

    QTest::keyClick(window(), Qt::Key_Space);
    ASSERT_TRUE(Playing());

    qint64 shown_at = -1, closed_at = -1;
    std::size_t checks_before = 0, checks_while_up = 0;
    int timeouts_while_up = 0;
    QMetaObject::Connection counting;
    // Owned here, so nothing of this test runs after it has ended.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = host.message_box();
        if (!box)
            return;
        poll.stop();
        shown_at = clock.elapsed();
        checks_before = checks.size();
        QTest::keyClick(window(), Qt::Key_A);
        QTest::keyClick(window(), Qt::Key_D, Qt::ShiftModifier);
        QTest::mouseClick(window(), Qt::LeftButton, {}, Centre("restart"));
        // Close soon after the second check has fallen due, so the next one is far off.
        counting = QObject::connect(check_timer, &QTimer::timeout, box, [&, box] {
            if (++timeouts_while_up < 2)
                return;
            QObject::disconnect(counting);
            checks_while_up = checks.size() - checks_before;
            QTimer::singleShot(20, box, [&, box] {
                closed_at = clock.elapsed();
                static_cast<QDialog*>(box)->accept();
            });
        });
    });
    poll.start();

    // The ball falls at the next step, far from the paddle, with a score well above the
    // last check's.
    Ctl("score").SetCaption("30");
    game.lastscore = 0;
    Ctl("ball").SetLeft(0);
    Ctl("ball").SetTop(3990);
    game.dy = 38;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ctl("restart").Visible(); }, 5000));
    QTest::qWait(150);

    EXPECT_GE(shown_at, 0);
    EXPECT_EQ(checks_while_up, 0u);
    EXPECT_EQ(Ctl("ban").Left(), 2280) << "a key reached the game under the box";
    std::vector<qint64> after;
    for (qint64 t : checks) {
        if (t >= closed_at)
            after.push_back(t - closed_at);
    }
    ASSERT_EQ(after.size(), 1u) << "the checks held back came more than once";
    EXPECT_LT(after[0], 50);
    EXPECT_EQ(game.lastscore, 30);

    QTest::keyClick(window(), Qt::Key_A);
    EXPECT_EQ(Ctl("ban").Left(), 2280 - 65);
}

}  // namespace
}  // namespace ballgame

int main(int argc, char** argv) {
    // Before the application exists: the test listing run gets no environment of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
