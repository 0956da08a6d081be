// A small window in the Qt host whose handler shows a message box (a "show" button) and
// whose fast timer runs while it is enabled, with every handler recorded: the fixture
// of the tests of the box and of the close beside it.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <functional>
#include <vector>

#include "runtime/core/host_seam.h"
#include "support/control_builders.h"
#include "support/qt/real_window.h"
#include "support/recording_game.h"

namespace test_support {

namespace box_window {

inline const rt::ControlSpec kControls[] = {
    Button("show", 0, 0, 1500, 750, 0),
    Timer("Fast", 1),
};

inline const rt::WindowSpec kBoxWindow = {.caption = "box window",
                                          .message_title = "A title of some length",
                                          .width = 6000,
                                          .height = 3000,
                                          .controls = kControls};

using Game = test_support::RecordingGame<kBoxWindow>;

}  // namespace box_window

class BoxWindowTest : public RealWindowTest<box_window::Game> {
protected:
    int Ticks() const {
        int n = 0;
        for (const box_window::Game::Entry& e : game.log)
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
        rt::HostSeam::RaiseClick(host, game.window()["show"].id());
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
        const std::vector<box_window::Game::Entry>* log = nullptr;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Close)
                *at_close = log->size();
            return false;
        }
    } closes_;
};

}  // namespace test_support
