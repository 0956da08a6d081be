// The icon a program embeds: the .ico its windows show and the PNGs of every
// size. Built once for each program, against that program's resource library.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <vector>

namespace {

// Drawn on a transparent background.
void ExpectIcon(QImageReader& reader, int size) {
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

TEST(ProgramIconsTest, EveryPngDecodesAtItsSize) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size));
        ExpectIcon(reader, size);
    }
}

// Windows' small and large icons at 100 % to 200 %, and Explorer's largest views.
TEST(ProgramIconsTest, IcoHoldsEveryWindowsSize) {
    const std::vector<int> sizes = {16, 20, 24, 32, 40, 48, 64, 256};
    QImageReader reader(QStringLiteral(":/app.ico"));
    ASSERT_EQ(reader.imageCount(), int(sizes.size()));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(sizes[i]);
        ASSERT_TRUE(reader.jumpToImage(int(i)));
        ExpectIcon(reader, sizes[i]);
    }
}

}  // namespace
