// Closing Kestrafel's real window ends everything at once in the states that only a long
// game reaches: with the mole king up, and with the game-over box up, where the rest of
// the handler that showed the box returns into a closed window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "molegame/mole_game.h"
#include "support/qt/real_window.h"

namespace {

// The mole game's timers, each counted as it runs, and how many had run when the window
// system delivered the close.
class CountedMoleWindow : public test_support::RealWindow<molegame::MoleGame>, QObject {
public:
    explicit CountedMoleWindow(std::initializer_list<float> draws) : RealWindow(draws) {
        const std::pair<const char*, void (molegame::MoleGame::*)()> timers[] = {
            {"Timer1", &molegame::MoleGame::Timer1Timer},
            {"Timer2", &molegame::MoleGame::Timer2Timer},
            {"BossTimer", &molegame::MoleGame::BossTimerTimer},
        };
        for (const auto& [name, handler] : timers) {
            host.window().On(name, rt::Event::Timer, [this, h = handler] {
                ++handlers;
                (game.*h)();
            });
        }
        handle()->installEventFilter(this);
    }

    // Lets the timers' time pass after the close, and checks that nothing ran, nothing
    // ticks and no window is left to keep the program going.
    void ExpectEverythingEnded() {
        ASSERT_GE(at_close, 0) << "the close never reached the window";
        EXPECT_TRUE(test_support::LetTicksPass(10, 100));
        EXPECT_EQ(handlers, at_close) << "a handler ran after the close";
        EXPECT_FALSE(host.clock().timer()->isActive()) << "the clock still wakes";
        EXPECT_EQ(host.message_box(), nullptr);
        for (const QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "a window is still up, so the program would not end";
        EXPECT_TRUE(host.closed());
        EXPECT_FALSE(host.stopped());
    }

    int handlers = 0;
    int at_close = -1;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            at_close = handlers;
        return false;
    }
};

TEST(CloseInStateTest, ClosingWithTheKingUpEndsEverything) {
    // A draw of 0 calls the king at the first tick of the mole timer.
    CountedMoleWindow mole({0.0f});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mole.handle(), test_support::kPatienceMs));
    mole.ClickOn("start");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return mole["dishuking"].Visible(); }, test_support::kPatienceMs));
    ASSERT_TRUE(mole.view("dishuking")->isVisible());
    // The king jumps again on its own timer while it is up.
    ASSERT_TRUE(mole["BossTimer"].Enabled());
    mole.handle()->close();
    mole.ExpectEverythingEnded();
}

TEST(CloseInStateTest, ClosingWithTheGameOverBoxUpEndsEverythingAndTheHandlerReturnsSafely) {
    CountedMoleWindow mole({0.5f});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mole.handle(), test_support::kPatienceMs));
    mole.ClickOn("start");
    // Two ticks of the countdown from the end.
    mole["TimeBox"].SetText("0.2");
    bool box_seen = false;
    mole.WhenBoxUp([&](rt::qt::MessageBox&) {
        box_seen = true;
        EXPECT_TRUE(test_support::LetTicksPass(3, 100));  // ticks fall due under the box
        mole.handle()->close();
    });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return box_seen && mole.at_close >= 0; }, test_support::kPatienceMs));
    // The handler ran to its end in the closed window: the level choice is back in the
    // model, and nothing of it is on screen.
    EXPECT_TRUE(mole["start"].Visible());
    EXPECT_FALSE(mole.form()->isVisible());
    mole.ExpectEverythingEnded();
}

}  // namespace
