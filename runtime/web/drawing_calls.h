// The calls with which the program draws its window in the page, in one list. The bridge
// (page_bridge.cpp) makes each of them by its place here; the recording of the window's
// opening (record_opening.js) and the page's replay of it (page/window_drawing.js) take
// their names from the list that page_constants.cpp writes out of this one at build time,
// and the recording fails the build when the page cannot draw one of them.
#pragma once

#include <array>
#include <string_view>

namespace rt::web {

enum class DrawingCall { BeginWindow, AddControl, Update, Focus, ShowWindow, Count };

// The name of each call in the page, by DrawingCall.
inline constexpr std::array<std::string_view, static_cast<int>(DrawingCall::Count)>
    kDrawingCallNames = {"beginWindow", "addControl", "update", "focus", "showWindow"};

// The page's calls that do not draw: the recording leaves them out, and fails the build on
// a call that is in neither list.
inline constexpr std::array<std::string_view, 6> kOtherPageCalls = {
    "ratio", "wakeAt", "showMessageBox", "waitMessageBox", "closeMessageBox", "showFatal",
};

}  // namespace rt::web
