// The window at scale 2: it keeps its logical size, the lawn comes from the 2x art, and
// the picture boxes clip their 2x art to the box in logical pixels.
#include <gtest/gtest.h>

#include <string>

#include "pixels.h"
#include "scaled_mole_window.h"

namespace hidpi_test {
namespace {

// The 1x art doubled fills every aligned 2x2 block with one colour (measured: 100 % of
// the bare lawn). The 2x art has grain at the full resolution: measured 0.00 % below the
// level buttons and 0.29 % right of them. A window drawn half from doubled art still
// goes over this.
constexpr double kMostUniformBlocks = 0.10;

using ScaleTwoTest = MoleWindowTest;

TEST_F(ScaleTwoTest, WindowKeepsItsLogicalSize) {
    EXPECT_EQ(host.client()->size(), QSize(684, 420));
    const QPixmap grab = host.form()->grab();
    EXPECT_EQ(grab.devicePixelRatio(), 2.0);
    EXPECT_EQ(grab.size(), QSize(1368, 840));
}

TEST_F(ScaleTwoTest, LawnIsThe2xArtPixelForPixel) {
    const QImage window = hidpi_test::Grab(host.form());
    const QImage lawn = Art(QStringLiteral(":/lawn@2x.jpg"));
    ASSERT_EQ(lawn.size(), QSize(1400, 1050));
    for (const QRect& bare : kBareLawn) {
        const QRect area = DeviceRect(bare, 2);
        SCOPED_TRACE(testing::Message()
                     << "device pixels from " << area.left() << "," << area.top());
        EXPECT_LT(UniformBlocks(window, area), kMostUniformBlocks);
        EXPECT_LE(Compare(window, area, lawn).max, kSamePixel);
    }
}

class PictureBoxTest : public MoleWindowTest, public ::testing::WithParamInterface<Box> {};

TEST_P(PictureBoxTest, ShowsTheTopLeftOfThe2xArtInItsLogicalBox) {
    const Box& box = GetParam();
    Show(box);
    const QImage window = hidpi_test::Grab(host.form());
    const QImage art = Art(QStringLiteral(":/%1@2x.jpg").arg(box.picture));
    const QImage lawn = Art(QStringLiteral(":/lawn@2x.jpg"));
    const QRect shown = DeviceRect(box.place, 2);
    ASSERT_EQ(shown.size(), box.place.size() * 2);
    // The box is smaller than the picture's logical size, so some of the art is cut.
    ASSERT_LT(shown.width(), art.width());
    ASSERT_LT(shown.height(), art.height());

    EXPECT_LE(Compare(window, shown, art, {0, 0}).max, kSamePixel);
    // Lawn left of and above the box, and where the art's last columns and rows would
    // lie beyond its right and bottom edge.
    const QRect around[] = {
        QRect(shown.left() - 2, shown.top(), 2, shown.height()),
        QRect(shown.left(), shown.top() - 2, shown.width(), 2),
        QRect(shown.right() + 1, shown.top(), art.width() - shown.width(), shown.height()),
        QRect(shown.left(), shown.bottom() + 1, art.width(), art.height() - shown.height()),
    };
    for (const QRect& area : around) {
        SCOPED_TRACE(testing::Message() << area.width() << "x" << area.height() << " from "
                                        << area.left() << "," << area.top());
        EXPECT_LE(Compare(window, area, lawn).max, kSamePixel);
    }
    // The cut art is no lawn, so showing it would have failed the above.
    for (const QRect& cut : {around[2], around[3]}) {
        EXPECT_GT(Compare(art, cut.translated(-shown.topLeft()), lawn, cut.topLeft()).max,
                  4 * kSamePixel);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureBoxTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& test) { return std::string(test.param.picture); });

}  // namespace
}  // namespace hidpi_test
