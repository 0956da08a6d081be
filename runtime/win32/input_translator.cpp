#include "runtime/win32/input_translator.h"

#include <windowsx.h>

#include "runtime/core/key_rule.h"
#include "runtime/core/units.h"
#include "runtime/win32/base/dpi_scale.h"
#include "runtime/win32/key_translation.h"

namespace rt::win32 {

bool InputTranslator::Filter(MSG& msg) {
    if (!form_ || !IsWindow(form_) || (msg.hwnd != form_ && !IsChild(form_, msg.hwnd)))
        return false;
    switch (msg.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
            return OnMouse(msg);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return OnKey(msg);
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_MBUTTONUP:
        case WM_XBUTTONDOWN:
        case WM_XBUTTONDBLCLK:
        case WM_XBUTTONUP:
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
        case WM_KEYUP:
        case WM_CHAR:
            if (host_.OtherInput() == InputResult::Dropped)
                return true;
            return Dispatch(msg);
        default:
            return false;
    }
}

bool InputTranslator::OnMouse(MSG& msg) {
    // The point in the form's client area, whichever control's window took it.
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    MapWindowPoints(msg.hwnd, form_, &at, 1);
    const double scale = ScaleAt(dpi_());
    const float x = TwipsAt(at.x, scale);
    const float y = TwipsAt(at.y, scale);
    const bool release = msg.message == WM_LBUTTONUP;
    // The second press of a double click is a press like the first.
    const InputResult result = release ? host_.Release(x, y) : host_.Press(x, y);
    if (result == InputResult::Dropped) {
        if (!release)
            dropped_press_();
        // A control that holds the mouse from a press before the box still lets go.
        if (release && GetCapture() == msg.hwnd)
            return Dispatch(msg);
        return true;
    }
    if (result == InputResult::Taken)
        return true;
    return Dispatch(msg);
}

bool InputTranslator::OnKey(MSG& msg) {
    const auto virtual_key = static_cast<unsigned>(msg.wParam);
    const auto scan_code = static_cast<unsigned>((msg.lParam >> 16) & 0xFF);
    const bool repeat = (msg.lParam & (1 << 30)) != 0;
    const int code = KeyCodeOf(KeyFactsOf(virtual_key, scan_code, TypedOn(virtual_key)));
    const InputResult result =
        code != 0 ? host_.Key(code, ShiftState(), repeat) : host_.OtherInput();
    // The system's keys (Alt+F4, Alt+Space, F10) stay the system's, also under a box,
    // so that the window can always be closed.
    if (msg.message == WM_SYSKEYDOWN)
        return Dispatch(msg);
    if (result != InputResult::Passed)
        return true;
    return Dispatch(msg);
}

bool InputTranslator::Dispatch(MSG& msg) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    dispatched_();
    return true;
}

}  // namespace rt::win32
