// The icon a program embeds: the .ico its windows show and the PNGs of every
// size. Built once for each program, against that program's resource library.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

namespace {

TEST(ProgramIconsTest, EveryIconDecodesAtItsSize) {
    const std::pair<QString, int> icons[] = {
        {QStringLiteral(":/app.ico"), 32},        {QStringLiteral(":/icons/16.png"), 16},
        {QStringLiteral(":/icons/32.png"), 32},   {QStringLiteral(":/icons/48.png"), 48},
        {QStringLiteral(":/icons/64.png"), 64},   {QStringLiteral(":/icons/128.png"), 128},
        {QStringLiteral(":/icons/256.png"), 256},
    };
    for (const auto& [path, size] : icons) {
        SCOPED_TRACE(path.toStdString());
        QImageReader reader(path);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(size, size));
        // Drawn on a transparent background.
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

}  // namespace
