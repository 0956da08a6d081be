// The high-DPI tests run on Qt's offscreen platform with every window scaled by 2, on
// screens whose device pixel ratios come out at 2, 1.25, 1.5 and 1: each screen's own
// ratio is multiplied by the scale factor. The first screen is the primary one, where
// windows open.
#include "support/qt/test_platform.h"

namespace {

const test_support::OffscreenScreens kScreens{R"({"screens": [
    {"name": "ratio2", "x": 0, "y": 0, "width": 4000, "height": 2000, "dpr": 1.0},
    {"name": "ratio1.25", "x": 4000, "y": 0, "width": 4000, "height": 2000, "dpr": 0.625},
    {"name": "ratio1.5", "x": 8000, "y": 0, "width": 4000, "height": 2000, "dpr": 0.75},
    {"name": "ratio1", "x": 12000, "y": 0, "width": 4000, "height": 2000, "dpr": 0.5}
]})",
                                              "2"};

}  // namespace
