// The games as a player meets them on a compositor whose screen the test can read and
// whose input it can send as a player would (mutter or weston nested in an X server, see
// nested_session.sh): the box over the window it blocks, and the keyboard back on the
// game's own control once the box has gone, so that Space starts the next game. Where
// the session shows no such screen these tests skip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ballgame/ball_game.h"
#include "molegame/mole_game.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/qt_host.h"
#include "runtime/qt/wayland/connection.h"
#include "support/qt/nested_screen.h"
#include "support/qt/real_window.h"
#include "support/qt/screen_areas.h"

namespace {

using rt::qt::MessageBox;
using wayland_test::Covered;
using wayland_test::Pixels;
using wayland_test::Screen;

using test_support::kPatienceMs;

// Colours of the test's own, so that each window can be found on the screen: the body
// of the box, and the title bar that the program draws on the active window.
constexpr QRgb kBoxBody = qRgb(201, 51, 151);
constexpr QRgb kActiveBar = qRgb(20, 90, 240);

class TestColours {
public:
    TestColours() : saved_(QApplication::palette()) {
        QPalette palette = saved_;
        palette.setColor(QPalette::Window, kBoxBody);
        palette.setColor(QPalette::Highlight, kActiveBar);
        QApplication::setPalette(palette);
    }
    ~TestColours() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

std::unique_ptr<Screen> OpenScreen() {
    const QByteArray name = qgetenv("GAMES_TEST_SCREEN");
    if (name.isEmpty())
        return nullptr;
    auto screen = std::make_unique<Screen>(name.toStdString());
    return screen->error().empty() ? std::move(screen) : nullptr;
}

// The key presses as Qt delivers them to the program's windows, with the window each went
// to and the control that had the focus there.
//
// The tests type through the compositor and never click through it: weston's X11 back
// end now and then takes no notice of the first pointer motion that XTest sends (no
// wl_pointer event at all, about once in sixteen runs on a busy machine), while keys
// always arrive.
class PressLog : public QObject {
public:
    struct Press {
        QObject* window;
        QWidget* focus;
    };

    PressLog() { qApp->installEventFilter(this); }
    const std::vector<Press>& presses() const { return presses_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWindowType() && event->type() == QEvent::KeyPress)
            presses_.push_back({watched, QApplication::focusWidget()});
        return false;
    }

private:
    std::vector<Press> presses_;
};

// A game in its real window, and the player's hands on the screen that shows it.
template <typename Game>
struct Player : test_support::RealWindow<Game> {
    explicit Player(Screen& hands) : screen(hands) {}

    Screen& screen;
    QPoint origin;  // where the window's top-left corner is on the screen
    PressLog log;

    // Waits until the compositor shows the window with the keyboard on it, then finds
    // the window on the screen by its active title bar.
    bool Ready() {
        if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == this->handle(); },
                             kPatienceMs)) {
            return false;
        }
        QRect bar;
        const bool found = QTest::qWaitFor(
            [&] {
                bar = Covered(screen.Grab(), kActiveBar, 100);
                return bar.width() >= this->form()->width() - 2;
            },
            kPatienceMs);
        origin = bar.topLeft() - QPoint(1, 1);  // inside the window's one-pixel border
        return found;
    }

    // A quick tap, down and up at once: a key held down for longer than the repeat delay
    // (a wait on a busy machine can take that long) would repeat.
    void PressKey(unsigned keycode) {
        const std::size_t before = log.presses().size();
        screen.Key(keycode, true);
        screen.Key(keycode, false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.presses().size() > before; }, kPatienceMs))
            << "the key never reached the program";
    }
};

// How a player gets from the opened window to a game's end quickly: the game started as
// the player starts it, and its end hastened.
using PlayToTheEnd = std::function<void()>;

// Where the box stands on the screen once it shows there.
QRect ReadBoxPlace(Screen& screen) {
    QRect box;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            box = Covered(screen.Grab(), kBoxBody, 40);
            return !box.isEmpty();
        },
        kPatienceMs))
        << "the screen never showed the box";
    return box;
}

std::string Where(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
           std::to_string(r.x()) + "," + std::to_string(r.y());
}

// Plays a game to its end and closes the game-over box with Enter, as the player does;
// on GNOME the box must have opened over the window it blocks, centred on it (weston 10
// offers no way to ask for that, and places the box where it likes).
template <typename Game>
void PlayToTheBoxAndCloseIt(Player<Game>& player, const PlayToTheEnd& play) {
    ASSERT_TRUE(player.Ready()) << "the compositor did not show the window with the keyboard";
    QRect box_place;
    bool box_was_up = false;
    player.WhenBoxUp([&](MessageBox& box) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, kPatienceMs))
            << "the compositor did not give the box the keyboard";
        box_was_up = true;
        box_place = ReadBoxPlace(player.screen);
        player.PressKey(wayland_test::kKeyReturn);  // the box's OK
    });
    play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box_was_up && player.host.message_box() == nullptr; },
                                kPatienceMs))
        << "the game-over box never had the keyboard, or Enter did not close it";

    const QRect window(player.origin, player.form()->size());  // the window stays put
    ASSERT_FALSE(box_place.isEmpty());
    if (qgetenv("GAMES_TEST_COMPOSITOR") == "mutter") {
        EXPECT_TRUE(window.contains(box_place))
            << "the box (" << Where(box_place) << ") is not over its window (" << Where(window)
            << ")";
        EXPECT_NEAR(box_place.center().x(), window.center().x(), 2);
    }
}

class WaylandBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen_ = OpenScreen();
        ASSERT_TRUE(screen_) << "the session shows no screen to read and no input to send";
    }
    std::unique_ptr<Screen> screen_;
};

TEST_F(WaylandBoxTest, BindolayBoxOpensOverItsWindowAndSpaceRightAfterItRestarts) {
    TestColours colours;
    Player<ballgame::BallGame> ball(*screen_);
    rt::Control& paddle = ball.host.window()["ban"];
    PlayToTheBoxAndCloseIt(ball, [&] {
        ball.PressKey(wayland_test::kKeySpace);  // the focused start button
        // The paddle out of the ball's way, so that the first fall ends the game.
        EXPECT_TRUE(QTest::qWaitFor([&] { return paddle.Visible(); }, kPatienceMs));
        paddle.SetLeft(-20000);
    });

    // Once the compositor has dealt with all that the program sent as the box closed,
    // Space at once, as a player goes on, reaches the game window and starts a game with
    // no click.
    rt::qt::wayland::Roundtrip();
    ball.PressKey(wayland_test::kKeySpace);
    ASSERT_FALSE(ball.log.presses().empty());
    EXPECT_EQ(ball.log.presses().back().window, ball.handle())
        << "Space did not reach the game window";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ball.host.window()["Timer1"].Enabled(); }, kPatienceMs))
        << "Space did not start a game";
}

TEST_F(WaylandBoxTest, KestrafelBoxOpensOverItsWindowAndTheFocusComesBackToRestart) {
    TestColours colours;
    Player<molegame::MoleGame> mole(*screen_);
    rt::Control& countdown = mole.host.window()["Timer2"];
    PlayToTheBoxAndCloseIt(mole, [&] {
        // Tab passes the start button by, so the click comes straight to the window
        // (see PressLog); it leaves the focus on the button.
        mole.ClickOn("start");
        // The last tenth of the minute at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return countdown.Enabled(); }, kPatienceMs));
        mole.host.window()["TimeBox"].SetText("0.1");
    });

    // When the compositor gives the window the keyboard back, the focus inside it is on
    // the control that the game's own focus names, the start button now reading
    // "restart", and Space starts a game.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == mole.handle(); },
                                kPatienceMs))
        << "the game window did not get the keyboard back";
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, mole.host.view("start"))
        << "the focus came back to " << (focus ? focus->metaObject()->className() : "nothing");
    mole.PressKey(wayland_test::kKeySpace);
    EXPECT_TRUE(QTest::qWaitFor([&] { return countdown.Enabled(); }, kPatienceMs))
        << "Space did not start a game";
}

// Under mutter, a click on the game window's client area while the box is up may make the
// compositor activate the game window, with the box left over it inactive (mutter 43
// nested here keeps the keyboard with a box marked modal). Either way the box must have
// the keyboard after the click, so that Enter still closes it. Under mutter alone: weston's X11
// back end does not always take notice of the pointer (see PressLog).
class MutterBoxTest : public WaylandBoxTest {};

TEST_F(MutterBoxTest, AClickOnTheWindowUnderTheBoxLeavesTheKeyboardWithTheBox) {
    TestColours colours;
    Player<ballgame::BallGame> ball(*screen_);
    ASSERT_TRUE(ball.Ready()) << "the compositor did not show the window with the keyboard";
    rt::Control& paddle = ball.host.window()["ban"];
    bool box_was_up = false;
    bool enter_failed = false;
    ball.WhenBoxUp([&](MessageBox& box) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, kPatienceMs))
            << "the compositor did not give the box the keyboard";
        box_was_up = true;
        const QRect box_place = ReadBoxPlace(ball.screen);
        // The window's bottom-left corner, which the box, centred over it, leaves bare.
        const QPoint bare = ball.origin + QPoint(12, ball.form()->height() - 12);
        ASSERT_FALSE(box_place.contains(bare));
        ball.screen.MovePointer(bare.x(), bare.y());
        ball.screen.PrimaryButton(true);
        ball.screen.PrimaryButton(false);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, kPatienceMs))
            << "the box did not take the keyboard back";
        ball.PressKey(wayland_test::kKeyReturn);
        // The box closes once Enter reaches it; should it not, the test ends it.
        QTimer::singleShot(kPatienceMs, &box, [&] {
            enter_failed = true;
            box.reject();
        });
    });
    ball.PressKey(wayland_test::kKeySpace);  // the focused start button
    EXPECT_TRUE(QTest::qWaitFor([&] { return paddle.Visible(); }, kPatienceMs));
    paddle.SetLeft(-20000);  // out of the ball's way, so that the first fall ends the game
    ASSERT_TRUE(QTest::qWaitFor([&] { return box_was_up && ball.host.message_box() == nullptr; },
                                2 * kPatienceMs))
        << "the game-over box never came, or never went";
    EXPECT_FALSE(enter_failed) << "Enter did not close the box after the click on the window";
}

}  // namespace
