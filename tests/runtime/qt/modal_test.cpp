// While the message box is up in the real window, nothing reaches the game: Qt's timers
// keep firing in the box's event loop and the window system keeps delivering input, and
// the host holds all of it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "support/control_builders.h"
#include "support/qt/real_window.h"
#include "support/recording_game.h"

namespace {

using test_support::Button;
using test_support::Timer;

const rt::ControlSpec kControls[] = {
    Button("show", 0, 0, 1500, 750, 0),
    Button("other", 3000, 0, 1500, 750, 1),
    Timer("Tick", 100),
};

const rt::WindowSpec kModalWindow = {.name = "Form1",
                                     .caption = "modal",
                                     .message_title = "Test title",
                                     .width = 6000,
                                     .height = 3000,
                                     .key_preview = true,
                                     .controls = kControls};

using Game = test_support::RecordingGame<kModalWindow>;

class QtModalTest : public test_support::RealWindowTest<Game> {
protected:
    int Count(const std::string& event) const {
        int n = 0;
        for (const Game::Entry& e : game.log)
            n += e.event == event;
        return n;
    }
};

TEST_F(QtModalTest, KeysReachTheWindowWithTheirCapitalsCode) {
    Key('a');
    Key('a', Qt::ShiftModifier);
    Key('d');
    EXPECT_EQ(Count("KeyDown 65 0"), 1);
    EXPECT_EQ(Count("KeyDown 65 1"), 1);
    EXPECT_EQ(Count("KeyDown 68 0"), 1);
}

TEST_F(QtModalTest, NothingReachesTheGameWhileTheBoxIsUpAndTheDueTicksComeOnceAfter) {
    std::size_t logged_at_open = 0, logged_at_close = 0;
    game.Then("show Click", [&] {
        host.window()["Tick"].SetEnabled(true);
        logged_at_open = game.log.size();
        game.host.ShowMessage("box text");
        logged_at_close = game.log.size();
    });
    int fired_under_box = 0;
    bool box_seen = false;
    WhenBoxUp([&](rt::qt::MessageBox& box) {
        box_seen = true;
        const QList<QLabel*> labels = box.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->text(), QStringLiteral("box text"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Test title"));
        EXPECT_EQ(box.findChildren<QAbstractButton*>().size(), 1);
        ClickOn("other");
        ClickAt(QPoint(350, 150));  // the bare window
        Key('a');
        // The game's own timer falls due three times under the box.
        const auto counting =
            QObject::connect(host.clock().timer(), &QTimer::timeout, [&] { ++fired_under_box; });
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return fired_under_box >= 3; }, test_support::kPatienceMs));
        QObject::disconnect(counting);
        box.ok()->click();
    });
    ClickOn("show");
    ASSERT_TRUE(box_seen);
    EXPECT_GE(fired_under_box, 3);
    EXPECT_EQ(logged_at_close, logged_at_open) << "an event reached the game under the box";
    // The held tick is delivered as soon as the handler that showed the box returns,
    // before the event loop runs again, and only once for all that fell due.
    EXPECT_EQ(Count("Tick Timer"), 1) << "the ticks due under the box should come once";
    EXPECT_EQ(Count("other Click"), 0);
    EXPECT_EQ(Count("Form1 Click"), 0);
    EXPECT_EQ(Count("KeyDown 65 0"), 0);
    // The timer goes on ticking after the box.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Count("Tick Timer") >= 2; }, test_support::kPatienceMs));
}

}  // namespace
