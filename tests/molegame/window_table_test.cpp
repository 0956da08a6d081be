// The mole game's window as the player sees it when it opens, and its embedded pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <algorithm>
#include <vector>

#include "real_mole_window.h"
#include "runtime/core/host_texts.h"
#include "runtime/core/units.h"
#include "runtime/qt/base/fonts.h"

namespace {

using qt_test::QtMoleTest;
using rt::DevicePixels;

// Which of these is installed depends on the machine, so the tests accept any one of them as the
// face actually used.
const QSet<QString> kSongFaces = {QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                                  QStringLiteral("Noto Serif CJK SC")};

TEST_F(QtMoleTest, WindowHasTheDesignedSizeCaptionAndFixedFrame) {
    QWidget* form = host.form();
    // Equal minimum, maximum and current sizes are what keep the player from resizing the window.
    EXPECT_EQ(form->size(), QSize(684, 420));
    EXPECT_EQ(form->minimumSize(), QSize(684, 420));
    EXPECT_EQ(form->maximumSize(), QSize(684, 420));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kestrafel by WORBLANDEX"));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowIcon().isNull());
}

// Each view shows its control as the window's data has it: place, size, visibility and
// the named font.
TEST_F(QtMoleTest, EachViewStandsWhereItsControlSaysWithItsFont) {
    // Walks the controls of the window itself, so one added to its table is checked here without a
    // change to the test. Timers are skipped because they have nothing to show.
    for (const rt::Control& c : host.window().controls()) {
        if (c.kind() == rt::ControlKind::Timer)
            continue;
        SCOPED_TRACE(c.name());
        QWidget* view = host.view(c.name());
        ASSERT_NE(view, nullptr);
        // Position and size are each converted on their own, so the expected width does not depend
        // on how the left edge was rounded.
        EXPECT_EQ(view->geometry(), QRect(DevicePixels(c.Left(), 1), DevicePixels(c.Top(), 1),
                                          DevicePixels(c.Width(), 1), DevicePixels(c.Height(), 1)));
        // Visibility is asked relative to the form, which gives the control's own state even if
        // the form is not on screen.
        EXPECT_EQ(view->isVisibleTo(host.form()), c.Visible());
        if (c.spec().font) {
            EXPECT_EQ(view->font(), rt::qt::SongFont(*c.spec().font));
            EXPECT_TRUE(kSongFaces.contains(QFontInfo(view->font()).family()))
                << QFontInfo(view->font()).family().toStdString();
            EXPECT_EQ(view->font().weight(), QFont::Normal);
        }
    }
}

// Chinese captions need a face that has them; the families fall back to a Ming face.
TEST_F(QtMoleTest, SongFontResolvesToAFaceThatTheDesktopHas) {
    // Label3 is the control whose caption is in Chinese, so a wrong face would show there first.
    const QString family = QFontInfo(host.view("Label3")->font()).family();
    EXPECT_TRUE(kSongFaces.contains(family)) << family.toStdString();
}

// The font names the first Song face that the desktop has, and only that one; a desktop
// with none of them gets them all, so that fontconfig picks the nearest face as before.
TEST(SongFamiliesTest, NameTheFirstFaceTheDesktopHas) {
    const QString sim = QStringLiteral("SimSun"), uming = QStringLiteral("AR PL UMing CN"),
                  noto = QStringLiteral("Noto Serif CJK SC"),
                  dejavu = QStringLiteral("DejaVu Serif");
    // Built from the same list that SongFamilies chooses from, so the fallback cases follow that
    // list if it grows.
    QStringList every;
    for (std::string_view face : rt::kSongFaces)
        every.append(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    // The first case expects SimSun to win over every other face, which holds only while it heads
    // the list.
    ASSERT_EQ(every.indexOf(sim), 0);
    // In the first case SimSun is last on the desktop and still wins, so the order of the Song
    // list decides and not the desktop's. In the third the match ignores case but returns the
    // list's own spelling. In the fifth NSimSun counts as a face of its own and comes before AR PL
    // UMing CN. With no Song face, or no faces at all, the whole list comes back.
    const std::pair<QStringList, QStringList> cases[] = {
        {{dejavu, noto, uming, sim}, {sim}},
        {{noto, dejavu, uming}, {uming}},
        {{QStringLiteral("ar pl uming cn")}, {uming}},
        {{noto}, {noto}},
        {{QStringLiteral("NSimSun"), uming}, {QStringLiteral("NSimSun")}},
        {{dejavu}, every},
        {{}, every},
    };
    for (const auto& [desktop, named] : cases)
        EXPECT_EQ(rt::qt::SongFamilies(desktop), named) << desktop.join(", ").toStdString();
}

// The time box shows 3 until Start sets it to 60. The focus lies in the score box, so keys pressed
// before any click go there.
TEST_F(QtMoleTest, OpeningStateShowsTheChoiceAndTheFocusInTheScoreBox) {
    EXPECT_TRUE(static_cast<QRadioButton*>(host.view("normal"))->isChecked());
    for (const char* other : {"easy", "hard", "lunatic"}) {
        EXPECT_FALSE(static_cast<QRadioButton*>(host.view(other))->isChecked()) << other;
    }
    EXPECT_EQ(static_cast<QAbstractButton*>(host.view("start"))->text(), QStringLiteral("Start"));
    EXPECT_EQ(static_cast<QLineEdit*>(host.view("xianshicishu"))->text(), QStringLiteral("0"));
    EXPECT_EQ(static_cast<QLineEdit*>(host.view("TimeBox"))->text(), QStringLiteral("3"));
    EXPECT_EQ(host.form()->focusWidget(), host.view("xianshicishu"));
}

TEST(EmbeddedPicturesTest, EveryPictureDecodesAtItsSize) {
    // Each @2x picture is exactly twice as wide and high as its partner, as 50 by 59 and 100 by
    // 118 for the mole. The lawn, at 700 by 525, is larger than the window's 684 by 420.
    const std::pair<const char*, QSize> pictures[] = {
        {":/lawn.jpg", QSize(700, 525)}, {":/lawn@2x.jpg", QSize(1400, 1050)},
        {":/mole.jpg", QSize(50, 59)},   {":/mole@2x.jpg", QSize(100, 118)},
        {":/king.jpg", QSize(75, 88)},   {":/king@2x.jpg", QSize(150, 176)},
    };
    for (const auto& [path, size] : pictures) {
        QImageReader reader(QString::fromLatin1(path));
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << path;
        const QImage image = reader.read();
        // A picture that is missing or damaged decodes to a null image, and the reader's own
        // message then tells which it was.
        ASSERT_FALSE(image.isNull()) << path << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), size) << path;
    }
}

TEST(EmbeddedPicturesTest, IconHoldsBothSizes) {
    QImageReader reader(QStringLiteral(":/app.ico"));
    std::vector<QSize> sizes;
    // An icon file holds several images, and the reader has to be moved to each before it is read.
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << "image " << i << ": " << reader.errorString().toStdString();
        sizes.push_back(image.size());
    }
    // Only the presence of the two sizes matters; their order in the file and further sizes do
    // not.
    for (QSize wanted : {QSize(32, 32), QSize(16, 16)}) {
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), wanted), sizes.end())
            << wanted.width() << "x" << wanted.height();
    }
}

}  // namespace
