// The message box as a desktop message box, and a close of the game window that stops
// everything at once, with or without the box up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "runtime/qt/base/fonts.h"
#include "support/control_builders.h"
#include "support/qt/real_window.h"
#include "support/recording_game.h"

namespace {

using test_support::Button;
using test_support::Timer;

const rt::ControlSpec kControls[] = {
    Button("show", 0, 0, 1500, 750, 0),
    Timer("Fast", 1),
};

const rt::WindowSpec kBoxWindow = {.caption = "box window",
                                   .message_title = "A title of some length",
                                   .width = 6000,
                                   .height = 3000,
                                   .controls = kControls};

using Game = test_support::RecordingGame<kBoxWindow>;

class MessageBoxTest : public test_support::RealWindowTest<Game> {
protected:
    int Ticks() const {
        int n = 0;
        for (const Game::Entry& e : game.log)
            n += e.event == "Fast Timer";
        return n;
    }
    // Shows the box from the show button's handler and runs `while_up` once it is up.
    // Returns whether the handler got back from ShowMessage.
    bool WithBox(const std::function<void(rt::qt::MessageBox&)>& while_up) {
        bool returned = false;
        game.Then("show Click", [&] {
            game.host.ShowMessage("the text");
            returned = true;
        });
        bool seen = false;
        WhenBoxUp([&](rt::qt::MessageBox& box) {
            seen = true;
            while_up(box);
        });
        // Returns once the handler has run to its end, the box shown and closed.
        host.RaiseClick(game.window()["show"].id());
        EXPECT_TRUE(seen);
        return returned;
    }
    // Counts the handlers that run from the moment the window system delivers the close.
    void CountFromTheClose(std::size_t& at_close) {
        closes_.at_close = &at_close;
        closes_.log = &game.log;
        handle()->installEventFilter(&closes_);
    }

private:
    struct CloseWatch : QObject {
        std::size_t* at_close = nullptr;
        const std::vector<Game::Entry>* log = nullptr;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Close)
                *at_close = log->size();
            return false;
        }
    } closes_;
};

TEST_F(MessageBoxTest, BoxShowsItsWholeTitleBesideACloseControlAloneOverTheGameWindow) {
    WithBox([&](rt::qt::MessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("A title of some length"));
        // Room for the title, the icon and the close control of a usual theme.
        EXPECT_GE(box.width(),
                  QFontMetrics(rt::qt::TitleFont()).horizontalAdvance(box.windowTitle()) + 72);
        const Qt::WindowFlags flags = box.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "the box can be resized";
        EXPECT_EQ(box.windowHandle()->transientParent(), handle());
        EXPECT_LE((box.frameGeometry().center() - host.form()->frameGeometry().center())
                      .manhattanLength(),
                  2);
        EXPECT_EQ(box.focusWidget(), box.ok());
        box.ok()->click();
    });
}

TEST_F(MessageBoxTest, EnterSpaceEscapeAndTheCloseControlEachCloseTheBoxAsOk) {
    const std::pair<const char*, std::function<void(rt::qt::MessageBox&)>> ways[] = {
        {"Enter", [](rt::qt::MessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"keypad Enter", [](rt::qt::MessageBox& box) { QTest::keyClick(&box, Qt::Key_Enter); }},
        {"Space", [](rt::qt::MessageBox& box) { QTest::keyClick(box.ok(), Qt::Key_Space); }},
        {"Escape", [](rt::qt::MessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"close control", [](rt::qt::MessageBox& box) { box.windowHandle()->close(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        EXPECT_TRUE(WithBox(close)) << "the box did not close";
        EXPECT_EQ(host.message_box(), nullptr);
    }
}

TEST_F(MessageBoxTest, PressesOnTheGameWindowWhileTheBoxIsUpReachNothing) {
    WithBox([&](rt::qt::MessageBox& box) {
        const std::size_t before = game.log.size();
        ClickOn("show");
        ClickAt(QPoint(300, 150));
        Key(Qt::Key_Space);
        EXPECT_EQ(game.log.size(), before);
        box.ok()->click();
    });
}

TEST_F(MessageBoxTest, ClosingTheWindowWhileATimerRunsStopsEveryHandlerAtOnce) {
    game.window()["Fast"].SetEnabled(true);
    std::size_t at_close = 0;
    CountFromTheClose(at_close);
    bool closed = false;
    // The close comes from the event loop, as the window system's request does, while
    // the timer is running.
    game.Then("Fast Timer", [&] {
        if (Ticks() == 10)
            QTimer::singleShot(0, host.form(), [&] {
                closed = true;
                form()->close();
            });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, test_support::kPatienceMs));
    EXPECT_TRUE(test_support::LetTicksPass(20, 1));
    EXPECT_EQ(game.log.size(), at_close) << "a handler ran after the close";
    EXPECT_FALSE(host.clock().timer(game.window()["Fast"].id())->isActive());
    EXPECT_FALSE(host.form()->isVisible());
}

TEST_F(MessageBoxTest, ClosingTheWindowWhileTheBoxIsUpEndsBothAndNothingRunsAfter) {
    game.window()["Fast"].SetEnabled(true);
    std::size_t at_close = 0;
    CountFromTheClose(at_close);
    const bool returned = WithBox([&](rt::qt::MessageBox&) {
        EXPECT_TRUE(test_support::LetTicksPass(5, 1));  // ticks fall due under the box
        form()->close();
    });
    EXPECT_TRUE(returned);
    EXPECT_TRUE(test_support::LetTicksPass(20, 1));
    EXPECT_EQ(game.log.size(), at_close) << "a tick held under the box came after the close";
    EXPECT_EQ(host.message_box(), nullptr);
    EXPECT_FALSE(host.form()->isVisible());
}

}  // namespace
