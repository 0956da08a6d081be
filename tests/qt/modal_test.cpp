// While the message box is up in the real window, nothing reaches the game.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "runtime/qt/message_box.h"
#include "runtime/qt/qt_host.h"
#include "runtime/sim/fixed_draws.h"
#include "support/control_builders.h"
#include "support/recording_game.h"

namespace {

using test_support::Button;
using test_support::Timer;

// Checks that an open message box holds clicks, keys and timer ticks back from the game. The
// handler of the show button starts a timer and blocks in ShowMessage; a polling timer then finds
// the box, sends input to the window behind it, waits past three ticks and presses OK. The log's
// length on both sides of ShowMessage shows whether anything got through, and the counts
// afterwards show what was dropped and what was only held.
const rt::ControlSpec kControls[] = {
    Button("show", 0, 0, 1500, 750, 0),
    Button("other", 3000, 0, 1500, 750, 1),
    Timer("Tick", 100),
};

// The name is the prefix under which a click on the bare window would be logged. key_preview lets
// the window see keys while a button has the focus.
const rt::WindowSpec kModalWindow = {.name = "Form1",
                                     .caption = "modal",
                                     .message_title = "Test title",
                                     .width = 6000,
                                     .height = 3000,
                                     .key_preview = true,
                                     .controls = kControls};

using Game = test_support::RecordingGame<kModalWindow>;

class QtModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Started before the game can ask for the time, since elapsed() means nothing on a clock
        // that has not started.
        clock.start();
        game.clock = [this] { return clock.elapsed(); };
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }
    QWindow* window() const { return host.form()->windowHandle(); }
    // The geometry is relative to the parent, so this gives window coordinates only for views
    // lying directly on the form.
    QPoint CentreOf(const char* name) const { return host.view(name)->geometry().center(); }
    int Count(const std::string& event) const {
        int n = 0;
        for (const Game::Entry& e : game.log)
            n += e.event == event;
        return n;
    }

    rt::FixedDraws draws;
    rt::qt::QtHost host{draws};
    Game& game = host.Open<Game>();
    QElapsedTimer clock;
};

TEST_F(QtModalTest, KeysReachTheWindowWithTheirCapitalsCode) {
    QTest::keyClick(window(), 'a');
    // The first number stays 65, the code of capital A, with or without Shift; the second turns
    // from 0 to 1.
    QTest::keyClick(window(), 'a', Qt::ShiftModifier);
    QTest::keyClick(window(), 'd');
    EXPECT_EQ(Count("KeyDown 65 0"), 1);
    EXPECT_EQ(Count("KeyDown 65 1"), 1);
    EXPECT_EQ(Count("KeyDown 68 0"), 1);
}

TEST_F(QtModalTest, NothingReachesTheGameWhileTheBoxIsUpAndADueTickComesOnceAfter) {
    std::size_t logged_at_open = 0, logged_at_close = 0;
    game.Then("show Click", [&] {
        // The timer starts here, so its ticks fall at 100, 200 and 300 ms while the box is
        // up, and the next after the box at 400 ms.
        host.window()["Tick"].SetEnabled(true);
        // Taken after the timer is enabled, leaving only the box between the two readings.
        logged_at_open = game.log.size();
        game.host.ShowMessage("box text");
        logged_at_close = game.log.size();
    });

    bool box_seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        rt::qt::MessageBox* box = host.message_box();
        if (!box)
            return;
        // Stopped first, because the wait below serves the event loop and would call this handler
        // again.
        poll.stop();
        box_seen = true;
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->text(), QStringLiteral("box text"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Test title"));
        EXPECT_EQ(box->findChildren<QAbstractButton*>().size(), 1);
        QTest::mouseClick(window(), Qt::LeftButton, {}, CentreOf("other"));
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(350, 150));  // bare window
        QTest::keyClick(window(), 'a');
        // Goes past the tick at 300 ms but ends short of the one at 400 ms.
        QTest::qWait(330);
        box->ok()->click();
    });
    poll.start();
    // Does not come back until the handler has finished and the box is closed, so the checks can
    // follow directly.
    QTest::mouseClick(window(), Qt::LeftButton, {}, CentreOf("show"));
    ASSERT_TRUE(box_seen);
    EXPECT_EQ(logged_at_close, logged_at_open) << "an event reached the game under the box";
    // The held tick is delivered as soon as the handler that showed the box returns,
    // before the event loop runs again, and only once for the three that fell due.
    EXPECT_EQ(Count("Tick Timer"), 1) << "the ticks due under the box should come once";

    // Covers the ticks at 400 and 500 ms, and gives input that was merely queued under the box
    // time to turn up in the counts below.
    QTest::qWait(250);
    EXPECT_EQ(Count("other Click"), 0);
    EXPECT_EQ(Count("Form1 Click"), 0);
    EXPECT_EQ(Count("KeyDown 65 0"), 0);
    EXPECT_GE(Count("Tick Timer"), 2) << "the timer stopped ticking after the box";
}

}  // namespace
