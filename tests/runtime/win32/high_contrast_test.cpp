// Both games' windows in Windows' "High Contrast Black" colour scheme, which the test
// run's prefix holds (high_contrast_black.reg): the system colours are the scheme's, every
// label, shape and control stays visible against what lies behind it, the game's own
// red stays pure red; and when the scheme changes while a game runs (SetSysColors, as a
// change of theme does), the window and its controls take the new colours.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ballgame/ball_game.h"
#include "molegame/mole_game.h"
#include "runtime/core/units.h"
#include "support/win32/game_window.h"

namespace {

using rt::ControlKind;
using test_support::OpenGame;
using test_support::PixelsIn;

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kPureRed = 0xFF0000;

// A system colour as the pixels read it, 0xRRGGBB.
std::uint32_t SystemPixel(int index) {
    const COLORREF c = GetSysColor(index);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Handles what the window has been sent, then paints what that left to paint, as the
// message loop would; nothing is painted that no one asked to repaint.
void Settle(HWND form) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

RECT PlaceOf(const rt::Control& c) {
    const int left = rt::DevicePixels(c.Left(), 1), top = rt::DevicePixels(c.Top(), 1);
    return {left, top, left + rt::DevicePixels(c.Width(), 1),
            top + rt::DevicePixels(c.Height(), 1)};
}

std::vector<std::uint32_t> Shown(HWND form, const RECT& r) {
    HDC dc = GetDC(form);
    std::vector<std::uint32_t> pixels = PixelsIn(dc, r);
    ReleaseDC(form, dc);
    return pixels;
}

std::uint32_t PixelAt(HWND form, int x, int y) {
    return Shown(form, RECT{x, y, x + 1, y + 1}).front();
}

// A game's window with the controls that a game in play shows.
template <typename G>
struct PlayingWindow : OpenGame<G> {
    explicit PlayingWindow(const std::function<void(rt::Window&)>& arrange) {
        arrange(this->host.window());
        this->host.Present();
        Settle(this->host.form());
    }
};

void BallInPlay(rt::Window& window) {
    window["restart"].SetVisible(false);
    window["ball"].SetVisible(true);
    window["ban"].SetVisible(true);
    window["Label2"].SetVisible(true);
}

void KingUp(rt::Window& window) {
    window["Label3"].SetVisible(true);
    window["showkinghp"].SetVisible(true);
}

// Each visible control but the pictures, compared with the window where it is hidden:
// a control drawn in the colours of what lies behind it cannot be seen.
template <typename G>
void ExpectEveryControlVisible(const std::function<void(rt::Window&)>& arrange) {
    PlayingWindow<G> game(arrange);
    rt::win32::Win32Host& host = game.host;
    ASSERT_TRUE(host.form());
    int checked = 0;
    for (rt::Control& c : host.window().controls()) {
        if (!c.Visible() || c.kind() == ControlKind::Timer || c.kind() == ControlKind::PictureBox)
            continue;
        const RECT place = PlaceOf(c);
        const std::vector<std::uint32_t> shown = Shown(host.form(), place);
        c.SetVisible(false);
        host.Present();
        Settle(host.form());
        EXPECT_NE(Shown(host.form(), place), shown) << c.name() << " cannot be seen";
        c.SetVisible(true);
        host.Present();
        Settle(host.form());
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(HighContrast, SystemColoursAreTheSchemes) {
    EXPECT_EQ(SystemPixel(COLOR_BTNFACE), kBlack);
    EXPECT_EQ(SystemPixel(COLOR_BTNTEXT), kWhite);
    EXPECT_EQ(SystemPixel(COLOR_WINDOW), kBlack);
    EXPECT_EQ(SystemPixel(COLOR_WINDOWTEXT), kWhite);
    EXPECT_EQ(SystemPixel(COLOR_DESKTOP), kBlack);
}

TEST(HighContrast, EveryLabelShapeAndControlOfBindolayCanBeSeen) {
    ExpectEveryControlVisible<ballgame::BallGame>(BallInPlay);
}

TEST(HighContrast, EveryLabelAndControlOfKestrafelCanBeSeen) {
    ExpectEveryControlVisible<molegame::MoleGame>(KingUp);
}

// The window's background, a text box's and a button's face in the scheme's colours; the
// ball in the game's own red.
TEST(HighContrast, BindolayShowsTheSchemesColoursAndItsOwnRed) {
    PlayingWindow<ballgame::BallGame> game(BallInPlay);
    HWND form = game.host.form();
    ASSERT_TRUE(form);
    EXPECT_EQ(PixelAt(form, 4, 4), SystemPixel(COLOR_BTNFACE)) << "the window's background";
    const RECT ball = PlaceOf(game.host.window()["ball"]);
    EXPECT_EQ(PixelAt(form, (ball.left + ball.right) / 2, (ball.top + ball.bottom) / 2), kPureRed);
}

TEST(HighContrast, KestrafelsTextBoxesAndButtonsShowTheSchemesColours) {
    OpenGame<molegame::MoleGame> game;
    HWND form = game.host.form();
    ASSERT_TRUE(form);
    Settle(form);
    const RECT box = PlaceOf(game.host.window()["xianshicishu"]);
    EXPECT_EQ(PixelAt(form, box.right - 6, box.bottom - 6), SystemPixel(COLOR_WINDOW));
    const RECT start = PlaceOf(game.host.window()["start"]);
    EXPECT_EQ(PixelAt(form, start.left + 6, start.bottom - 6), SystemPixel(COLOR_BTNFACE));
}

// What a window of this thread is sent: the colour changes, by window.
std::vector<HWND> told_of_colours;

LRESULT CALLBACK WatchMessages(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
        if (sent->message == WM_SYSCOLORCHANGE)
            told_of_colours.push_back(sent->hwnd);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The scheme as SetSysColors takes it, for the colours the games use.
struct Scheme {
    std::vector<int> indices{COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT,
                             COLOR_DESKTOP};
    std::vector<COLORREF> colours;
    static Scheme Current() {
        Scheme scheme;
        for (int index : scheme.indices)
            scheme.colours.push_back(GetSysColor(index));
        return scheme;
    }
    void Apply() const {
        ASSERT_TRUE(SetSysColors(static_cast<int>(indices.size()), indices.data(), colours.data()));
    }
};

// From "High Contrast Black" to "High Contrast White" while Kestrafel's window is up:
// the system tells the window, which passes it on to its controls (as common controls
// need), and everything repaints in the new colours.
TEST(HighContrast, ASchemeChangedWhileTheGameRunsRepaintsTheWindowAndItsControls) {
    PlayingWindow<molegame::MoleGame> game(KingUp);
    HWND form = game.host.form();
    ASSERT_TRUE(form);
    const RECT box = PlaceOf(game.host.window()["xianshicishu"]);
    const RECT start = PlaceOf(game.host.window()["start"]);
    const RECT king_hp = PlaceOf(game.host.window()["showkinghp"]);
    const auto red = [&] {
        const std::vector<std::uint32_t> shown = Shown(form, king_hp);
        return std::count(shown.begin(), shown.end(), kPureRed);
    };
    const auto red_before = red();
    ASSERT_GT(red_before, 0);
    ASSERT_EQ(PixelAt(form, start.left + 6, start.bottom - 6), kBlack);

    const Scheme before = Scheme::Current();
    Scheme white;
    white.colours = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0),
                     RGB(255, 255, 255)};
    told_of_colours.clear();
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchMessages, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(hook);
    white.Apply();
    Settle(form);
    UnhookWindowsHookEx(hook);

    EXPECT_EQ(PixelAt(form, box.right - 6, box.bottom - 6), kWhite) << "the text box";
    EXPECT_EQ(PixelAt(form, start.left + 6, start.bottom - 6), kWhite) << "the start button";
    EXPECT_EQ(red(), red_before) << "the king's hit points in the game's red";
    const auto told = [&](HWND hwnd) {
        return std::find(told_of_colours.begin(), told_of_colours.end(), hwnd) !=
               told_of_colours.end();
    };
    EXPECT_TRUE(told(form)) << "the window was not told of the new colours";
    for (const rt::Control& c : game.host.window().controls()) {
        HWND control = GetDlgItem(form, 100 + c.id());
        if (control && c.kind() != ControlKind::PictureBox) {
            EXPECT_TRUE(told(control)) << c.name() << " was not told of the new colours";
        }
    }
    before.Apply();
}

}  // namespace
