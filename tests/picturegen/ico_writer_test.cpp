// Icon files written by the generator, read back by Qt's ICO plugin and by walking the
// file's own directory.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/picturegen/ico_writer.h"
#include "tools/picturegen/icon.h"

namespace {

// A pattern that differs between neighbouring columns and rows and has no symmetry, with
// wholly transparent, half transparent and opaque pixels, so that swapped channels,
// premultiplied colours, flipped rows or a misplaced mask show.
QImage Pattern(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int alpha = (5 * x + 3 * y) % 11 == 0 ? 0 : (x + 2 * y) % 3 == 0 ? 96 : 255;
            image.setPixel(x, y,
                           qRgba((7 * x + 13 * y) % 256, (x * y) % 256, (31 * x) % 256, alpha));
        }
    }
    return image;
}

// What a reader of the file should see of an image: its colours premultiplied by their
// alpha, which Qt's reader does, so every wholly transparent pixel is the same.
QImage Seen(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Reads the low byte first. The cast to uint8_t keeps bytes from 0x80 up from being sign-extended;
// 28 01 in hex reads as 0x0128, or 296. The caller must know that both bytes are inside the file.
unsigned U16(const QByteArray& file, std::uint32_t at) {
    return unsigned(std::uint8_t(file[at])) | unsigned(std::uint8_t(file[at + 1])) << 8;
}

// The upper half is widened before the shift, so the result is put together in 32 unsigned bits.
std::uint32_t U32(const QByteArray& file, std::uint32_t at) {
    return U16(file, at) | std::uint32_t(U16(file, at + 2)) << 16;
}

// One entry of the icon directory.
struct Entry {
    int width, height, colour_count, planes, bit_count;
    std::uint32_t bytes, offset;
};

std::vector<Entry> ReadDirectory(const QByteArray& file) {
    std::vector<Entry> entries;
    for (std::uint32_t i = 0; i < U16(file, 4); ++i) {
        const std::uint32_t at = 6 + 16 * i;
        entries.push_back({std::uint8_t(file[at]), std::uint8_t(file[at + 1]),
                           std::uint8_t(file[at + 2]), int(U16(file, at + 4)),
                           int(U16(file, at + 6)), U32(file, at + 8), U32(file, at + 12)});
    }
    return entries;
}

struct IcoCase {
    std::string name;
    std::vector<QImage> images;
};

// Found by GoogleTest through the argument's namespace; failures then show the case name instead
// of the struct's bytes.
void PrintTo(const IcoCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<IcoCase> Cases() {
    std::vector<QImage> program_icon;
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256})
        program_icon.push_back(picturegen::MakeIcon(size));
    return {
        {"Bitmap", {Pattern(16)}},
        // Masks of 5 and of 40 pixels need their rows padded to 4 bytes.
        {"MaskRowsThatNeedPadding", {Pattern(5), Pattern(40)}},
        {"PngAt256", {Pattern(256)}},
        {"ProgramIcon", program_icon},
    };
}

class IcoRoundTripTest : public ::testing::TestWithParam<IcoCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("icons/app.ico"));
        ASSERT_TRUE(picturegen::WriteIco(path, GetParam().images));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }

    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
};

TEST_P(IcoRoundTripTest, QtReadsEveryImageWithItsPixels) {
    const std::vector<QImage>& images = GetParam().images;
    QImageReader reader(path, "ico");
    ASSERT_EQ(reader.imageCount(), int(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        ASSERT_TRUE(reader.jumpToImage(int(i)));
        const QImage read = Seen(reader.read());
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        const QImage drawn = Seen(images[i]);
        ASSERT_EQ(read.size(), drawn.size());
        int wrong = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb actual = read.pixel(x, y), expected = drawn.pixel(x, y);
                if (actual != expected && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual
                                  << ", not " << expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(IcoRoundTripTest, DirectoryGivesEachImagesSizeDepthPlaceAndMask) {
    const std::vector<QImage>& images = GetParam().images;
    ASSERT_GE(bytes.size(), 6);
    EXPECT_EQ(U16(bytes, 0), 0u);  // reserved
    EXPECT_EQ(U16(bytes, 2), 1u);  // an icon, not a cursor
    ASSERT_EQ(U16(bytes, 4), images.size());
    ASSERT_GE(bytes.size(), qsizetype(6 + 16 * images.size()));

    const std::vector<Entry> entries = ReadDirectory(bytes);
    // The images follow the directory one after another, up to the end of the file.
    std::uint32_t next = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const Entry& e = entries[i];
        const QImage image = images[i].convertToFormat(QImage::Format_ARGB32);
        const int n = image.width();
        EXPECT_EQ(e.width, n % 256);  // 0 for 256
        EXPECT_EQ(e.height, n % 256);
        EXPECT_EQ(e.colour_count, 0);
        EXPECT_EQ(e.planes, 1);
        EXPECT_EQ(e.bit_count, 32);
        EXPECT_EQ(e.offset, next);
        next = e.offset + e.bytes;
        ASSERT_LE(next, std::uint32_t(bytes.size()));
        const QByteArray data = bytes.mid(e.offset, e.bytes);
        if (n == 256) {
            EXPECT_TRUE(data.startsWith("\x89PNG\r\n\x1a\n"));
            continue;
        }
        // The bitmap header counts the colour image and the mask in its height.
        ASSERT_GE(data.size(), 40);
        EXPECT_EQ(U32(data, 0), 40u);
        EXPECT_EQ(U32(data, 4), std::uint32_t(n));
        EXPECT_EQ(U32(data, 8), std::uint32_t(2 * n));
        EXPECT_EQ(U16(data, 14), 32u);
        // After the pixels, the mask covers exactly the wholly transparent ones: readers
        // that take no alpha draw by it.
        const std::uint32_t mask = 40 + 4 * n * n, stride = (n + 31) / 32 * 4;
        ASSERT_EQ(std::uint32_t(data.size()), mask + stride * n);
        int wrong = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const std::uint8_t byte = data[mask + (n - 1 - y) * stride + x / 8];
                const bool masked = byte & (0x80 >> (x % 8));
                if (masked != (qAlpha(image.pixel(x, y)) == 0) && wrong++ < 5)
                    ADD_FAILURE() << "mask at " << x << "," << y << " is " << masked;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(next, std::uint32_t(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Icons, IcoRoundTripTest, ::testing::ValuesIn(Cases()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
