// Writes, as JSON on its standard output, what the page's scripts and style take from the
// C++ at build time, so that they hold no copy of it: the numbers of the enums that cross
// the bridge, the threshold of the 2x art, the names of the keys that answer a message
// box, the Song face's names, the opening of the fatal error's text, and the names of the
// page's calls. make_page.py puts it into the page as GameConstants.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "drawing_calls.h"
#include "runtime/core/control_spec.h"
#include "runtime/core/host_texts.h"
#include "runtime/core/input.h"
#include "runtime/core/key_rule.h"
#include "runtime/core/units.h"

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

template <typename List>
std::string ArrayOf(const List& names) {
    std::string array = "[";
    for (const std::string_view name : names)
        array += (array.size() > 1 ? ", " : "") + Quoted(name);
    return array + "]";
}

template <typename Enum>
std::string Member(std::string_view name, Enum value, bool last = false) {
    return Quoted(name) + ": " + std::to_string(static_cast<int>(value)) + (last ? "" : ", ");
}

// The UI Events names of the keys that may answer a box. Which of them do is the core's
// rule (AnswersMessageBox over NamedKeyCode); each of the box's keys must have a name.
constexpr std::string_view kBoxKeyCandidates[] = {"Enter", " ", "Spacebar", "Escape", "Esc", "Tab"};

std::string MessageBoxKeyNames() {
    std::string array = "[";
    for (const int key : rt::kMessageBoxKeys) {
        bool named = false;
        for (const std::string_view name : kBoxKeyCandidates) {
            if (rt::NamedKeyCode(name) == key) {
                array += (array.size() > 1 ? ", " : "") + Quoted(name);
                named = true;
            }
        }
        if (!named) {
            std::fprintf(stderr, "no key name for the box's key %d\n", key);
            std::exit(1);
        }
    }
    return array + "]";
}

// The 2x art shows above this ratio: the core's rule is a threshold, checked here.
double DoubleArtAbove() {
    constexpr double kThreshold = 1;
    if (rt::ShowsDoubleArt(kThreshold) || !rt::ShowsDoubleArt(std::nextafter(kThreshold, 2.0)) ||
        rt::ShowsDoubleArt(0.5)) {
        std::fprintf(stderr, "the choice of 2x art is no longer a threshold at %g\n", kThreshold);
        std::exit(1);
    }
    return kThreshold;
}

}  // namespace

int main() {
    using rt::ControlKind;
    using rt::InputResult;
    using rt::ShapeKind;
    std::string json = "{\n";
    json += "  \"inputResult\": {" + Member("Dropped", InputResult::Dropped) +
            Member("Taken", InputResult::Taken) + Member("Passed", InputResult::Passed, true) +
            "},\n";
    json += "  \"controlKind\": {" + Member("OptionButton", ControlKind::OptionButton) +
            Member("CommandButton", ControlKind::CommandButton) +
            Member("TextBox", ControlKind::TextBox) + Member("Label", ControlKind::Label) +
            Member("PictureBox", ControlKind::PictureBox) +
            Member("Shape", ControlKind::Shape, true) + "},\n";
    json += "  \"shapeKind\": {" + Member("Rectangle", ShapeKind::Rectangle) +
            Member("Circle", ShapeKind::Circle, true) + "},\n";
    char threshold[32];
    std::snprintf(threshold, sizeof threshold, "%g", DoubleArtAbove());
    json += "  \"doubleArtAbove\": " + std::string(threshold) + ",\n";
    json += "  \"messageBoxKeys\": " + MessageBoxKeyNames() + ",\n";
    json += "  \"songFaces\": " + ArrayOf(rt::kSongFaces) + ",\n";
    json += "  \"fatalErrorText\": " + Quoted(rt::FatalErrorText("")) + ",\n";
    json += "  \"drawingCalls\": " + ArrayOf(rt::web::kDrawingCallNames) + ",\n";
    json += "  \"otherPageCalls\": " + ArrayOf(rt::web::kOtherPageCalls) + "\n";
    json += "}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
