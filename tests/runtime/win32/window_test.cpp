// The games in the Windows host's real window, inside the test's own process, for what
// another process cannot read under Wine: the fonts of the controls, and the pictures,
// which art decodes and which art the window shows at the system's dpi. The run has it at
// 96 and at 120 dpi (a Wine prefix of its own).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ballgame/ball_game.h"
#include "molegame/mole_game.h"
#include "runtime/core/random.h"
#include "runtime/core/units.h"
#include "runtime/win32/views/picture.h"
#include "runtime/win32/win32_host.h"
#include "support/win32/game_window.h"

namespace {

using rt::ControlKind;
using rt::win32::Win32Host;
using test_support::OpenGame;
using test_support::PixelsIn;

// The window's control of that name, as the host made it.
HWND ViewOf(const Win32Host& host, const rt::Control& control) {
    return GetDlgItem(host.form(), 100 + control.id());
}

template <typename G>
void ExpectSongFonts() {
    OpenGame<G> game;
    const Win32Host& host = game.host;
    ASSERT_TRUE(host.form());
    const double scale = game.dpi() / 96.0;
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
        EXPECT_EQ(font.lfHeight, -rt::Scaled(c.spec().font->pixels, scale))
            << c.name() << " at " << game.dpi() << " dpi";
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
        EXPECT_TRUE(picture.Decodes(1)) << name << " at 1x";
        EXPECT_TRUE(picture.Decodes(2)) << name << " at 2x";
    }
}

// The rectangle as a picture's art would show it in a client area of that size at the dpi.
std::vector<std::uint32_t> ArtIn(HDC like, SIZE client, const char* name, int factor, unsigned dpi,
                                 const RECT& r) {
    rt::win32::Picture picture(name);
    HDC canvas = CreateCompatibleDC(like);
    HBITMAP bitmap = CreateCompatibleBitmap(like, client.cx, client.cy);
    HGDIOBJ old = SelectObject(canvas, bitmap);
    EXPECT_TRUE(picture.DrawArt(canvas, 0, 0, dpi, factor)) << name << " at " << factor << "x";
    std::vector<std::uint32_t> pixels = PixelsIn(canvas, r);
    SelectObject(canvas, old);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    return pixels;
}

// Kestrafel's lawn, the window's own picture, where no control lies over it: its 2x art
// at any scale above 1, so that at 120 dpi it is not the 1x art blown up.
TEST(Win32Window, TheLawnShowsTheArtOfTheSystemsScale) {
    OpenGame<molegame::MoleGame> game;
    ASSERT_TRUE(game.host.form());
    UpdateWindow(game.host.form());
    const unsigned dpi = game.dpi();
    const double scale = dpi / 96.0;
    // Below Start and left of the levels, at 96 dpi: the bare lawn.
    const RECT bare{rt::Scaled(200, scale), rt::Scaled(290, scale), rt::Scaled(400, scale),
                    rt::Scaled(410, scale)};
    RECT client;
    GetClientRect(game.host.form(), &client);
    const SIZE size{client.right, client.bottom};
    HDC window = GetDC(game.host.form());
    const std::vector<std::uint32_t> shown = PixelsIn(window, bare);
    const std::vector<std::uint32_t> single = ArtIn(window, size, "lawn", 1, dpi, bare);
    const std::vector<std::uint32_t> doubled = ArtIn(window, size, "lawn", 2, dpi, bare);
    ReleaseDC(game.host.form(), window);
    ASSERT_NE(single, doubled) << "the two arts look alike here: the test shows nothing";
    const bool shows_double = dpi > 96;
    EXPECT_EQ(shown == doubled, shows_double) << "the 2x art at " << dpi << " dpi";
    EXPECT_EQ(shown == single, !shows_double) << "the 1x art at " << dpi << " dpi";
}

}  // namespace
