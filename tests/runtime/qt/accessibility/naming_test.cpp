// A text box takes its accessible name from the label before it in the reading order,
// through Qt's own buddy of a label, and the name follows the label's caption when a
// handler changes it. A text box after anything but a label has no name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include "runtime/core/host_seam.h"
#include "support/control_builders.h"
#include "support/qt/real_window.h"
#include "support/recording_game.h"

namespace {

using test_support::Button;
using test_support::Label;
using test_support::TextBox;

// Two rows: a label and the box it names, a button and a box that nothing names.
const rt::ControlSpec kControls[] = {
    TextBox("named", 1500, 0, 1500, 375),
    Label("Name:", 0, 0, 1400, 375),
    Button("go", 0, 600, 1400, 375, 0),
    TextBox("unnamed", 1500, 600, 1500, 375),
};

const rt::WindowSpec kNamingWindow = {
    .caption = "naming", .width = 4500, .height = 1500, .controls = kControls};

using Game = test_support::RecordingGame<kNamingWindow>;

class NamingTest : public test_support::RealWindowTest<Game> {
protected:
    QString NameOf(std::string_view control) const {
        return QAccessible::queryAccessibleInterface(view(control))->text(QAccessible::Name);
    }
    // The label that the accessible of a control names as its label, or null.
    QObject* LabelOf(std::string_view control) const {
        const auto relations =
            QAccessible::queryAccessibleInterface(view(control))->relations(QAccessible::Label);
        return relations.size() == 1 ? relations.front().first->object() : nullptr;
    }
};

TEST_F(NamingTest, TextBoxIsNamedByTheLabelBeforeIt) {
    EXPECT_EQ(NameOf("named"), "Name:");
    EXPECT_EQ(LabelOf("named"), view("Name:"));
    EXPECT_EQ(NameOf("unnamed"), "");
    EXPECT_EQ(LabelOf("unnamed"), nullptr);
}

TEST_F(NamingTest, NameFollowsTheLabelsCaption) {
    game.Then("go Click", [this] { game.window()["Name:"].SetCaption("Other name:"); });
    rt::HostSeam::RaiseClick(host, game.window()["go"].id());
    EXPECT_EQ(NameOf("named"), "Other name:");
}

}  // namespace
