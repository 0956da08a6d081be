/*
 * Builds a small owned window that shows a text over one OK button, sized from measurements of its
 * text and title, and runs it without a modal loop of its own. The constructor does all the layout
 * and shows the box; afterwards the program's message loop must offer messages to Filter, which
 * gives the box its dialog keys. OK, Escape and the close box all end in Close, and a null window
 * handle is from then on the mark of a closed box.
 */
#include "runtime/win32/message_box.h"

#include <algorithm>

#include "runtime/core/host_texts.h"
#include "runtime/core/units.h"
#include "runtime/win32/base/colours.h"
#include "runtime/win32/base/dpi_scale.h"
#include "runtime/win32/base/fonts.h"
#include "runtime/win32/base/window_class.h"

namespace rt::win32 {

namespace {

constexpr wchar_t kClassName[] = L"GameMessageBox";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// Lengths at 96 dpi: the margin round the text and the button, the gap between them,
// and the button, as Windows' own message box has them.
constexpr int kMargin = 18;
constexpr int kGap = 16;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
// Floor for the whole client width, margins included. At 96 dpi it wins over the 88 + 2 * 18 = 124
// that the button needs.
constexpr int kMinTextWidth = 160;
// The text's em height: the Song face's Latin letters are small beside a sans serif's.
constexpr int kTextPixels = 15;

// Measures on the screen's dc, so it works before the box has a window. The old font goes back
// before the dc is released, which leaves the caller free to delete its font.
SIZE TextSize(HFONT font, const std::wstring& text, UINT format) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {r.right - r.left, r.bottom - r.top};
}

// The client width that the title needs to show whole in the title bar (host_texts.h).
int WidthForTitle(const std::wstring& title, const NONCLIENTMETRICSW& metrics, unsigned dpi) {
    HFONT caption_font = CreateFontIndirectW(&metrics.lfCaptionFont);
    const SIZE text = TextSize(caption_font, title, DT_SINGLELINE | DT_NOPREFIX);
    DeleteObject(caption_font);
    return BoxWidthForTitle(static_cast<int>(text.cx), GetSystemMetricsForDpi(SM_CYCAPTION, dpi),
                            ScaleAt(dpi));
}

}  // namespace

// The object pointer is null while the window is being created and again once Close has begun, so
// cases that use it test it first.
LRESULT CALLBACK MessageBoxWindow::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<MessageBoxWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            // IDOK comes from the button or Enter, IDCANCEL from Escape through IsDialogMessageW.
            if (self && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
                self->Close();
                return 0;
            }
            break;
        case WM_CLOSE:
            if (self)
                self->Close();
            return 0;
        // IsDialogMessageW asks this on Enter. The window is no real dialog, so without this
        // answer Enter would find no default button.
        case DM_GETDEFID:
            return MAKELRESULT(IDOK, DC_HASDEFID);
        case WM_SYSCOLORCHANGE:
            TellControlsOfNewColours(hwnd);
            return 0;
        case WM_CTLCOLORSTATIC:
            SetBkColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_WINDOW));
            SetTextColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        // DefWindowProcW would put the focus on the box itself, where Space would not press the
        // button.
        case WM_ACTIVATE:
            if (self && LOWORD(wparam) != WA_INACTIVE && self->ok_) {
                SetFocus(self->ok_);
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

MessageBoxWindow::MessageBoxWindow(HWND owner, const std::wstring& title, const std::wstring& text,
                                   unsigned dpi) {
    static const bool registered =
        RegisterWindowClass(kClassName, Proc, GetSysColorBrush(COLOR_WINDOW));
    (void)registered;

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    // The text in the Song face, which has the Chinese the games' messages may hold;
    // the system's dialog font may have none.
    const double scale = ScaleAt(dpi);
    LOGFONTW text_face = metrics.lfMessageFont;
    // A negative height asks for the em height; a positive one would be taken as the cell height,
    // with the internal leading included.
    text_face.lfHeight = -Scaled(kTextPixels, scale);
    UseSongFace(text_face);
    text_font_ = CreateFontIndirectW(&text_face);
    button_font_ = CreateFontIndirectW(&metrics.lfMessageFont);

    const UINT format = DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS;
    const SIZE text_size = TextSize(text_font_, text, format);
    const int margin = Scaled(kMargin, scale);
    const int button_w = Scaled(kButtonWidth, scale);
    const int button_h = Scaled(kButtonHeight, scale);
    // At 96 dpi a text of 200 by 40 under a short title gives a width of max(236, 124, 160) = 236
    // and a height of 18 + 40 + 16 + 26 + 18 = 118; the button then sits at 74, 74.
    const int client_w =
        std::max({static_cast<int>(text_size.cx) + 2 * margin, button_w + 2 * margin,
                  Scaled(kMinTextWidth, scale), WidthForTitle(title, metrics, dpi)});
    const int client_h =
        margin + static_cast<int>(text_size.cy) + Scaled(kGap, scale) + button_h + margin;

    RECT outer{0, 0, client_w, client_h};
    AdjustWindowRectExForDpi(&outer, kStyle, FALSE, kExStyle, dpi);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;

    // Centred over its window, and kept on the monitor's work area.
    RECT over{};
    GetWindowRect(owner, &over);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    int x = over.left + (over.right - over.left - width) / 2;
    int y = over.top + (over.bottom - over.top - height) / 2;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. A box 1200 wide on a work area from 0 to 1000 gets 0 for both and shows its left
    // edge.
    x = std::clamp(x, static_cast<int>(work.left), std::max<int>(work.left, work.right - width));
    y = std::clamp(y, static_cast<int>(work.top), std::max<int>(work.top, work.bottom - height));

    HINSTANCE instance = GetModuleHandleW(nullptr);
    hwnd_ = CreateWindowExW(kExStyle, kClassName, title.c_str(), kStyle, x, y, width, height, owner,
                            nullptr, instance, nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX,
                                 margin, margin, client_w - 2 * margin, text_size.cy, hwnd_,
                                 nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_), FALSE);
    ok_ = CreateWindowExW(
        0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        (client_w - button_w) / 2, client_h - margin - button_h, button_w, button_h, hwnd_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
    SendMessageW(ok_, WM_SETFONT, reinterpret_cast<WPARAM>(button_font_), FALSE);
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd_);
    SetFocus(ok_);
}

MessageBoxWindow::~MessageBoxWindow() {
    // The window goes first because its controls still use the fonts; WM_SETFONT does not hand
    // over their ownership.
    Close();
    DeleteObject(text_font_);
    DeleteObject(button_font_);
}

void MessageBoxWindow::Close() {
    if (!hwnd_)
        return;
    HWND gone = hwnd_;
    // Cleared before the calls below, which send messages at once: a Recall or a second Close that
    // comes out of them finds the box closed and does nothing.
    hwnd_ = nullptr;
    ok_ = nullptr;
    SetWindowLongPtrW(gone, GWLP_USERDATA, 0);
    // The owner takes the activation back before the box goes, so that the focus
    // returns to the game window and not to another program's.
    HWND owner = GetWindow(gone, GW_OWNER);
    if (owner && GetActiveWindow() == gone)
        SetActiveWindow(owner);
    DestroyWindow(gone);
}

void MessageBoxWindow::Recall() {
    if (!hwnd_)
        return;
    if (IsIconic(hwnd_))
        ShowWindow(hwnd_, SW_RESTORE);
    SetForegroundWindow(hwnd_);
    SetFocus(ok_);
    FlashWindow(hwnd_, TRUE);
}

bool MessageBoxWindow::Filter(MSG& msg) {
    if (!hwnd_ || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)))
        return false;
    // IsDialogMessageW dispatches what it takes, so after true the message must not be dispatched
    // again.
    return IsDialogMessageW(hwnd_, &msg) != FALSE;
}

}  // namespace rt::win32
