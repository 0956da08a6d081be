// Runs the high-DPI tests on Qt's offscreen platform, every window scaled by 2, with
// further screens whose device pixel ratios come out at 1.25, 1.5 and 1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

int main(int argc, char** argv) {
    // The offscreen platform reads its screens from a file. Each screen's own ratio is
    // multiplied by the scale factor of 2; the first screen is the primary one, where
    // windows open.
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [
        {"name": "ratio2", "x": 0, "y": 0, "width": 4000, "height": 2000, "dpr": 1.0},
        {"name": "ratio1.25", "x": 4000, "y": 0, "width": 4000, "height": 2000, "dpr": 0.625},
        {"name": "ratio1.5", "x": 8000, "y": 0, "width": 4000, "height": 2000, "dpr": 0.75},
        {"name": "ratio1", "x": 12000, "y": 0, "width": 4000, "height": 2000, "dpr": 0.5}
    ]})");
    screens.close();
    // Set here rather than in the test's environment, so the listing run that test
    // discovery makes gets them too.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
