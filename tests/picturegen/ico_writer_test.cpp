// Icon files written by the generator, read back by Qt's ICO plugin and by
// walking the file's own directory.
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
#include "tools/picturegen/icon_bitmap.h"

namespace {

using picturegen::IconBitmap;

// A pattern that differs between neighbouring columns and rows and has no
// symmetry, so swapped nibbles or bits, flipped rows or a misplaced mask show.
IconBitmap Pattern(int size, int bits_per_pixel) {
    IconBitmap bmp;
    bmp.size = size;
    bmp.bits_per_pixel = bits_per_pixel;
    // Any depth other than 4 gets the two-colour palette, so 4 and 1 are the depths to pass.
    if (bits_per_pixel == 4)
        bmp.palette.assign(picturegen::kVgaPalette.begin(), picturegen::kVgaPalette.end());
    else
        bmp.palette = {0xFF000000, 0xFFFFFFFF};
    const int colours = int(bmp.palette.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel (1,2) gives 5 + 6 = 11 and is transparent; (1,1) gives 8 and is opaque.
            const bool clear = (5 * x + 3 * y) % 11 == 0;
            bmp.transparent.push_back(clear);
            // Both lists grow row by row from the top, so pixel (x,y) is at y * size + x. With 16
            // colours, (1,1) gets (7 + 13 + 1) % 16 = 5.
            bmp.index.push_back(std::uint8_t(clear ? 0 : (7 * x + 13 * y + x * y) % colours));
        }
    }
    return bmp;
}

// One entry of the icon directory, and the header its image data starts with.
struct Entry {
    int width, height, colour_count, planes, bit_count;
    std::uint32_t bytes, offset;
    std::uint32_t header_size, header_width, header_height, header_bit_count;
};

// Reads the low byte first. The cast to uint8_t keeps bytes from 0x80 up from being sign-extended;
// 28 01 in hex reads as 0x0128, or 296. The caller must know that both bytes are inside the file.
unsigned U16(const QByteArray& file, std::uint32_t at) {
    return unsigned(std::uint8_t(file[at])) | unsigned(std::uint8_t(file[at + 1])) << 8;
}

// The upper half is widened before the shift, so the result is put together in 32 unsigned bits.
std::uint32_t U32(const QByteArray& file, std::uint32_t at) {
    return U16(file, at) | std::uint32_t(U16(file, at + 2)) << 16;
}

std::vector<Entry> ReadDirectory(const QByteArray& file) {
    std::vector<Entry> entries;
    for (std::uint32_t i = 0; i < U16(file, 4); ++i) {
        // Entries of 16 bytes follow a 6-byte header, so the second one starts at 22. The caller
        // checks that the file is long enough for all of them.
        const std::uint32_t at = 6 + 16 * i;
        // Zeroed, so an entry whose bitmap header is not read below keeps header_size 0 and fails
        // the comparison with 40.
        Entry e{};
        // Width and height take one byte each and are used as stored; the format's 0 for 256 is
        // not translated, which suffices for the sizes tested here.
        e.width = std::uint8_t(file[at]);
        e.height = std::uint8_t(file[at + 1]);
        e.colour_count = std::uint8_t(file[at + 2]);
        e.planes = int(U16(file, at + 4));
        e.bit_count = int(U16(file, at + 6));
        e.bytes = U32(file, at + 8);
        e.offset = U32(file, at + 12);
        if (e.offset + 40 <= std::uint32_t(file.size())) {
            e.header_size = U32(file, e.offset);
            e.header_width = U32(file, e.offset + 4);
            e.header_height = U32(file, e.offset + 8);
            e.header_bit_count = U16(file, e.offset + 14);
        }
        entries.push_back(e);
    }
    return entries;
}

// The name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct IcoCase {
    std::string name;
    std::vector<IconBitmap> images;
};

// Found by GoogleTest through the argument's namespace; failures then show the case name instead
// of the struct's bytes.
void PrintTo(const IcoCase& c, std::ostream* os) {
    *os << c.name;
}

// The cases with several images exercise the offsets after the first one, and mix sizes and depths
// within one file.
std::vector<IcoCase> Cases() {
    using picturegen::MakeIcon;
    return {
        {"FourBitImage", {Pattern(16, 4)}},
        {"OneBitImage", {Pattern(32, 1)}},
        // 5 pixels of 4 bits and 9 of 1 bit both need rows padded to 4 bytes.
        {"RowsThatNeedPadding", {Pattern(5, 4), Pattern(9, 1)}},
        {"ProgramIcon",
         {picturegen::ToVga(MakeIcon(32, true)), picturegen::ToMonochrome(MakeIcon(32, true)),
          picturegen::ToVga(MakeIcon(16, true))}},
    };
}

// Writes the case's images to a new file for each test, which then reads that file in its own way.
class IcoRoundTripTest : public ::testing::TestWithParam<IcoCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The temporary directory starts out empty, so the writer has to create the icons folder
        // itself.
        path = dir.filePath(QStringLiteral("icons/app.ico"));
        ASSERT_TRUE(picturegen::WriteIco(path, GetParam().images));
    }

    QTemporaryDir dir;
    QString path;
};

TEST_P(IcoRoundTripTest, QtReadsEveryImageWithItsPixels) {
    const std::vector<IconBitmap>& images = GetParam().images;
    QImageReader reader(path, "ico");
    ASSERT_EQ(reader.imageCount(), int(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        ASSERT_TRUE(reader.jumpToImage(int(i)));
        // This format is not premultiplied, so opaque pixels can be compared exactly with the
        // 0xAARRGGBB palette entries.
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        const IconBitmap& bmp = images[i];
        ASSERT_EQ(read.size(), QSize(bmp.size, bmp.size));
        int wrong = 0;
        for (int y = 0; y < bmp.size; ++y) {
            for (int x = 0; x < bmp.size; ++x) {
                const std::size_t k = std::size_t(y * bmp.size + x);
                const QRgb actual = read.pixel(x, y);
                // Only alpha counts for a transparent pixel; an opaque one must match in colour
                // and alpha.
                const bool ok =
                    bmp.transparent[k] ? qAlpha(actual) == 0 : actual == bmp.palette[bmp.index[k]];
                // The increment runs for every wrong pixel but only the first five are printed, so
                // a hundred errors give five messages and a total of 100.
                if (!ok && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(IcoRoundTripTest, DirectoryGivesEachImagesSizeDepthAndPlace) {
    const std::vector<IconBitmap>& images = GetParam().images;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The length is asserted before each group of reads because U16 and U32 do not check it.
    ASSERT_GE(bytes.size(), 6);
    EXPECT_EQ(U16(bytes, 0), 0u);  // reserved
    EXPECT_EQ(U16(bytes, 2), 1u);  // an icon, not a cursor
    ASSERT_EQ(U16(bytes, 4), images.size());
    ASSERT_GE(bytes.size(), qsizetype(6 + 16 * images.size()));

    // The count was asserted equal to images.size(), so indexing the entries by image below stays
    // in range.
    const std::vector<Entry> entries = ReadDirectory(bytes);
    // The images follow the directory one after another, up to the end of the file.
    std::uint32_t next = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const Entry& e = entries[i];
        const IconBitmap& bmp = images[i];
        EXPECT_EQ(e.width, bmp.size);
        EXPECT_EQ(e.height, bmp.size);
        EXPECT_EQ(e.colour_count, 1 << bmp.bits_per_pixel);
        EXPECT_EQ(e.planes, 1);
        EXPECT_EQ(e.bit_count, bmp.bits_per_pixel);
        EXPECT_EQ(e.offset, next);
        // A lone 16-pixel image of 4 bits starts at 22 and takes 40 bytes of header, 64 of
        // palette, 128 of colour and 64 of mask, so next becomes 318.
        next = e.offset + e.bytes;
        // The bitmap header counts the colour image and the mask in its height.
        EXPECT_EQ(e.header_size, 40u);
        EXPECT_EQ(e.header_width, std::uint32_t(bmp.size));
        EXPECT_EQ(e.header_height, std::uint32_t(2 * bmp.size));
        EXPECT_EQ(e.header_bit_count, std::uint32_t(bmp.bits_per_pixel));
    }
    // Fails if bytes trail the last image or the file ends before it does.
    EXPECT_EQ(next, std::uint32_t(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Icons, IcoRoundTripTest, ::testing::ValuesIn(Cases()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
