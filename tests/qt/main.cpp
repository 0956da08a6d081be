// Runs the widget tests on Qt's offscreen platform, which needs no display.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Set here rather than in the test's environment, so the listing run that test
    // discovery makes gets it too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
