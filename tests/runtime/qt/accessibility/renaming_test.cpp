// A reader that keeps the names it has read is told when a text box's name changes with
// the caption of the label that names it. Qt sends accessibility events only while a
// reader listens, so this runs with Qt's AT-SPI bridge on a bus of its own (at_spi.sh).
#include <gtest/gtest.h>

#include <QAccessible>
#include <algorithm>
#include <vector>

#include "runtime/core/host_seam.h"
#include "support/control_builders.h"
#include "support/qt/real_window.h"
#include "support/recording_game.h"

namespace {

const rt::ControlSpec kControls[] = {
    test_support::Label("Name:", 0, 0, 1400, 375),
    test_support::TextBox("named", 1500, 0, 1500, 375),
    test_support::Button("go", 0, 600, 1400, 375, 0),
};

const rt::WindowSpec kRenamingWindow = {
    .caption = "renaming", .width = 4500, .height = 1500, .controls = kControls};

using RenamingTest = test_support::RealWindowTest<test_support::RecordingGame<kRenamingWindow>>;

std::vector<QObject*> renamed;

void RecordRenames(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged)
        renamed.push_back(event->object());
}

TEST_F(RenamingTest, ReaderIsToldOfTheTextBoxsNewName) {
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, test_support::kPatienceMs))
        << "Qt's accessibility never came on";
    QAccessible::installUpdateHandler(RecordRenames);
    game.Then("go Click", [this] { game.window()["Name:"].SetCaption("Other name:"); });
    rt::HostSeam::RaiseClick(host, game.window()["go"].id());
    QAccessible::installUpdateHandler(nullptr);
    EXPECT_NE(std::find(renamed.begin(), renamed.end(), view("named")), renamed.end());
}

}  // namespace
