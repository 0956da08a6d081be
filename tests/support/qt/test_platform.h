// The window-system platform of a test program that opens real windows, chosen by the
// one test main (qt_test_main.cpp) before the application exists, so that the listing
// run of test discovery gets it too.
#pragma once

namespace test_support {

// Qt's offscreen platform, unless the program runs inside a private session: the X11
// platform under x_session.sh, the program's own choice in a Wayland session. A test
// program may give the offscreen platform screens of its own and a scale factor, from a
// static initialiser: `const OffscreenScreens kScreens{R"({"screens": [...]})", "2"};`.
struct OffscreenScreens {
    OffscreenScreens(const char* json, const char* scale_factor);
};

}  // namespace test_support
