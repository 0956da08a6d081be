// A game in the Qt host's real window, with input sent the way the window system
// delivers it (to the window's QWindow, where the host's translation sees it first) and
// the message box reached through the host's hook, never by polling.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "runtime/core/host_seam.h"
#include "runtime/core/units.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/qt_host.h"
#include "runtime/sim/fixed_draws.h"

namespace test_support {

// How long a test waits for something the window system or a timer does, ms. It only
// tells a hang from a slow machine: nothing is expected to take anywhere near as long.
inline constexpr int kPatienceMs = 60000;

template <typename G>
class RealWindow {
public:
    // 0.5 never calls the mole king and puts the mole at Left 4750, Top 3150.
    explicit RealWindow(std::initializer_list<float> draws = {0.5f})
        : draws_(draws), game(host.Open<G>()) {}

    QWidget* form() const { return host.form(); }
    QWindow* handle() const { return host.form()->windowHandle(); }
    // Runs the event loop until the window has its icon, which follows its first frame.
    // False only if that takes a minute.
    bool WaitForIcon() const {
        return QTest::qWaitFor([this] { return !handle()->icon().isNull(); }, kPatienceMs);
    }
    rt::Control& operator[](std::string_view name) { return host.window()[name]; }
    QWidget* view(std::string_view name) const { return host.view(name); }

    // A point of the client area (logical pixels) in the window's coordinates, where
    // input arrives; they differ by the program's own title bar where it draws one.
    QPoint InWindow(QPoint in_client) const { return host.client()->mapTo(form(), in_client); }
    QPoint CentreOf(std::string_view name) const {
        return view(name)->geometry().center();  // in the client area
    }

    void ClickAt(QPoint in_client) {
        QTest::mouseClick(handle(), Qt::LeftButton, {}, InWindow(in_client));
    }
    void ClickOn(std::string_view name) { ClickAt(CentreOf(name)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(handle(), key, modifiers);
    }
    void Key(char typed, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(handle(), typed, modifiers);
    }

    // The client area as drawn now, with the model's changes presented first.
    QImage Grab() {
        host.Present();
        return host.client()->grab().toImage();
    }
    // The colour of the client area's pixel at a point given in twips.
    QColor PixelAtTwips(float left, float top) {
        return Grab().pixelColor(static_cast<int>(left) / rt::kTwipsPerPixel,
                                 static_cast<int>(top) / rt::kTwipsPerPixel);
    }

    // Runs `while_up` each time a message box is up and exposed, from the box's own event
    // loop. The box stays until `while_up` (or anything else) closes it, except after a
    // failed assertion, when it is closed so that the test ends instead of waiting.
    void WhenBoxUp(std::function<void(rt::qt::MessageBox&)> while_up) {
        rt::HostSeam::OnMessageShown(
            host, [this, while_up = std::move(while_up)](std::string_view) {
                rt::qt::MessageBox* box = host.message_box();
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(QTest::qWaitForWindowExposed(box, kPatienceMs));
                while_up(*box);
                if (::testing::Test::HasFatalFailure() && host.message_box() == box)
                    box->reject();
            });
    }

private:
    rt::FixedDraws draws_;

public:
    rt::qt::QtHost host{draws_};
    G& game;
};

// Runs the event loop until a timer of the caller's own has fired `count` times: long
// enough for any timer of `interval_ms` that still runs to have fired too, however busy
// the machine is. Returns false only if the event loop stalls for a minute.
inline bool LetTicksPass(int count, int interval_ms) {
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    int fired = 0;
    QObject::connect(&probe, &QTimer::timeout, [&] { ++fired; });
    probe.start(interval_ms);
    return QTest::qWaitFor([&] { return fired >= count; }, kPatienceMs);
}

// A test whose fixture is a game's real window, on screen and with its icon before each
// test body runs.
template <typename G>
class RealWindowTest : public ::testing::Test, public RealWindow<G> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this->handle(), kPatienceMs));
        ASSERT_TRUE(this->WaitForIcon());
    }
};

}  // namespace test_support
