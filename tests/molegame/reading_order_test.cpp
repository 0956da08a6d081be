// What a screen reader meets in Kestrafel's window, and in which order.
#include "runtime/core/reading_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "molegame/mole_window.h"

namespace {

TEST(MoleReadingOrderTest, TheBoxesAreNamedByTheirLabels) {
    // The window is built from its table alone, with no host and no game, so the result depends
    // only on the controls' data.
    const rt::Window window(molegame::kMoleWindow);
    for (const auto& [box, label] : {std::pair{"xianshicishu", "Score："}, {"TimeBox", "Time："}}) {
        const auto named_by = rt::NamingLabel(window, window[box].id());
        // The result may be empty when no label names the box, and it is dereferenced on the next
        // line.
        ASSERT_TRUE(named_by) << box;
        EXPECT_EQ(window.control(*named_by).Caption(), label) << box;
    }
}

TEST(MoleReadingOrderTest, FollowsTheScreen) {
    const rt::Window window(molegame::kMoleWindow);
    std::vector<std::string> names;
    for (const int id : rt::ReadingOrder(window))
        names.emplace_back(window.control(id).name());
    // Controls that are hidden when the game opens, such as Label3 and dishuking, keep their place
    // in the order. It is not the stacking order: the routing test lists the same names front to
    // back quite differently.
    EXPECT_EQ(names, (std::vector<std::string>{"Label1", "xianshicishu", "Label3", "showkinghp",
                                               "Label2", "TimeBox", "dishutupian", "start", "easy",
                                               "normal", "dishuking", "hard", "lunatic"}));
}

}  // namespace
