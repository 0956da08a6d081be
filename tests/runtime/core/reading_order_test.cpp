// The order a reader walks a window in, and the labels that name text boxes.
#include "runtime/core/reading_order.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/control_builders.h"

namespace {

using namespace test_support;

// Created in an order unlike the screen's, as window data often is: the first row
// last, a column bottom-up, one text box with a button before it and one with nothing.
const rt::ControlSpec kControls[] = {
    Button("low", 0, 3000, 1000, 500, 3),
    Button("middle", 0, 2000, 1000, 500, 2),
    Timer("Tick", 100),
    TextBox("second box", 1000, 600, 2000, 500),
    Label("second label", 0, 600, 1000, 500),
    TextBox("lone box", 5000, 2000, 2000, 500),
    TextBox("first box", 1000, 0, 2000, 500),
    Label("first label", 0, 0, 1000, 500),
    Hidden(Label("hidden label", 6000, 3000, 1000, 500)),
    TextBox("after hidden", 7000, 3000, 1000, 500),
    TextBox("corner box", 0, 4000, 1000, 500),
};

const rt::WindowSpec kWindow = {
    .name = "Form1", .caption = "reading", .width = 10000, .height = 5000, .controls = kControls};

std::string NameOf(const rt::Window& window, std::optional<int> id) {
    return id ? std::string(window.control(*id).name()) : "<none>";
}

TEST(ReadingOrderTest, RunsTopToBottomThenLeftToRightAndLeavesOutTimers) {
    const rt::Window window(kWindow);
    std::vector<std::string> names;
    for (const int id : rt::ReadingOrder(window))
        names.emplace_back(window.control(id).name());
    EXPECT_EQ(names, (std::vector<std::string>{"first label", "first box", "second label",
                                               "second box", "middle", "lone box", "low",
                                               "hidden label", "after hidden", "corner box"}));
}

// Controls at one place, stacked as they often are (a label over a picture), and a row
// whose later controls were created first.
TEST(ReadingOrderTest, ControlsAtOnePlaceKeepTheirCreationOrder) {
    const rt::ControlSpec controls[] = {
        Label("right", 300, 0, 100, 100),      Label("over", 0, 0, 100, 100),
        Button("under", 0, 0, 100, 100, 0),    Label("middle", 150, 0, 100, 100),
        TextBox("also under", 0, 0, 100, 100),
    };
    const rt::WindowSpec spec = {
        .name = "Form1", .width = 400, .height = 400, .controls = controls};
    const rt::Window window(spec);
    std::vector<std::string> names;
    for (const int id : rt::ReadingOrder(window))
        names.emplace_back(window.control(id).name());
    EXPECT_EQ(names, (std::vector<std::string>{"over", "under", "also under", "middle", "right"}));
}

TEST(ReadingOrderTest, ATextBoxIsNamedByTheLabelJustBeforeIt) {
    const rt::Window window(kWindow);
    const struct {
        const char* control;
        const char* label;
    } cases[] = {
        {"first box", "first label"},
        {"second box", "second label"},
        {"lone box", "<none>"},  // a button comes before it
        // A hidden label still names the box after it: it can be shown at any time,
        // and the name must not change with it.
        {"after hidden", "hidden label"},
        {"corner box", "<none>"},   // a text box comes before it
        {"first label", "<none>"},  // only text boxes take a label's name
        {"middle", "<none>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameOf(window, rt::NamingLabel(window, window[c.control].id())), c.label)
            << c.control;
    }
}

TEST(ReadingOrderTest, ATextBoxFirstInTheOrderHasNoLabel) {
    const rt::ControlSpec controls[] = {TextBox("box", 0, 0, 100, 100),
                                        Label("label", 200, 0, 100, 100)};
    const rt::WindowSpec spec = {
        .name = "Form1", .width = 400, .height = 400, .controls = controls};
    const rt::Window window(spec);
    EXPECT_EQ(rt::NamingLabel(window, window["box"].id()), std::nullopt);
}

}  // namespace
