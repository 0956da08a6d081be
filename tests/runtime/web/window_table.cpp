// Prints the designed controls of both games' windows as JSON, for the page tests to
// check the elements of each page against: {"kestrafel": {"width": ..., "controls":
// [{"name", "kind", "left", "top", "width", "height", "visible"}, ...], "frontToBack":
// [names, as the window stacks its controls]}, "bindolay": ...}.
#include <cstdio>
#include <string_view>

#include "ballgame/ball_window.h"
#include "molegame/mole_window.h"
#include "runtime/core/window.h"

namespace {

void PrintWindow(std::string_view program, const rt::WindowSpec& window, bool last) {
    std::printf("\"%.*s\": {\"width\": %g, \"height\": %g, \"controls\": [",
                static_cast<int>(program.size()), program.data(), window.width, window.height);
    const char* separator = "";
    for (const rt::ControlSpec& c : window.controls) {
        if (c.kind == rt::ControlKind::Timer)
            continue;
        std::printf(
            "%s{\"name\": \"%.*s\", \"kind\": %d, \"left\": %g, \"top\": %g, \"width\": %g, "
            "\"height\": %g, \"visible\": %s}",
            separator, static_cast<int>(c.name.size()), c.name.data(), static_cast<int>(c.kind),
            c.left, c.top, c.width, c.height, c.visible ? "true" : "false");
        separator = ", ";
    }
    std::printf("], \"frontToBack\": [");
    const rt::Window shown(window);
    separator = "";
    for (const int id : shown.FrontToBack()) {
        const std::string_view name = shown.control(id).name();
        std::printf("%s\"%.*s\"", separator, static_cast<int>(name.size()), name.data());
        separator = ", ";
    }
    std::printf("]}%s", last ? "" : ", ");
}

}  // namespace

int main() {
    std::printf("{");
    PrintWindow("kestrafel", molegame::kMoleWindow, false);
    PrintWindow("bindolay", ballgame::kBallWindow, true);
    std::printf("}\n");
    return 0;
}
