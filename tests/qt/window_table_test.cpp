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

#include "qt_mole_session.h"

namespace {

using qt_test::QtMoleTest;

// Opens the game in a real Qt window and compares what Qt holds with values written out by hand:
// frame, rectangles, visibility, fonts, opening state and stacking order. The QtMoleTest cases
// read through the fixture's host, which is built anew for each test, and none of them sends
// input. A ViewCase row holds one control's design in twips, which the geometry test turns into
// pixels. The EmbeddedPicturesTest cases need no window and read the resources directly with
// QImageReader.
struct ViewCase {
    const char* name;
    int left, top, width, height;  // twips, as designed
    int font_pixels;               // 0: the default control font
    bool visible;
};

// The designed table, written out here so that a wrong entry in the window's data shows.
const ViewCase kViews[] = {
    {"lunatic", 6360, 3720, 1095, 375, 0, true},    {"hard", 6360, 3240, 1095, 375, 0, true},
    {"normal", 6360, 2760, 1095, 375, 0, true},     {"easy", 6360, 2280, 1095, 375, 0, true},
    {"start", 2760, 2280, 3255, 1815, 32, true},    {"dishuking", 3720, 3240, 1095, 1215, 0, false},
    {"TimeBox", 1200, 600, 2295, 495, 21, true},    {"dishutupian", 4800, 1800, 735, 855, 0, false},
    {"xianshicishu", 1200, 0, 2295, 495, 21, true}, {"showkinghp", 8760, 120, 1455, 615, 32, false},
    {"Label3", 4560, 120, 4095, 615, 32, false},    {"Label2", 120, 600, 1095, 615, 24, true},
    {"Label1", 120, 0, 1815, 495, 24, true},
};

TEST_F(QtMoleTest, WindowHasTheDesignedSizeCaptionAndFixedFrame) {
    QWidget* form = host.form();
    // A minimum and a maximum equal to the size are what keep the player from resizing the window.
    EXPECT_EQ(form->size(), QSize(684, 420));
    EXPECT_EQ(form->minimumSize(), QSize(684, 420));
    EXPECT_EQ(form->maximumSize(), QSize(684, 420));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kestrafel by WORBLANDEX"));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(QtMoleTest, EachControlStandsWhereItsTableSays) {
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(c.name);
        QWidget* view = host.view(c.name);
        // A missing view ends the whole test here, because the checks below dereference it; the
        // rows after it are then not looked at.
        ASSERT_NE(view, nullptr);
        // 15 twips make one pixel. The measures in the table are multiples of 15, so the integer
        // division loses nothing: "start" at 2760, 2280 with 3255 x 1815 becomes 184, 152 with 217
        // x 121.
        EXPECT_EQ(view->geometry(), QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15));
        // isVisibleTo() asks whether the view would show whenever the form does, so the answer
        // depends on the view's own hidden state and not on the form being on screen.
        EXPECT_EQ(view->isVisibleTo(host.form()), c.visible);
        if (c.font_pixels != 0) {
            EXPECT_EQ(view->font().pixelSize(), c.font_pixels);
            EXPECT_EQ(view->font().families().value(0), QStringLiteral("SimSun"));
            EXPECT_EQ(view->font().weight(), QFont::Normal);
        }
    }
}

// Chinese captions need a face that has them; the families fall back to a Ming face.
TEST_F(QtMoleTest, SongFontResolvesToAFaceThatTheDesktopHas) {
    // QFontInfo reports the face that was really matched, while QFont::family() would only repeat
    // the name asked for. Label3 is hidden at the start, but its font can be read all the same.
    const QString family = QFontInfo(host.view("Label3")->font()).family();
    const QSet<QString> faces = {QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                                 QStringLiteral("Noto Serif CJK SC")};
    EXPECT_TRUE(faces.contains(family)) << family.toStdString();
}

TEST_F(QtMoleTest, OpeningStateShowsTheChoiceAndTheFocusInTheScoreBox) {
    // The casts in this test are unchecked, so they hold only as long as the host builds these Qt
    // widget classes for these names.
    EXPECT_TRUE(static_cast<QRadioButton*>(host.view("normal"))->isChecked());
    for (const char* other : {"easy", "hard", "lunatic"}) {
        EXPECT_FALSE(static_cast<QRadioButton*>(host.view(other))->isChecked()) << other;
    }
    EXPECT_EQ(static_cast<QAbstractButton*>(host.view("start"))->text(), QStringLiteral("Start"));
    EXPECT_EQ(static_cast<QLineEdit*>(host.view("xianshicishu"))->text(), QStringLiteral("0"));
    EXPECT_EQ(static_cast<QLineEdit*>(host.view("TimeBox"))->text(), QStringLiteral("3"));
    // The form's focusWidget() is the child that last took the focus within it, and it is set even
    // when the window is not the active one.
    EXPECT_EQ(host.form()->focusWidget(), host.view("xianshicishu"));
}

// raise() keeps siblings back to front, so the last child is drawn on top.
TEST_F(QtMoleTest, SiblingWidgetsAreStackedFrontToBackAsDesigned) {
    std::vector<std::string> front_to_back;
    const QObjectList& children = host.form()->children();
    // Walking the children backwards gives the frontmost first, the order in which kViews is
    // written too.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        // The children may include objects that are not widgets and widgets without a name; only
        // named widgets count as controls here. Hidden ones stay in the list, since hiding does
        // not change the stacking.
        if (widget && !widget->objectName().isEmpty()) {
            front_to_back.push_back(widget->objectName().toStdString());
        }
    }
    EXPECT_EQ(front_to_back,
              (std::vector<std::string>{"lunatic", "hard", "normal", "easy", "start", "dishuking",
                                        "TimeBox", "dishutupian", "xianshicishu", "showkinghp",
                                        "Label3", "Label2", "Label1"}));
}

TEST(EmbeddedPicturesTest, EveryPictureDecodesAtItsSize) {
    // Each @2x picture has exactly twice the width and height of its plain one, as 50 x 59 and 100
    // x 118 for the mole, so both cover the same area at their scales.
    const std::pair<const char*, QSize> pictures[] = {
        {":/lawn.jpg", QSize(700, 525)}, {":/lawn@2x.jpg", QSize(1400, 1050)},
        {":/mole.jpg", QSize(50, 59)},   {":/mole@2x.jpg", QSize(100, 118)},
        {":/king.jpg", QSize(75, 88)},   {":/king@2x.jpg", QSize(150, 176)},
    };
    for (const auto& [path, size] : pictures) {
        QImageReader reader(QString::fromLatin1(path));
        // The format comes from the file's content handler before any pixels are decoded, so a
        // wrong format and a failed decode show as separate failures.
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << path;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << path << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), size) << path;
    }
}

TEST(EmbeddedPicturesTest, IconHoldsBothSizes) {
    QImageReader reader(QStringLiteral(":/app.ico"));
    std::vector<QSize> sizes;
    // An icon file holds several images, and the reader must be moved to each before it is read.
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << "image " << i << ": " << reader.errorString().toStdString();
        sizes.push_back(image.size());
    }
    // Only the presence of these two sizes matters; their order in the file and further sizes are
    // left open.
    for (QSize wanted : {QSize(32, 32), QSize(16, 16)}) {
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), wanted), sizes.end())
            << wanted.width() << "x" << wanted.height();
    }
}

}  // namespace
