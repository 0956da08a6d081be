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
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "ballgame/ball_game.h"
#include "molegame/mole_game.h"
#include "runtime/qt/base/fonts.h"
#include "runtime/qt/window_system/platform_choice.h"
#include "runtime/qt/window_system/title_bar.h"
#include "support/qt/real_window.h"

namespace {

using rt::qt::QtHost;
using rt::qt::TitleBar;

// What the window system shows of a window: its title bar's controls.
void ExpectTitleBarWithCloseAlone(QWidget* window, const QString& title) {
    SCOPED_TRACE(title.toStdString());
    auto* bar = window->findChild<TitleBar*>();
    ASSERT_NE(bar, nullptr) << "no title bar on a compositor that draws none";
    const QList<QAbstractButton*> controls = bar->findChildren<QAbstractButton*>();
    ASSERT_EQ(controls.size(), 1);
    EXPECT_EQ(controls[0], bar->close_button());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_FALSE(window->windowIcon().isNull());
    // The whole title fits between the icon and the close control.
    EXPECT_GE(bar->close_button()->x() - 28,
              QFontMetrics(rt::qt::TitleFont()).horizontalAdvance(title));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window can be resized";
}

using test_support::RealWindow;

TEST(WaylandTitleBarTest, BothGamesAndTheBoxCarryTheIconTheCaptionAndACloseControlAlone) {
    ASSERT_TRUE(rt::qt::DrawsOwnTitleBars()) << "run this under a compositor without "
                                                "server-side decorations";
    RealWindow<molegame::MoleGame> mole;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mole.handle(), test_support::kPatienceMs));
    ExpectTitleBarWithCloseAlone(mole.host.form(), QStringLiteral("Kestrafel by WORBLANDEX"));
    EXPECT_EQ(mole.host.client()->size(), QSize(684, 420));

    RealWindow<ballgame::BallGame> ball;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ball.handle(), test_support::kPatienceMs));
    ExpectTitleBarWithCloseAlone(ball.host.form(), QStringLiteral("Bindolay by WORBLANDEX"));
    EXPECT_EQ(ball.host.client()->size(), QSize(527, 337));

    bool seen = false;
    ball.WhenBoxUp([&](rt::qt::MessageBox& box) {
        seen = true;
        ExpectTitleBarWithCloseAlone(&box, QStringLiteral("Bindolay"));
        EXPECT_EQ(box.windowHandle()->transientParent(), ball.handle());
        box.ok()->click();
    });
    ball.host.ShowMessage("game over!");
    EXPECT_TRUE(seen);
}

TEST(WaylandWindowStateTest, RequestsToMaximiseOrFillTheScreenLeaveTheWindowAsItIs) {
    RealWindow<ballgame::BallGame> ball;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ball.handle(), test_support::kPatienceMs));
    int checks = 0;
    ball.host.window().On("Timer2", rt::Event::Timer, [&] {
        ++checks;
        ball.game.Timer2Timer();
    });
    // Every state that the platform reports for the window, as Qt delivers it to the
    // native window: this filter runs before the window's own.
    struct StateLog : QObject {
        std::vector<Qt::WindowStates> states;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::WindowStateChange)
                states.push_back(static_cast<QWindow*>(watched)->windowStates());
            return false;
        }
    } log;
    ball.handle()->installEventFilter(&log);
    const QSize size = ball.form()->size();
    const Qt::WindowStates kLarge = Qt::WindowMaximized | Qt::WindowFullScreen;
    // As Qt's Wayland plugin passes on a state that the compositor has chosen.
    const std::pair<const char*, Qt::WindowStates> requests[] = {
        {"compositor maximises", Qt::WindowMaximized},
        {"compositor fills the screen", Qt::WindowFullScreen},
        {"both", kLarge},
    };
    for (const auto& [what, state] : requests) {
        SCOPED_TRACE(what);
        log.states.clear();
        QWindowSystemInterface::handleWindowStateChanged<
            QWindowSystemInterface::SynchronousDelivery>(ball.handle(), state);
        // Delivered: the native window had the state, and once the delivery is over the
        // window has asked to leave it; the widget never took it.
        ASSERT_EQ(log.states.size(), 1u);
        EXPECT_EQ(log.states.front() & kLarge, state);
        EXPECT_EQ(ball.handle()->windowStates() & kLarge, Qt::WindowNoState);
        EXPECT_EQ(ball.form()->windowState() & kLarge, Qt::WindowNoState);
        // The compositor's answer to that request comes back in its own time; here, with
        // the state made up by the test, none comes, and the window draws again anyway.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ball.form()->updatesEnabled(); },
                                    test_support::kPatienceMs))
            << "the window stopped drawing for good";
        EXPECT_EQ(ball.form()->size(), size);
        EXPECT_EQ(ball.form()->windowState() & kLarge, Qt::WindowNoState);
        EXPECT_TRUE(ball.form()->isVisible());
    }
    // The program went on running throughout.
    const int before = checks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return checks > before; }, test_support::kPatienceMs));
}

enum class State { Idle, Playing, BoxUp };
enum class Way { TitleBarClose, CompositorClose };

struct CloseCase {
    const char* what;
    State state;
    Way way;
};

void AskToClose(QtHost& host, Way way) {
    QWidget* form = host.form();
    if (way == Way::CompositorClose) {
        // What the compositor's close request (xdg_toplevel.close) becomes in Qt.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            form->windowHandle());
        return;
    }
    QAbstractButton* close = form->findChild<TitleBar*>()->close_button();
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      close->mapTo(form, close->rect().center()));
}

// Counts the game's timer handlers, and notes how many had run when the window system
// delivered the close to the window.
struct HandlerCount : QObject {
    int handlers = 0;
    int at_close = -1;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            at_close = handlers;
        return false;
    }
};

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
        auto ball = std::make_unique<RealWindow<ballgame::BallGame>>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ball->handle(), test_support::kPatienceMs));
        HandlerCount count;
        ball->handle()->installEventFilter(&count);
        for (const char* timer : {"Timer1", "Timer2"}) {
            ball->host.window().On(timer, rt::Event::Timer, [&, timer] {
                ++count.handlers;
                if (std::string_view(timer) == "Timer1")
                    ball->game.Timer1Timer();
                else
                    ball->game.Timer2Timer();
            });
        }
        if (c.state != State::Idle)
            ball->Key(Qt::Key_Space);  // the focused start button
        if (c.state == State::BoxUp) {
            ball->WhenBoxUp([&](rt::qt::MessageBox&) {
                EXPECT_TRUE(test_support::LetTicksPass(7, 15));  // ticks fall due under the box
                AskToClose(ball->host, c.way);
                // The compositor's close may still be on its way: wait for its delivery.
                EXPECT_TRUE(QTest::qWaitFor([&] { return count.at_close >= 0; },
                                            test_support::kPatienceMs));
            });
            ball->host.ShowMessage("game over!");
        } else {
            if (c.state == State::Playing) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return count.handlers >= 3; },
                                            test_support::kPatienceMs));
            }
            AskToClose(ball->host, c.way);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return count.at_close >= 0; }, test_support::kPatienceMs))
            << "the close never reached the window";
        EXPECT_TRUE(test_support::LetTicksPass(20, 15));
        EXPECT_EQ(count.handlers, count.at_close) << "a handler ran after the close";
        EXPECT_FALSE(ball->form()->isVisible());
        EXPECT_EQ(ball->host.message_box(), nullptr);
        // With no window left, Qt's event loop ends and the program with it, with status 0.
        const QWidgetList windows = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](const QWidget* w) {
            return w->isVisible();
        })) << "a window is still up, so the program would not end";
        EXPECT_FALSE(ball->host.stopped());
    }
}

}  // namespace
