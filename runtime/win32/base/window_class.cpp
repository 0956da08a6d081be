/*
 * Registers a window class from a zeroed structure, so what is not set here, such as style and
 * extra bytes, stays zero.
 */
#include "runtime/win32/base/window_class.h"

namespace rt::win32 {

bool RegisterWindowClass(const wchar_t* name, WNDPROC proc, HBRUSH background, HICON icon) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    return RegisterClassExW(&wc) != 0;
}

}  // namespace rt::win32
