// Closing the window ends every handler at once, while a timer runs and with the message
// box up; the handler that showed the box returns into the closed window.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "support/qt/box_window.h"

namespace {

using test_support::BoxWindowTest;

TEST_F(BoxWindowTest, ClosingTheWindowWhileATimerRunsStopsEveryHandlerAtOnce) {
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
    EXPECT_FALSE(host.clock().timer()->isActive()) << "the clock still wakes";
    EXPECT_FALSE(host.form()->isVisible());
}

TEST_F(BoxWindowTest, ClosingTheWindowWhileTheBoxIsUpEndsBothAndNothingRunsAfter) {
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
