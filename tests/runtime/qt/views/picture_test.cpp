// Pictures decoded only when drawn: the logical size comes from the art's header, the art
// decoded is the one for the device drawn on and only as much of it as the box shows, and
// a picture box that stays hidden decodes nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <ostream>
#include <string>

#include "pixels.h"
#include "runtime/qt/views/drawn_views.h"
#include "runtime/qt/views/form_surface.h"
#include "runtime/qt/views/picture.h"
#include "scaled_mole_window.h"

namespace hidpi_test {
namespace {

struct PictureCase {
    const char* name;
    QSize size;  // logical, the 1x art's
    QSize box;   // the box it is shown in, logical
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

const PictureCase kPictures[] = {
    {"lawn", QSize(700, 525), QSize(684, 420)},
    {"mole", QSize(50, 59), QSize(49, 57)},
    {"king", QSize(75, 88), QSize(73, 81)},
};

// `picture` drawn into a box of its case's size on a device of `ratio`.
QImage DrawnBox(rt::qt::Picture& picture, QSize box, qreal ratio) {
    QImage target((QSizeF(box) * ratio).toSize(), QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::black);
    QPainter painter(&target);
    picture.Draw(painter, QRect(QPoint(0, 0), box));
    return target;
}

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, SizeIsKnownWithoutDecoding) {
    const rt::qt::Picture picture(GetParam().name);
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), GetParam().size);
    EXPECT_EQ(picture.decoded_scale(), 0);
}

// Each step draws on a device of another ratio, so that the art is decoded afresh each
// time: the art for the ratio is the one held, and the box shows its top-left corner.
TEST_P(PictureTest, DrawsFromTheArtForEachRatioInTurn) {
    const PictureCase& c = GetParam();
    struct Step {
        qreal ratio;
        int scale;
        const char* art;
    };
    const Step steps[] = {{2, 2, "@2x.jpg"}, {1, 1, ".jpg"}, {2, 2, "@2x.jpg"}};
    rt::qt::Picture picture(c.name);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "at ratio " << step.ratio);
        const QImage drawn = Opaque(DrawnBox(picture, c.box, step.ratio));
        EXPECT_EQ(picture.decoded_scale(), step.scale);
        const QImage art = Art(QStringLiteral(":/%1%2").arg(c.name, step.art));
        EXPECT_LE(Compare(drawn, drawn.rect(), art).max, kSamePixel);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest, ::testing::ValuesIn(kPictures),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PictureWithoutArtTest, DecodesAndDrawsNothing) {
    rt::qt::Picture picture("no such picture");
    EXPECT_TRUE(picture.isNull());
    picture.Prepare(1, QSize(10, 10));
    EXPECT_EQ(picture.decoded_scale(), 0);
    const QImage drawn = DrawnBox(picture, QSize(10, 10), 1);
    EXPECT_EQ(drawn.pixel(5, 5), qRgb(0, 0, 0));
}

using HiddenPictureTest = MoleWindowTest;

const rt::qt::Picture& PictureOf(QWidget* view) {
    return static_cast<rt::qt::PictureView*>(view)->picture();
}

TEST_F(HiddenPictureTest, BoxesDecodeNothingUntilShown) {
    host.form()->grab();
    EXPECT_EQ(static_cast<rt::qt::FormSurface*>(host.client())->background().decoded_scale(), 2);
    for (const Box& box : kBoxes)
        EXPECT_EQ(PictureOf(host.view(box.name)).decoded_scale(), 0) << box.picture;

    Show(kBoxes[0]);
    host.form()->grab();
    EXPECT_EQ(PictureOf(host.view(kBoxes[0].name)).decoded_scale(), 2);
    EXPECT_EQ(PictureOf(host.view(kBoxes[1].name)).decoded_scale(), 0);
}

}  // namespace
}  // namespace hidpi_test
