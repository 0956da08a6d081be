// A game in the Windows host's real window inside the test's own process, and the
// pixels it shows, for the tests of what only the window's own process can read under
// Wine.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "runtime/core/random.h"
#include "runtime/win32/win32_host.h"

namespace test_support {

// A game in its real window, as a program opens it.
template <typename G>
struct OpenGame {
    rt::win32::ProgramSession session;
    rt::TimeSeededRandom random;
    rt::win32::Win32Host host{random};
    OpenGame() { host.Open<G>(); }
    unsigned dpi() const { return GetDpiForWindow(host.form()); }
};

// The pixels of a rectangle of a device context, each as 0xRRGGBB, row by row.
inline std::vector<std::uint32_t> PixelsIn(HDC source, const RECT& r) {
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC copy = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, source, r.left, r.top, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> pixels(first, first + width * height);
    for (std::uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    return pixels;
}

}  // namespace test_support
