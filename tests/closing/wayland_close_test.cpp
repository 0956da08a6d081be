// Bindolay as a native Wayland client of a compositor that leaves title bars to it: a
// close from the program's own title bar or from the compositor ends everything at once
// in every state, idle, playing and with the game-over box up.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string_view>

#include "ballgame/ball_game.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/window_system/title_bar.h"
#include "support/qt/real_window.h"

namespace {

using rt::qt::QtHost;
using rt::qt::TitleBar;
using test_support::RealWindow;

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
// delivered the close to the window. The window asks for its own close once more when it
// goes (last_frame.h); the first close is the one that counts.
struct HandlerCount : QObject {
    int handlers = 0;
    int at_close = -1;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && at_close < 0)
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
        // The handlers stop at once; the window and the box go once Qt's plugin is done
        // with the compositor's answer to their last frame.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !ball->form()->isVisible() && !ball->host.message_box(); },
                            test_support::kPatienceMs))
            << "the window or the box never went";
        EXPECT_TRUE(test_support::LetTicksPass(20, 15));
        EXPECT_EQ(count.handlers, count.at_close) << "a handler ran after the close";
        // With no window left, Qt's event loop ends and the program with it, with status 0.
        const QWidgetList windows = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](const QWidget* w) {
            return w->isVisible();
        })) << "a window is still up, so the program would not end";
        EXPECT_FALSE(ball->host.stopped());
    }
}

}  // namespace
