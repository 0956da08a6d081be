// Reads a program's windows as Windows has them, from another process in the same Wine
// prefix, for the tests of the real programs: the game window's class, title, styles and
// client area, each child control in z-order (class, id, visibility, check, style, place
// in the client area, text; a font handle means nothing in another process under Wine), which
// window has the keyboard focus, and any window the game window owns (the message box) with its
// controls. Prints one line per window.
//
//   window_reader tree TITLE      the game window whose title is TITLE; exits 1 if none,
//                                 3 if the program did not answer every question
//   window_reader pixel X Y       the colour of a pixel of the screen, as RRGGBB
//   window_reader names TITLE     each control of the game window in z-order with the
//                                 accessible name a screen reader gets for it (oleacc)
#include <initguid.h>  // the interfaces' ids, defined here
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Utf8(const wchar_t* wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::wstring Wide(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), length);
    text.resize(wcslen(text.c_str()));
    return text;
}

// Whether every message sent to the program was answered. A program still starting
// (or on a loaded machine) may not answer in time; the reading then counts as failed
// and the test reads again.
bool answered = true;

// Sends a message to another process's window and waits for its answer.
DWORD_PTR Ask(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    DWORD_PTR result = 0;
    SetLastError(0);
    if (!SendMessageTimeoutW(hwnd, message, wparam, lparam, SMTO_NORMAL, 30'000, &result) &&
        GetLastError() == ERROR_TIMEOUT)
        answered = false;
    return result;
}

std::string TextOf(HWND hwnd) {
    wchar_t text[512] = L"";
    // WM_GETTEXT reaches the control across processes, as GetWindowText does not.
    Ask(hwnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return Utf8(text);
}

std::string ClassOf(HWND hwnd) {
    wchar_t name[128] = L"";
    GetClassNameW(hwnd, name, 128);
    return Utf8(name);
}

// The rectangle of a window in the client area of `form`, or on the screen.
RECT PlaceIn(HWND hwnd, HWND form) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

struct Found {
    const wchar_t* title;
    HWND hwnd;
};

BOOL CALLBACK FindTitle(HWND hwnd, LPARAM param) {
    auto* found = reinterpret_cast<Found*>(param);
    wchar_t text[512] = L"";
    GetWindowTextW(hwnd, text, 512);
    if (wcscmp(text, found->title) == 0 && IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER)) {
        found->hwnd = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK PrintOwned(HWND hwnd, LPARAM param) {
    HWND form = reinterpret_cast<HWND>(param);
    if (GetWindow(hwnd, GW_OWNER) != form || !IsWindowVisible(hwnd))
        return TRUE;
    RECT r, client;
    GetWindowRect(hwnd, &r);
    GetClientRect(hwnd, &client);
    // What the title needs in the caption font, at the box's dpi.
    const UINT dpi = GetDpiForWindow(hwnd);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    HFONT caption = CreateFontIndirectW(&metrics.lfCaptionFont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, caption);
    wchar_t title[512] = L"";
    GetWindowTextW(hwnd, title, 512);
    SIZE extent{};
    GetTextExtentPoint32W(dc, title, static_cast<int>(wcslen(title)), &extent);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(caption);
    std::printf(
        "box class=%s style=0x%08lx rect=%ld,%ld,%ld,%ld client_width=%ld title_extent=%ld "
        "close_button=%d text=%s\n",
        ClassOf(hwnd).c_str(), static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_STYLE)), r.left,
        r.top, r.right, r.bottom, client.right, extent.cx, GetSystemMetricsForDpi(SM_CXSIZE, dpi),
        Utf8(title).c_str());
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT cr;
        GetWindowRect(child, &cr);
        std::printf("boxitem class=%s rect=%ld,%ld,%ld,%ld text=%s\n", ClassOf(child).c_str(),
                    cr.left, cr.top, cr.right, cr.bottom, TextOf(child).c_str());
    }
    return TRUE;
}

int Tree(const char* title_utf8) {
    const std::wstring title = Wide(title_utf8);
    Found found{title.c_str(), nullptr};
    EnumWindows(FindTitle, reinterpret_cast<LPARAM>(&found));
    HWND form = found.hwnd;
    if (!form)
        return 1;
    RECT client, outer;
    GetClientRect(form, &client);
    GetWindowRect(form, &outer);
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    std::printf(
        "window class=%s style=0x%08lx exstyle=0x%08lx client=%ldx%ld origin=%ld,%ld "
        "rect=%ld,%ld,%ld,%ld enabled=%d dpi=%u text=%s\n",
        ClassOf(form).c_str(), static_cast<unsigned long>(GetWindowLongW(form, GWL_STYLE)),
        static_cast<unsigned long>(GetWindowLongW(form, GWL_EXSTYLE)), client.right, client.bottom,
        origin.x, origin.y, outer.left, outer.top, outer.right, outer.bottom,
        IsWindowEnabled(form) ? 1 : 0, GetDpiForWindow(form), TextOf(form).c_str());
    // Front to back.
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT r = PlaceIn(child, form);
        const DWORD_PTR check = Ask(child, BM_GETCHECK, 0, 0);
        std::printf(
            "control class=%s id=%d visible=%d check=%d style=0x%08lx exstyle=0x%08lx "
            "rect=%ld,%ld,%ld,%ld text=%s\n",
            ClassOf(child).c_str(), GetDlgCtrlID(child), IsWindowVisible(child) ? 1 : 0,
            static_cast<int>(check), static_cast<unsigned long>(GetWindowLongW(child, GWL_STYLE)),
            static_cast<unsigned long>(GetWindowLongW(child, GWL_EXSTYLE)), r.left, r.top, r.right,
            r.bottom, TextOf(child).c_str());
    }
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info) && info.hwndFocus) {
        std::printf("focus class=%s id=%d text=%s\n", ClassOf(info.hwndFocus).c_str(),
                    info.hwndFocus == form ? -1 : GetDlgCtrlID(info.hwndFocus),
                    TextOf(info.hwndFocus).c_str());
    }
    EnumWindows(PrintOwned, reinterpret_cast<LPARAM>(form));
    return answered ? 0 : 3;
}

int Pixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    std::printf("%02x%02x%02x\n", GetRValue(c), GetGValue(c), GetBValue(c));
    return 0;
}

}  // namespace

// The name that oleacc gives the control's client object, as a screen reader asks for it.
std::string AccessibleName(HWND control) {
    IAccessible* accessible = nullptr;
    const HRESULT hr =
        AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&accessible));
    if (FAILED(hr)) {
        char code[32];
        std::snprintf(code, sizeof code, "(none: 0x%08lx)", static_cast<unsigned long>(hr));
        return code;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text;
    if (accessible->get_accName(self, &name) == S_OK && name)
        text = Utf8(name);
    SysFreeString(name);
    accessible->Release();
    return text;
}

int Names(const char* title_utf8) {
    const std::wstring title = Wide(title_utf8);
    Found found{title.c_str(), nullptr};
    EnumWindows(FindTitle, reinterpret_cast<LPARAM>(&found));
    if (!found.hwnd)
        return 1;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (HWND child = GetWindow(found.hwnd, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        std::printf("%s %d name=%s\n", ClassOf(child).c_str(), GetDlgCtrlID(child),
                    AccessibleName(child).c_str());
    }
    CoUninitialize();
    return 0;
}

int main(int argc, char** argv) {
    // Physical pixels, as the programs and the X server count them.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (argc == 3 && std::strcmp(argv[1], "tree") == 0)
        return Tree(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "pixel") == 0)
        return Pixel(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "names") == 0)
        return Names(argv[2]);
    std::fprintf(stderr, "usage: window_reader tree TITLE | pixel X Y | names TITLE\n");
    return 2;
}
