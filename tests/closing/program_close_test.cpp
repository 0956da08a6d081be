// The programs themselves, each in a process of its own under a compositor whose screen
// the test reads and through which it sends the pointer (a nested mutter or weston, see
// nested_session.sh), closed as a player closes them: the pointer onto the close control
// that the program draws in its title bar, found on the screen, and its button pressed
// and released there. The program must then end, with status 0, in every state: idle,
// with a game running, and with the game-over box up. Where the session shows no such
// screen these tests skip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QProcess>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "support/qt/nested_screen.h"
#include "support/qt/real_window.h"
#include "support/qt/screen_areas.h"

namespace {

using test_support::kPatienceMs;
using wayland_test::Bounds;
using wayland_test::Covered;
using wayland_test::Screen;

enum class State { Idle, Playing, BoxUp };

struct ProgramCase {
    const char* what;
    const char* program;
    QSize client;  // the client area's size, pixels
    QPoint start;  // the start button's centre in the client area
    State state;
};

// What the screen shows of the program's window: its title bar, active or not, and
// the close control's centre within it, read off the cross drawn there.
struct WindowOnScreen {
    QRect bar;
    QPoint close;
    QPoint close_corner;  // inside the close control's square, clear of the cross
    QPoint beside_close;  // on the bar, just left of the close control
    QPoint client;        // the client area's top-left corner, right under the bar
};

class ProgramCloseTest : public ::testing::TestWithParam<ProgramCase> {
protected:
    void SetUp() override {
        const QByteArray name = qgetenv("GAMES_TEST_SCREEN");
        if (name.isEmpty())
            GTEST_SKIP() << "the session shows no screen to read and no input to send";
        screen_ = std::make_unique<Screen>(name.toStdString());
        if (!screen_->error().empty())
            GTEST_SKIP() << screen_->error();
    }

    // A title bar in the active colour (the program's default palette is the test's
    // own) whose width lies in [min_width, max_width], once the compositor shows it at
    // rest: the same in two screens read one after the other, as it is not while the
    // compositor's animation of a window that opens scales it.
    bool FindActiveBar(QRect& bar, int min_width, int max_width) {
        const QRgb active = QApplication::palette().color(QPalette::Highlight).rgb();
        QRect before;
        return QTest::qWaitFor(
            [&] {
                bar = Covered(screen_->Grab(), active, 100);
                const bool at_rest = bar == before;
                before = bar;
                return at_rest && bar.width() >= min_width && bar.width() <= max_width &&
                       bar.height() >= 16;
            },
            kPatienceMs);
    }

    // The bar spans the window inside its one-pixel border.
    bool FindWindow(WindowOnScreen& window, int window_width) {
        if (!FindActiveBar(window.bar, window_width - 2, window_width - 2))
            return false;
        // The cross is drawn in the bar's text colour near the bar's right end.
        const QRgb ink = QApplication::palette().color(QPalette::HighlightedText).rgb();
        const QRect right_end(window.bar.right() - window.bar.height(), window.bar.top(),
                              window.bar.height(), window.bar.height());
        const QRect cross = Bounds(screen_->Grab(), ink, right_end);
        if (cross.width() < 4 || cross.height() < 4)
            return false;
        window.close = cross.center();
        // The square is the bar's height less 2 pixels above and below; the cross spans
        // its middle 40 %.
        const int half = (window.bar.height() - 4) / 2;
        window.close_corner = window.close - QPoint(half - 2, half - 2);
        window.beside_close = window.close - QPoint(half + 3, 0);
        window.client = window.bar.bottomLeft() + QPoint(0, 1);
        return true;
    }

    // Brings the pointer onto a point from a few pixels away, as a hand moves it, until
    // `answered` says that the program has seen it there: weston's X11 back end now and
    // then takes no notice of the first motion, and mutter none while it still animates
    // the window that has just opened or the one that has just closed over it.
    bool PointAt(QPoint at, const std::function<bool()>& answered) {
        return QTest::qWaitFor(
            [&] {
                screen_->MovePointer(at.x() - 12, at.y() + 6);
                screen_->MovePointer(at.x(), at.y());
                return QTest::qWaitFor(answered, 1000);
            },
            kPatienceMs);
    }

    // The pointer on the close control until it shows its look under the pointer.
    bool PointAtClose(const WindowOnScreen& window) {
        return PointAt(window.close, [&] {
            const wayland_test::Pixels pixels = screen_->Grab();
            return pixels.at(window.close_corner.x(), window.close_corner.y()) !=
                   pixels.at(window.beside_close.x(), window.beside_close.y());
        });
    }

    void Click() {
        screen_->PrimaryButton(true);
        screen_->PrimaryButton(false);
    }

    // Waits until the window's client area below its top 100 pixels (where Kestrafel's
    // caret blinks) has changed three times: the start button's press and its hiding may
    // be two, and after them the game's pictures move.
    bool WaitForMovement(const WindowOnScreen& window, QSize client_size) {
        const QRect area(window.client + QPoint(0, 100), client_size - QSize(0, 100));
        auto snapshot = [&] {
            const wayland_test::Pixels pixels = screen_->Grab();
            std::vector<std::uint32_t> part;
            for (int y = area.top(); y <= area.bottom() && y < pixels.height; ++y) {
                for (int x = area.left(); x <= area.right() && x < pixels.width; ++x)
                    part.push_back(pixels.at(x, y));
            }
            return part;
        };
        auto seen = snapshot();
        int changes = 0;
        return QTest::qWaitFor(
            [&] {
                auto now = snapshot();
                if (now != seen) {
                    ++changes;
                    seen = std::move(now);
                }
                return changes >= 3;
            },
            kPatienceMs);
    }

    // Starts the program, brings it into the case's state as a player does, and clicks
    // on its close control.
    void CloseInState(const ProgramCase& c) {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QString::fromUtf8(c.program), {});
        ASSERT_TRUE(program.waitForStarted(kPatienceMs));
        auto output = [&] { return program.readAll().toStdString(); };

        WindowOnScreen window;
        ASSERT_TRUE(FindWindow(window, c.client.width() + 2))
            << "the screen never showed the window's title bar with its close control";
        // Once the close control answers the pointer, the window takes input.
        ASSERT_TRUE(PointAtClose(window)) << "the close control never showed the pointer on it";
        if (c.state != State::Idle) {
            const QPoint start = window.client + c.start;
            screen_->MovePointer(start.x() - 12, start.y() + 6);
            screen_->MovePointer(start.x(), start.y());
            Click();
            ASSERT_TRUE(WaitForMovement(window, c.client)) << "the game did not start";
        }
        if (c.state == State::BoxUp) {
            // The ball falls within seconds, and the box that says so takes the active
            // title bar; it is far narrower than the game window's.
            QRect box_bar;
            ASSERT_TRUE(FindActiveBar(box_bar, 100, window.bar.width() - 100)) << "no box came up";
        }
        ASSERT_TRUE(PointAtClose(window)) << "the close control never showed the pointer on it";
        Click();
        const bool ended = program.waitForFinished(kPatienceMs);
        if (!ended) {
            program.kill();
            program.waitForFinished(kPatienceMs);
        }
        EXPECT_TRUE(ended) << "still running a minute after the click on its close control\n"
                           << output();
        if (ended) {
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output();
            EXPECT_EQ(program.exitCode(), 0) << output();
        }
    }

    std::unique_ptr<Screen> screen_;
};

// One case a session: in a compositor that has just shown and closed another window
// at the same place, mutter 43 nested in Xvfb took no notice of the pointer over the new
// one, which a desktop where the player opens a program afresh does not show.
TEST_P(ProgramCloseTest, AClickOnTheTitleBarsCloseControlEndsTheProgram) {
    CloseInState(GetParam());
}

const ProgramCase kCases[] = {
    {"bindolay_idle", GAMES_BINDOLAY, {527, 337}, {260, 152}, State::Idle},
    {"bindolay_playing", GAMES_BINDOLAY, {527, 337}, {260, 152}, State::Playing},
    {"bindolay_box_up", GAMES_BINDOLAY, {527, 337}, {260, 152}, State::BoxUp},
    {"kestrafel_idle", GAMES_KESTRAFEL, {684, 420}, {292, 212}, State::Idle},
    {"kestrafel_playing", GAMES_KESTRAFEL, {684, 420}, {292, 212}, State::Playing},
};

std::string CaseName(const ::testing::TestParamInfo<ProgramCase>& param) {
    return param.param.what;
}

INSTANTIATE_TEST_SUITE_P(InEveryState, ProgramCloseTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
