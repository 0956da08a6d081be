// The games in the Windows host's real window, inside the test's own process, for what
// another process cannot read under Wine: the fonts of the controls and the pictures.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ballgame/ball_game.h"
#include "molegame/mole_game.h"
#include "runtime/core/random.h"
#include "runtime/win32/picture.h"
#include "runtime/win32/win32_host.h"

namespace {

using rt::ControlKind;
using rt::win32::Win32Host;

// The window's control of that name, as the host made it.
HWND ViewOf(const Win32Host& host, const rt::Control& control) {
    return GetDlgItem(host.form(), 100 + control.id());
}

template <typename G>
void ExpectSongFonts() {
    rt::win32::ProgramSession session;
    rt::TimeSeededRandom random;
    Win32Host host(random);
    host.Open<G>();
    ASSERT_TRUE(host.form());
    int checked = 0;
    for (const rt::Control& c : host.window().controls()) {
        HWND view = ViewOf(host, c);
        if (!view || c.kind() == ControlKind::PictureBox)
            continue;
        LOGFONTW font{};
        auto* handle = reinterpret_cast<HFONT>(SendMessageW(view, WM_GETFONT, 0, 0));
        ASSERT_TRUE(handle && GetObjectW(handle, sizeof font, &font)) << c.name();
        if (!c.spec().font) {
            // The system's message font, which is not the Song face.
            EXPECT_NE(std::wstring(font.lfFaceName), L"SimSun") << c.name();
            continue;
        }
        EXPECT_EQ(std::wstring(font.lfFaceName), L"SimSun") << c.name();
        EXPECT_EQ(font.lfCharSet, GB2312_CHARSET) << c.name();
        EXPECT_EQ(font.lfHeight, -c.spec().font->pixels) << c.name() << " at 96 dpi";
        EXPECT_EQ(font.lfWeight, FW_NORMAL) << c.name();
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut) << c.name();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(Win32Window, ControlsThatNameAFontHaveTheSongFaceInGb2312AtItsSize) {
    ExpectSongFonts<molegame::MoleGame>();
    ExpectSongFonts<ballgame::BallGame>();
}

TEST(Win32Window, EveryPictureDecodesAtOneAndTwoTimes) {
    rt::win32::ProgramSession session;
    for (const char* name : {"lawn", "mole", "king"}) {
        rt::win32::Picture picture(name);
        EXPECT_TRUE(picture.Decodes(96)) << name << " at 1x";
        EXPECT_TRUE(picture.Decodes(192)) << name << " at 2x";
    }
}

}  // namespace
