// The main of every test program that opens real windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>
#include <memory>

#include "runtime/qt/window_system/platform_choice.h"
#include "test_platform.h"

namespace test_support {

namespace {

const char* screens_json = nullptr;
const char* screens_scale = nullptr;

void ChoosePlatform(std::unique_ptr<QTemporaryFile>& screens) {
    if (!qEnvironmentVariableIsEmpty("X_SESSION")) {
        // The session's own X server, whatever the environment asks of Qt otherwise.
        qputenv("QT_QPA_PLATFORM", "xcb");
        return;
    }
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        rt::qt::ChoosePlatform();  // as the programs do
        return;
    }
    QByteArray platform = "offscreen";
    if (screens_json) {
        // The offscreen platform reads its screens from a file.
        screens = std::make_unique<QTemporaryFile>();
        if (screens->open()) {
            screens->write(screens_json);
            screens->close();
            platform += ":configfile=" + screens->fileName().toLocal8Bit();
        }
        qputenv("QT_SCALE_FACTOR", screens_scale);
    }
    qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace

OffscreenScreens::OffscreenScreens(const char* json, const char* scale_factor) {
    screens_json = json;
    screens_scale = scale_factor;
}

}  // namespace test_support

int main(int argc, char** argv) {
    std::unique_ptr<QTemporaryFile> screens;
    test_support::ChoosePlatform(screens);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
