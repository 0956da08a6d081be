// The message box as a desktop message box: its title, the keys that close it, and the
// game window held while it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "runtime/qt/base/fonts.h"
#include "support/qt/box_window.h"

namespace {

using test_support::BoxWindowTest;

TEST_F(BoxWindowTest, BoxShowsItsWholeTitleBesideACloseControlAloneOverTheGameWindow) {
    WithBox([&](rt::qt::MessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("A title of some length"));
        // Room for the title, the icon and the close control of a usual theme.
        EXPECT_GE(box.width(),
                  QFontMetrics(rt::qt::TitleFont()).horizontalAdvance(box.windowTitle()) + 72);
        const Qt::WindowFlags flags = box.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        // The mask joins both hints, so either one alone makes the result nonzero and fails the
        // check.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // Qt fixes a window's size by making its minimum and maximum equal, which leaves the user
        // no range to drag within.
        EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "the box can be resized";
        EXPECT_EQ(box.windowHandle()->transientParent(), handle());
        // Manhattan length adds the horizontal and vertical offsets, so centres one pixel apart on
        // both axes give 1 + 1 = 2 and pass, while 2 and 1 give 3 and fail.
        EXPECT_LE((box.frameGeometry().center() - host.form()->frameGeometry().center())
                      .manhattanLength(),
                  2);
        EXPECT_EQ(box.focusWidget(), box.ok());
        box.ok()->click();
    });
}

TEST_F(BoxWindowTest, EnterSpaceEscapeAndTheCloseControlEachCloseTheBoxAsOk) {
    // Return and keypad Enter are separate keys in Qt, so each has its own entry. Space goes
    // straight to the OK button because a button is pressed by Space only when the key is
    // delivered to it.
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

TEST_F(BoxWindowTest, PressesOnTheGameWindowWhileTheBoxIsUpReachNothing) {
    WithBox([&](rt::qt::MessageBox& box) {
        const std::size_t before = game.log.size();
        ClickOn("show");
        ClickAt(QPoint(300, 150));
        Key(Qt::Key_Space);
        // Compared before OK is clicked, because the game can receive events again once the box
        // has closed.
        EXPECT_EQ(game.log.size(), before);
        box.ok()->click();
    });
}

}  // namespace
