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

#include "runtime/qt/message_box.h"
#include "runtime/qt/qt_host.h"
#include "runtime/sim/fixed_draws.h"
#include "support/control_builders.h"
#include "support/recording_game.h"

namespace {

using test_support::Button;
using test_support::Timer;

// Opens a small recording game in a real window, shows its message box from inside a click
// handler, and acts on the box or the window while that handler waits. WithBox does this for most
// of the tests: a polling timer, served by the event loop that runs under the box, finds the box
// and calls the test's step. That step has to end the box, or the handler never gets back. The
// game's log is the evidence, as its length at a chosen moment is compared with its length later.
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

class MessageBoxTest : public ::testing::Test {
protected:
    // Input and close requests go to the native window, so it has to be on screen first.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(form())); }

    QWindow* form() const { return host.form()->windowHandle(); }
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
            // Reached only once ShowMessage has returned, which is what WithBox reports.
            returned = true;
        });
        bool seen = false;
        QTimer poll;
        poll.setInterval(2);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (seen || !host.message_box())
                return;
            // Set and stopped before while_up runs, since waiting inside it serves the event loop
            // and could enter this handler again.
            seen = true;
            poll.stop();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(host.message_box()));
            while_up(*host.message_box());
        });
        // Has to start before the click, which blocks inside ShowMessage until the box is gone.
        poll.start();
        // Returns once the handler has run to its end, the box shown and closed.
        host.dispatcher().Click(game.window()["show"].id());
        EXPECT_TRUE(seen);
        return returned;
    }

    // The order matters: host is built from draws and game comes out of host, and members are
    // initialised from top to bottom.
    rt::FixedDraws draws;
    rt::qt::QtHost host{draws};
    Game& game = host.Open<Game>();
};

TEST_F(MessageBoxTest, BoxShowsItsWholeTitleBesideACloseControlAloneOverTheGameWindow) {
    WithBox([&](rt::qt::MessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("A title of some length"));
        QFont title_font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        // Bold is usually the wider face, so the room is measured for the more demanding title.
        title_font.setBold(true);
        // Room for the title, the icon and the close control of a usual theme.
        EXPECT_GE(box.width(), QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + 72);
        const Qt::WindowFlags flags = box.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "the box can be resized";
        // The transient parent is what tells the window system to keep the box above the game
        // window.
        EXPECT_EQ(box.windowHandle()->transientParent(), form());
        // Allows about one pixel in each direction, as halving an odd size rounds.
        EXPECT_LE((box.frameGeometry().center() - host.form()->frameGeometry().center())
                      .manhattanLength(),
                  2);
        // With the focus on OK, the keyboard can answer the box at once.
        EXPECT_EQ(box.focusWidget(), box.ok());
        box.ok()->click();
    });
}

TEST_F(MessageBoxTest, EnterSpaceEscapeAndTheCloseControlEachCloseTheBoxAsOk) {
    // Space goes to the button, which is what reacts to it, while the other keys go to the box.
    // The close control is imitated by closing the native window.
    const std::pair<const char*, std::function<void(rt::qt::MessageBox&)>> ways[] = {
        {"Enter", [](rt::qt::MessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"keypad Enter", [](rt::qt::MessageBox& box) { QTest::keyClick(&box, Qt::Key_Enter); }},
        {"Space", [](rt::qt::MessageBox& box) { QTest::keyClick(box.ok(), Qt::Key_Space); }},
        {"Escape", [](rt::qt::MessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"close control", [](rt::qt::MessageBox& box) { box.windowHandle()->close(); }},
    };
    // All five ways run against the same host, so this also shows that a new box can open after
    // each kind of close.
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        EXPECT_TRUE(WithBox(close)) << "the box did not close";
        EXPECT_EQ(host.message_box(), nullptr);
    }
}

TEST_F(MessageBoxTest, PressesOnTheGameWindowWhileTheBoxIsUpReachNothing) {
    WithBox([&](rt::qt::MessageBox& box) {
        // Taken with the box already up, so whatever was logged on the way here does not count.
        const std::size_t before = game.log.size();
        // Sent to the native window and not to a widget, so the events enter Qt as the window
        // system's do.
        QTest::mouseClick(form(), Qt::LeftButton, {}, host.view("show")->geometry().center());
        QTest::mouseClick(form(), Qt::LeftButton, {}, QPoint(300, 150));
        QTest::keyClick(form(), Qt::Key_Space);
        EXPECT_EQ(game.log.size(), before);
        box.ok()->click();
    });
}

TEST_F(MessageBoxTest, ClosingTheWindowWhileATimerRunsStopsEveryHandlerAtOnce) {
    game.window()["Fast"].SetEnabled(true);
    // Proves that the timer is really ticking; otherwise silence after the close would mean
    // nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks() >= 5; }));
    bool closed = false;
    std::size_t at_close = 0;
    // A handler runs just before the close, and the close comes from the event loop, as
    // the window system's request does.
    game.Then("Fast Timer", [&] {
        if (closed || Ticks() < 10)
            return;
        QTimer::singleShot(0, &host, [&] {
            // Read just before the close, so an entry made during or after it shows up as a
            // difference.
            at_close = game.log.size();
            closed = true;
            form()->close();
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }));
    // Time enough for dozens of ticks of the 1 ms timer, had it kept running.
    QTest::qWait(50);
    EXPECT_EQ(game.log.size(), at_close) << "a handler ran after the close";
    EXPECT_FALSE(host.form()->isVisible());
}

TEST_F(MessageBoxTest, ClosingTheWindowWhileTheBoxIsUpEndsBothAndNothingRunsAfter) {
    game.window()["Fast"].SetEnabled(true);
    std::size_t at_close = 0;
    const bool returned = WithBox([&](rt::qt::MessageBox&) {
        at_close = game.log.size();
        // Only the game window is closed here; the box has to go down with it, and ShowMessage has
        // to return for the result to be true.
        form()->close();
    });
    EXPECT_TRUE(returned);
    QTest::qWait(50);
    EXPECT_EQ(game.log.size(), at_close) << "a tick held under the box came after the close";
    EXPECT_EQ(host.message_box(), nullptr);
    EXPECT_FALSE(host.form()->isVisible());
}

}  // namespace
