// The start-up benchmark's floor of each game: the plainest Win32 program that makes the
// same system controls as the game's window, and nothing of the game. Built like the
// programs (static, GUI subsystem, the same manifest: common controls 6, per-monitor DPI
// awareness v2), it makes a window of the game's client size and, from the game's table,
// each of its windowed controls as the game does: option buttons, command buttons and
// read-only text boxes of the system's classes, at their places, visible or hidden as
// they start, with their fonts (the Song face at each size the controls name, once per
// size, and the message font), and for each picture box a plain child window of its own
// class that paints nothing. Then it shows the window, which paints its background, and
// waits to be closed. No picture is decoded and nothing is drawn on the window's surface:
// the lawn, the labels and the shapes are the game's.
//
//   bench_controls_floor.exe kestrafel|bindolay
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <iterator>

#include "ballgame/ball_window.h"
#include "molegame/mole_window.h"
#include "runtime/core/units.h"
#include "runtime/win32/base/dpi_scale.h"

namespace {

using rt::ControlKind;
using rt::ControlSpec;
using rt::DevicePixels;
using rt::win32::ScaleAt;

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

ATOM RegisterClassNamed(const wchar_t* name, HBRUSH background) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    return RegisterClassExW(&wc);
}

// The fonts, one per size, as a program that names a handful of fonts makes them: the
// Song face (SimSun in the GB2312 character set, as the games ask for it) at each size
// that a control names, and the system's message font for the controls that name none.
class Fonts {
public:
    explicit Fonts(unsigned dpi) : dpi_(dpi) {}
    // At the end, as a plain program frees them (no destructor, which would bring in the
    // C++ runtime's unwinding and so make the program larger than a plain one).
    void Free() {
        for (const Made& made : made_) {
            if (made.font)
                DeleteObject(made.font);
        }
    }
    HFONT For(const ControlSpec& spec) {
        const int pixels = spec.font ? spec.font->pixels : 0;
        Made* slot = made_;
        while (slot->font && slot->pixels != pixels && slot + 1 < std::end(made_))
            ++slot;
        if (!slot->font)
            *slot = {pixels, pixels ? SongFont(pixels) : MessageFont()};
        return slot->font;
    }

private:
    HFONT SongFont(int pixels) const {
        LOGFONTW song{};
        song.lfHeight = -rt::Scaled(pixels, ScaleAt(dpi_));
        song.lfWeight = FW_NORMAL;
        song.lfCharSet = GB2312_CHARSET;
        lstrcpyW(song.lfFaceName, L"SimSun");
        return CreateFontIndirectW(&song);
    }
    HFONT MessageFont() const {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi_);
        return CreateFontIndirectW(&metrics.lfMessageFont);
    }

    struct Made {
        int pixels = 0;
        HFONT font = nullptr;
    };
    unsigned dpi_;
    Made made_[8];  // more sizes than any window names
};

// A windowed control of the table as a system control; the other kinds make nothing.
void MakeControl(HWND parent, const ControlSpec& spec, int id, unsigned dpi, Fonts& fonts,
                 bool& group_opened) {
    const wchar_t* window_class = nullptr;
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (spec.visible ? WS_VISIBLE : 0) |
                  (spec.tab_stop && spec.tab_index >= 0 ? WS_TABSTOP : 0);
    DWORD ex_style = 0;
    switch (spec.kind) {
        case ControlKind::OptionButton:
            window_class = L"BUTTON";
            style |= BS_AUTORADIOBUTTON | (group_opened ? 0 : WS_GROUP);
            group_opened = true;
            break;
        case ControlKind::CommandButton:
            window_class = L"BUTTON";
            style |= BS_PUSHBUTTON;
            break;
        case ControlKind::TextBox:
            window_class = L"EDIT";
            style |= ES_LEFT | ES_AUTOHSCROLL | (spec.read_only ? ES_READONLY : 0);
            ex_style |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::PictureBox:
            window_class = L"FloorPicture";
            break;
        default:
            return;
    }
    // The captions are ASCII in both tables.
    wchar_t caption[64] = L"";
    for (std::size_t i = 0; i < spec.caption.size() && i + 1 < std::size(caption); ++i)
        caption[i] = static_cast<wchar_t>(spec.caption[i]);
    const double scale = ScaleAt(dpi);
    const int left = DevicePixels(spec.left, scale), top = DevicePixels(spec.top, scale);
    const int right = DevicePixels(spec.left + spec.width, scale);
    const int bottom = DevicePixels(spec.top + spec.height, scale);
    HWND control = CreateWindowExW(
        ex_style, window_class, caption, style, left, top, right - left, bottom - top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (spec.kind == ControlKind::OptionButton && spec.selected)
        SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.For(spec)), FALSE);
}

}  // namespace

int main(int argc, char** argv) {
    const rt::WindowSpec* game = nullptr;
    if (argc == 2 && std::strcmp(argv[1], "kestrafel") == 0)
        game = &molegame::kMoleWindow;
    else if (argc == 2 && std::strcmp(argv[1], "bindolay") == 0)
        game = &ballgame::kBallWindow;
    else
        return 2;
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterClassNamed(L"FloorWindow", GetSysColorBrush(COLOR_BTNFACE));
    RegisterClassNamed(L"FloorPicture", nullptr);

    const UINT dpi = GetDpiForSystem();
    const double scale = ScaleAt(dpi);
    RECT r{0, 0, DevicePixels(game->width, scale), DevicePixels(game->height, scale)};
    AdjustWindowRectExForDpi(&r, kStyle, FALSE, 0, dpi);
    HWND hwnd = CreateWindowExW(0, L"FloorWindow", L"Controls floor", kStyle, CW_USEDEFAULT,
                                CW_USEDEFAULT, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    Fonts fonts(dpi);
    bool group_opened = false;
    // The ids the game gives its controls: 100 and the place in the table.
    int id = 100;
    for (const ControlSpec& spec : game->controls)
        MakeControl(hwnd, spec, id++, dpi, fonts, group_opened);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    fonts.Free();
    return 0;
}
