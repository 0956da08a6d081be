// The mole game's pictures for screens with two device pixels per logical
// pixel: each @2x picture is the 1x picture drawn again at twice the
// resolution, not an enlargement of it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

QImage Decode(const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << path.toStdString() << ": "
                                 << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_RGB32);
}

// `image` after a round trip through JPEG at `quality`, as the generator stores pictures.
QImage Reencoded(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
}

// Mean, over the aligned 2x2 blocks, of the spread between the lightest and the
// darkest grey in the block. A picture made by doubling every pixel has almost
// none, even after JPEG coding; one drawn at the full resolution has edges and
// grain inside the blocks.
double BlockSpread(const QImage& image) {
    double sum = 0;
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const int g[4] = {qGray(image.pixel(x, y)), qGray(image.pixel(x + 1, y)),
                              qGray(image.pixel(x, y + 1)), qGray(image.pixel(x + 1, y + 1))};
            const auto [lo, hi] = std::minmax_element(g, g + 4);
            sum += *hi - *lo;
            ++blocks;
        }
    }
    return sum / blocks;
}

// Mean difference per colour channel of two pictures of the same size, 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// Each 2x2 block averaged into one pixel.
QImage HalfSize(const QImage& image) {
    QImage half(image.width() / 2, image.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QRgb p :
                 {image.pixel(2 * x, 2 * y), image.pixel(2 * x + 1, 2 * y),
                  image.pixel(2 * x, 2 * y + 1), image.pixel(2 * x + 1, 2 * y + 1)}) {
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            half.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    }
    return half;
}

struct PicturePair {
    const char* name;
    int quality;  // the generator's JPEG quality for this picture
};

void PrintTo(const PicturePair& pair, std::ostream* os) {
    *os << pair.name;
}

class HiDpiPictureTest : public ::testing::TestWithParam<PicturePair> {
protected:
    void SetUp() override {
        const QString name = QString::fromLatin1(GetParam().name);
        one = Decode(QStringLiteral(":/%1.jpg").arg(name));
        two = Decode(QStringLiteral(":/%1@2x.jpg").arg(name));
        ASSERT_FALSE(one.isNull());
        ASSERT_EQ(two.size(), one.size() * 2);
    }

    QImage one, two;
};

TEST_P(HiDpiPictureTest, TwoXHasDetailThatAnEnlargementLacks) {
    const int quality = GetParam().quality;
    const QSize size = two.size();
    const double doubled = BlockSpread(
        Reencoded(one.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation), quality));
    const double smoothed = BlockSpread(
        Reencoded(one.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), quality));
    EXPECT_GT(BlockSpread(two), 1.5 * std::max(doubled, smoothed))
        << "doubled " << doubled << ", smoothed " << smoothed;
}

TEST_P(HiDpiPictureTest, TwoXAveragedDownLooksLikeTheOneX) {
    // JPEG noise and grain differ between the two; a different picture, here
    // the 1x one mirrored, differs far more.
    const double limit = 8.0;
    EXPECT_LT(MeanDifference(HalfSize(two), one), limit);
    EXPECT_GT(MeanDifference(one.mirrored(true, false), one), limit);
}

INSTANTIATE_TEST_SUITE_P(MolePictures, HiDpiPictureTest,
                         ::testing::Values(PicturePair{"lawn", 85}, PicturePair{"mole", 92},
                                           PicturePair{"king", 92}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
