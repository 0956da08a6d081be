// The window's icon offers every size the program carries, each from the art drawn for
// that size, and at scale 2 a logical size gets the art of twice that size. Each size
// is drawn on its own: any other size scaled to it differs by 5 to 40 per channel on
// average, so an icon scaled from another size fails the comparison.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <ostream>
#include <string>

#include "scaled_mole_window.h"

namespace hidpi_test {
namespace {

QImage Premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage IconArt(int size) {
    return Premultiplied(QImage(QStringLiteral(":/icons/%1.png").arg(size)));
}

using IconTest = MoleWindowTest;

TEST_F(IconTest, OffersEverySize) {
    const QList<QSize> sizes = host.form()->windowIcon().availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

// At ratio 2, the application's own here, a logical size gets the art of twice as many
// pixels.
struct IconCase {
    int size;  // logical pixels
    qreal ratio;
    int art;  // the icon drawn for this many pixels
};

void PrintTo(const IconCase& c, std::ostream* os) {
    *os << c.size << " at " << c.ratio;
}

class IconSizeTest : public MoleWindowTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconSizeTest, ComesFromTheArtOfItsDeviceSize) {
    const IconCase& c = GetParam();
    const QPixmap pixmap = host.form()->windowIcon().pixmap(QSize(c.size, c.size), c.ratio);
    ASSERT_EQ(pixmap.size(), QSize(c.art, c.art));
    EXPECT_EQ(pixmap.devicePixelRatio(), c.ratio);
    const QImage art = IconArt(c.art);
    ASSERT_EQ(art.size(), QSize(c.art, c.art));
    EXPECT_TRUE(Premultiplied(pixmap.toImage()) == art) << "not the art drawn for " << c.art;
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSizeTest,
                         ::testing::Values(IconCase{16, 1, 16}, IconCase{32, 1, 32},
                                           IconCase{48, 1, 48}, IconCase{64, 1, 64},
                                           IconCase{128, 1, 128}, IconCase{256, 1, 256},
                                           IconCase{16, 2, 32}, IconCase{32, 2, 64},
                                           IconCase{64, 2, 128}, IconCase{128, 2, 256}),
                         [](const auto& test) {
                             return std::to_string(test.param.size) + "_at_" +
                                    std::to_string(test.param.art / test.param.size) + "x";
                         });

}  // namespace
}  // namespace hidpi_test
