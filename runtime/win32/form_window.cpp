#include "runtime/win32/form_window.h"

#include "runtime/core/units.h"
#include "runtime/win32/base/colours.h"
#include "runtime/win32/base/dpi_scale.h"
#include "runtime/win32/base/text.h"
#include "runtime/win32/base/window_class.h"

namespace rt::win32 {

namespace {

constexpr wchar_t kClassName[] = L"GameForm";
constexpr UINT_PTR kOwnLoopTimer = 1;
constexpr int kIconResource = 1;

void RegisterClassOnce(WNDPROC proc) {
    // No class icon: the window sets its own, at the sizes its dpi asks for.
    static const bool registered = RegisterWindowClass(kClassName, proc);
    (void)registered;
}

// The outer size of a window whose client area is the table's size at the dpi.
SIZE OuterSize(const WindowSpec& spec, unsigned dpi) {
    const double scale = ScaleAt(dpi);
    RECT r{0, 0, DevicePixels(spec.width, scale), DevicePixels(spec.height, scale)};
    AdjustWindowRectExForDpi(&r, FormWindow::kStyle, FALSE, FormWindow::kExStyle, dpi);
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

FormWindow::FormWindow(const WindowSpec& spec, FormEvents& events) : spec_(spec), events_(events) {
    RegisterClassOnce(&FormWindow::Proc);
    dpi_ = GetDpiForSystem();
    const SIZE size = OuterSize(spec, dpi_);
    const std::wstring caption = Wide(spec.caption);
    CreateWindowExW(kExStyle, kClassName, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    size.cx, size.cy, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    // Where the window has landed on a monitor of another dpi, it takes that one's size.
    if (hwnd_ && GetDpiForWindow(hwnd_) != dpi_) {
        dpi_ = GetDpiForWindow(hwnd_);
        FitToDpi();
    }
}

FormWindow::~FormWindow() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (big_icon_)
        DestroyIcon(big_icon_);
    if (small_icon_)
        DestroyIcon(small_icon_);
}

void FormWindow::Show() {
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    // The icons after the first paint, which need not wait for the few milliseconds of
    // loading them and handing them to the window system.
    SetIcons();
}

void FormWindow::FitToDpi() {
    const SIZE size = OuterSize(spec_, dpi_);
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetIcons() {
    // The title bar's and the task bar's icons, each from the size in the .ico that
    // the dpi asks for.
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto load = [&](int metric) {
        const int size = GetSystemMetricsForDpi(metric, dpi_);
        return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                             size, size, LR_DEFAULTCOLOR));
    };
    HICON big = load(SM_CXICON);
    HICON small = load(SM_CXSMICON);
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    if (big_icon_)
        DestroyIcon(big_icon_);
    if (small_icon_)
        DestroyIcon(small_icon_);
    big_icon_ = big;
    small_icon_ = small;
}

LRESULT CALLBACK FormWindow::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    return self->Handle(message, wparam, lparam);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CLOSE:
            events_.CloseRequested();
            DestroyWindow(hwnd_);
            return 0;
        case WM_DESTROY:
            // The program ends with its window, with status 0 however it was closed.
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
            hwnd_ = nullptr;
            return 0;
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT:
            Paint();
            return 0;
        case WM_DPICHANGED: {
            dpi_ = HIWORD(wparam);
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            SetIcons();
            events_.DpiChanged();
            InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wparam) != WA_INACTIVE) {
                events_.Activated();
                return 0;
            }
            break;
        case WM_SETFOCUS:
            events_.FocusTaken();
            return 0;
        case WM_SYSCOLORCHANGE:
            TellControlsOfNewColours(hwnd_);
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            return reinterpret_cast<LRESULT>(events_.ControlColours(reinterpret_cast<HWND>(lparam),
                                                                    reinterpret_cast<HDC>(wparam)));
        case WM_LBUTTONDOWN:
            // A press on the surface ends wherever the button comes up, inside or not.
            SetCapture(hwnd_);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == hwnd_)
                ReleaseCapture();
            return 0;
        case WM_SYSCOMMAND:
            // The window keeps its size: no maximising or sizing, whoever asks.
            if ((wparam & 0xFFF0) == SC_MAXIMIZE || (wparam & 0xFFF0) == SC_SIZE)
                return 0;
            break;
        case WM_ENTERSIZEMOVE:
        case WM_ENTERMENULOOP:
            SetTimer(hwnd_, kOwnLoopTimer, USER_TIMER_MINIMUM, nullptr);
            break;
        case WM_EXITSIZEMOVE:
        case WM_EXITMENULOOP:
            KillTimer(hwnd_, kOwnLoopTimer);
            break;
        case WM_TIMER:
            if (wparam == kOwnLoopTimer) {
                events_.OwnLoopTick();
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wparam, lparam);
}

void FormWindow::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    const RECT& area = ps.rcPaint;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width > 0 && height > 0) {
        // Drawn off screen and copied at once, so that a moving shape never flickers.
        HDC buffer = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
        HGDIOBJ old = SelectObject(buffer, bitmap);
        SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
        IntersectClipRect(buffer, area.left, area.top, area.right, area.bottom);
        events_.PaintSurface(buffer, area);
        SetViewportOrgEx(buffer, 0, 0, nullptr);
        BitBlt(dc, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
        SelectObject(buffer, old);
        DeleteObject(bitmap);
        DeleteDC(buffer);
    }
    EndPaint(hwnd_, &ps);
}

}  // namespace rt::win32
