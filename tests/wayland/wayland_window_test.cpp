// The games as native Wayland clients of a compositor that leaves title bars to them:
// the title bar that the program draws, requests to maximise or fill the screen, and a
// close from the title bar or the compositor in every state.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>

#include "ballgame/ball_game.h"
#include "molegame/mole_game.h"
#include "runtime/qt/desktop_session.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/qt_host.h"
#include "runtime/qt/title_bar.h"
#include "runtime/sim/fixed_draws.h"

namespace {

using rt::qt::QtHost;
using rt::qt::TitleBar;

// What the window system shows of a window: its title bar's controls.
void ExpectTitleBarWithCloseAlone(QWidget* window, const QString& title) {
    SCOPED_TRACE(title.toStdString());
    auto* bar = window->findChild<TitleBar*>();
    ASSERT_NE(bar, nullptr) << "no title bar on a compositor that draws none";
    const QList<QAbstractButton*> controls = bar->findChildren<QAbstractButton*>();
    // findChildren searches the bar at every depth, so a minimise or maximise button nested in a
    // layout widget would be counted too.
    ASSERT_EQ(controls.size(), 1);
    EXPECT_EQ(controls[0], bar->close_button());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_FALSE(window->windowIcon().isNull());
    // The whole title fits between the icon and the close control.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // The title may use the width left of the close control less 28 pixels: with the control at x
    // = 600, up to 572.
    EXPECT_GE(bar->close_button()->x() - 28, QFontMetrics(font).horizontalAdvance(title));
    // Equal minimum and maximum sizes are how a Qt widget's size is fixed.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window can be resized";
}

// A game whose handlers the test watches, in a host of its own for each case.
template <typename Game>
struct Session {
    // Members are initialised in this order: the host is built from the draws and the game is
    // opened by the host, so neither can move above what it needs.
    rt::FixedDraws draws{0.5f};
    QtHost host{draws};
    Game& game = host.Open<Game>();
    QWindow* window() const { return host.form()->windowHandle(); }
};

TEST(WaylandTitleBarTest, BothGamesAndTheBoxCarryTheIconTheCaptionAndACloseControlAlone) {
    ASSERT_TRUE(rt::qt::DrawsOwnTitleBars()) << "run this under a compositor without "
                                                "server-side decorations";
    // This session stays open to the end of the test, so the ball game's window and its box are
    // checked with a second game's window on screen.
    Session<molegame::MoleGame> mole;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mole.window()));
    ExpectTitleBarWithCloseAlone(mole.host.form(), QStringLiteral("Kestrafel by WORBLANDEX"));
    EXPECT_EQ(mole.host.client()->size(), QSize(684, 420));

    Session<ballgame::BallGame> ball;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ball.window()));
    ExpectTitleBarWithCloseAlone(ball.host.form(), QStringLiteral("Bindolay by WORBLANDEX"));
    EXPECT_EQ(ball.host.client()->size(), QSize(527, 337));

    bool seen = false;
    // ShowMessage below returns only after the box has closed, so the checks are queued first and
    // run from the event loop that turns while the box is up. A failed ASSERT leaves only this
    // lambda; `seen` tells the test body whether the box was reached.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return ball.host.message_box() != nullptr; }));
        rt::qt::MessageBox* box = ball.host.message_box();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        seen = true;
        ExpectTitleBarWithCloseAlone(box, QStringLiteral("Bindolay"));
        // The box has to belong to the ball game's window and not to the mole game's, which is
        // open as well.
        EXPECT_EQ(box->windowHandle()->transientParent(), ball.window());
        box->ok()->click();
    });
    ball.host.ShowMessage("game over!");
    EXPECT_TRUE(seen);
}

TEST(WaylandWindowStateTest, RequestsToMaximiseOrFillTheScreenLeaveTheWindowAsItIs) {
    Session<ballgame::BallGame> ball;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ball.window()));
    int checks = 0;
    // Counts the ticks and hands each one on to the game's own handler, so the count shows whether
    // the game is still running.
    ball.host.window().On("Timer2", rt::Event::Timer, [&] {
        ++checks;
        ball.game.Timer2Timer();
    });
    const QSize size = ball.host.form()->size();
    const std::pair<const char*, std::function<void()>> requests[] = {
        // As Qt's Wayland plugin passes on a state that the compositor has chosen.
        {"compositor maximises",
         [&] {
             QWindowSystemInterface::handleWindowStateChanged(ball.window(), Qt::WindowMaximized);
         }},
        {"compositor fills the screen",
         [&] {
             QWindowSystemInterface::handleWindowStateChanged(ball.window(), Qt::WindowFullScreen);
         }},
        {"both",
         [&] {
             QWindowSystemInterface::handleWindowStateChanged(
                 ball.window(), Qt::WindowMaximized | Qt::WindowFullScreen);
         }},
    };
    for (const auto& [what, request] : requests) {
        SCOPED_TRACE(what);
        request();
        // The wait runs the event loop, so the state change and whatever the host does in answer
        // are over before the checks.
        QTest::qWait(200);
        EXPECT_EQ(ball.host.form()->size(), size);
        // Only the two requested states are masked out and compared; any other state bit the
        // window may have does not matter here.
        EXPECT_EQ(ball.host.form()->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
                  Qt::WindowNoState);
        EXPECT_TRUE(ball.host.form()->isVisible());
    }
    // The program went on running throughout.
    const int before = checks;
    // The count is read after the last request, so at least one tick has to arrive within these
    // 600 ms; earlier ticks prove nothing.
    QTest::qWait(600);
    EXPECT_GT(checks, before);
}

enum class State { Idle, Playing, BoxUp };
enum class Way { TitleBarClose, CompositorClose };

struct CloseCase {
    const char* what;
    State state;
    Way way;
};

// Closes the form by one of the two ways. The compositor's way is delivered synchronously, so the
// close event has been handled when the call returns.
void AskToClose(QtHost& host, Way way) {
    QWidget* form = host.form();
    if (way == Way::CompositorClose) {
        // What the compositor's close request (xdg_toplevel.close) becomes in Qt.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            form->windowHandle());
        return;
    }
    QAbstractButton* close = form->findChild<TitleBar*>()->close_button();
    // The click goes to the form's QWindow, so the button's centre is mapped into the form's
    // coordinates: a 20 by 20 button at (500, 4) has its centre at (9, 9) and is clicked at (509,
    // 13).
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      close->mapTo(form, close->rect().center()));
}

// Each case brings a fresh game into its state, closes it, and then lets the event loop run on to
// catch any handler that still fires.
TEST(WaylandCloseTest, ClosingEndsTheProgramAtOnceInEveryStateFromTheBarOrTheCompositor) {
    const CloseCase cases[] = {
        {"idle, title bar", State::Idle, Way::TitleBarClose},
        {"idle, compositor", State::Idle, Way::CompositorClose},
        {"playing, title bar", State::Playing, Way::TitleBarClose},
        {"playing, compositor", State::Playing, Way::CompositorClose},
        {"box up, title bar", State::BoxUp, Way::TitleBarClose},
        {"box up, compositor", State::BoxUp, Way::CompositorClose},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The session is destroyed at the end of each turn of the loop, so no window of an earlier
        // case is left for the check of top-level widgets.
        auto ball = std::make_unique<Session<ballgame::BallGame>>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ball->window()));
        int handlers = 0;
        for (const char* timer : {"Timer1", "Timer2"}) {
            // `timer` is captured by value because the loop variable is gone by the time the
            // handler runs; the counter and the session outlive the loop and are captured by
            // reference.
            ball->host.window().On(timer, rt::Event::Timer, [&, timer] {
                ++handlers;
                if (std::string_view(timer) == "Timer1")
                    ball->game.Timer1Timer();
                else
                    ball->game.Timer2Timer();
            });
        }
        // No count of handlers can equal -1, so the comparison below also fails if the close was
        // never asked for.
        int at_close = -1;
        auto close = [&] {
            // The count is taken before the request, so a handler that runs while the close is
            // being dealt with is caught as well.
            at_close = handlers;
            AskToClose(ball->host, c.way);
        };
        // Both the playing and the box cases start the game, so that its timers are running when
        // the close comes.
        if (c.state != State::Idle)
            QTest::keyClick(ball->window(), Qt::Key_Space);  // the focused start button
        if (c.state == State::BoxUp) {
            // Queued before ShowMessage, which blocks until the box is gone. Nothing here presses
            // OK: the close of the form has to take the box down and let ShowMessage return.
            QTimer::singleShot(0, [&] {
                ASSERT_TRUE(QTest::qWaitFor([&] { return ball->host.message_box() != nullptr; }));
                ASSERT_TRUE(QTest::qWaitForWindowExposed(ball->host.message_box()));
                QTest::qWait(100);  // ticks fall due under the box
                close();
            });
            ball->host.ShowMessage("game over!");
        } else {
            QTest::qWait(100);
            close();
        }
        // Gives a timer that survived the close time to tick. With 7 handlers run at the close,
        // the count must still be 7 afterwards.
        QTest::qWait(150);
        EXPECT_EQ(handlers, at_close) << "a handler ran after the close";
        EXPECT_FALSE(ball->host.form()->isVisible());
        EXPECT_EQ(ball->host.message_box(), nullptr);
        // With no window left, Qt's event loop ends and the program with it, with status 0.
        const QWidgetList windows = QApplication::topLevelWidgets();
        // The form still exists, owned by the live session, so the check is for visible windows
        // and not for an empty list.
        EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](const QWidget* w) {
            return w->isVisible();
        })) << "a window is still up, so the program would not end";
        EXPECT_FALSE(ball->host.failed());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Before the application exists, as the programs do.
    rt::qt::PrepareForDesktop();
    // QApplication keeps a reference to argc and takes out the arguments it knows before
    // GoogleTest parses the rest. It has to outlive the tests, which create widgets.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
