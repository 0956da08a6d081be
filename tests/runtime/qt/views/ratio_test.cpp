// The window on screens of other device pixel ratios: the pictures come from the 1x art
// up to ratio 1, else from the 2x art, scaled down smoothly below ratio 2, and the boxes
// cover their logical size times the ratio.
//
// The window is moved to a screen of that ratio and grabbed, so that the views paint on
// a device of that ratio as they do on such a screen. QWidget::render() into a pixmap of
// another ratio would not show it: while a widget paints, its painter's device() is the
// widget, whose ratio is its screen's, whatever the pixmap's.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "pixels.h"
#include "scaled_mole_window.h"

namespace hidpi_test {
namespace {

// What a picture can be drawn from on a device of a given ratio.
enum class Source { kOneX, kTwoX, kTwoXUnsmoothed };

const Source kSources[] = {Source::kOneX, Source::kTwoX, Source::kTwoXUnsmoothed};

const char* Describe(Source source) {
    switch (source) {
        case Source::kOneX:
            return "the 1x art";
        case Source::kTwoX:
            return "the 2x art, smoothly";
        case Source::kTwoXUnsmoothed:
            return "the 2x art, unsmoothed";
    }
    return "";
}

// A picture as drawn from `source` at `ratio`, from its top-left corner.
QImage DrawnFrom(Source source, const char* picture, qreal ratio) {
    if (source == Source::kOneX)
        return Drawn(Art(QStringLiteral(":/%1.jpg").arg(picture)), 1, ratio, true);
    return Drawn(Art(QStringLiteral(":/%1@2x.jpg").arg(picture)), 2, ratio,
                 source == Source::kTwoX);
}

// The mean difference from the drawing from the right source is 0.05 or less; from
// another source it is 3.3 or more (measured over the lawn and both boxes at 1.25
// and 1.5).
constexpr double kMeanOfSameDrawing = 0.5;
constexpr double kMeanApart = 2.0;

struct RatioCase {
    const char* label;
    qreal ratio;
    Source source;
};

void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.label;
}

class RatioTest : public MoleWindowTest, public ::testing::WithParamInterface<RatioCase> {
protected:
    // `picture`'s drawing fills `area` of the window, drawn at `at` from the right source
    // and not from the others.
    void ExpectDrawnFromTheRightArt(const QImage& window, QRect area, const char* picture,
                                    QPoint at) {
        const RatioCase& c = GetParam();
        const QImage expected = DrawnFrom(c.source, picture, c.ratio);
        const Differences same = Compare(window, area, expected, area.topLeft() - at);
        EXPECT_LE(same.max, kSamePixel);
        EXPECT_LE(same.mean, kMeanOfSameDrawing);
        for (Source other : kSources) {
            const QImage rival = DrawnFrom(other, picture, c.ratio);
            // At ratios 1 and 2 one of the art needs no scaling, and smoothing changes
            // nothing.
            if (other == c.source || Compare(rival, rival.rect(), expected).max == 0)
                continue;
            EXPECT_GT(Compare(window, area, rival, area.topLeft() - at).mean, kMeanApart)
                << "looks drawn from " << Describe(other);
        }
    }
};

TEST_P(RatioTest, PicturesComeFromTheArtForTheRatio) {
    const qreal ratio = GetParam().ratio;
    MoveToRatio(ratio);
    for (const Box& box : kBoxes)
        Show(box);
    const QPixmap grab = host.form()->grab();
    ASSERT_EQ(grab.devicePixelRatio(), ratio);
    EXPECT_EQ(grab.size(), DeviceRect(QRect(0, 0, 684, 420), ratio).size());
    const QImage window = Opaque(grab.toImage());

    SCOPED_TRACE(testing::Message() << "drawn from " << Describe(GetParam().source));
    {
        SCOPED_TRACE("lawn");
        ExpectDrawnFromTheRightArt(window, DeviceRect(kBareLawn[1], ratio), "lawn", {0, 0});
    }
    const QImage lawn = DrawnFrom(GetParam().source, "lawn", ratio);
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.picture);
        const QRect covered = DeviceRect(box.place, ratio);
        ExpectDrawnFromTheRightArt(window, covered, box.picture, covered.topLeft());
        // Right around the box, the lawn shows.
        for (const QRect& edge : Surround(covered)) {
            EXPECT_LE(Compare(window, edge, lawn).max, kSamePixel)
                << "beside the box, at " << edge.left() << "," << edge.top();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioTest,
                         ::testing::Values(RatioCase{"1", 1, Source::kOneX},
                                           RatioCase{"1_25", 1.25, Source::kTwoX},
                                           RatioCase{"1_5", 1.5, Source::kTwoX},
                                           RatioCase{"2", 2, Source::kTwoX}),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace hidpi_test
