/*
 * Turns the runtime's colours into GDI values, asking Windows for a system colour at each call,
 * while brushes of plain colours are kept in one map for the whole program.
 */
#include "runtime/win32/base/colours.h"

#include <map>

namespace rt::win32 {

namespace {

int SystemIndex(SystemColour colour) {
    switch (colour) {
        case SystemColour::Desktop:
            return COLOR_DESKTOP;
        case SystemColour::ButtonFace:
            return COLOR_BTNFACE;
        case SystemColour::ButtonText:
            return COLOR_BTNTEXT;
        case SystemColour::WindowBackground:
            return COLOR_WINDOW;
        case SystemColour::WindowText:
            return COLOR_WINDOWTEXT;
    }
    // Reached only by a value outside the cases above.
    return COLOR_BTNFACE;
}

}  // namespace

COLORREF ColourRef(const Colour& colour) {
    if (colour.is_system)
        return GetSysColor(SystemIndex(colour.system));
    return RGB(colour.red, colour.green, colour.blue);
}

HBRUSH ColourBrush(const Colour& colour) {
    // These brushes belong to the system, so callers must not delete what ColourBrush returns.
    if (colour.is_system)
        return GetSysColorBrush(SystemIndex(colour.system));
    static std::map<COLORREF, HBRUSH> brushes;
    const COLORREF ref = ColourRef(colour);
    // A new entry starts null, so a brush that could not be made is tried again next time.
    HBRUSH& brush = brushes[ref];
    if (!brush)
        brush = CreateSolidBrush(ref);
    return brush;
}

void TellControlsOfNewColours(HWND window) {
    EnumChildWindows(
        window,
        [](HWND control, LPARAM) {
            SendMessageW(control, WM_SYSCOLORCHANGE, 0, 0);
            return TRUE;
        },
        0);
}

}  // namespace rt::win32
